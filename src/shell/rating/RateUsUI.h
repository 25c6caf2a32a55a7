#pragma once

#include <memory>
#include <string_view>

#include "presentation/BaseUI.h"
#include "util/text/CompatableValues.h"

namespace Toolkit {
class Object;
}  // namespace Toolkit

namespace UI::MM303_rateUs {
class com_rateUs;
}  // namespace UI::MM303_rateUs

namespace ProjectApp {

class RateUsUICtrl;
class StarGCtrl;

// The rate-us window: five stars, of which a tap on the k-th lights the first k, a confirm and a
// close button.
class RateUsUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "RateUsUI";
    static constexpr int StarCount = 5;

    explicit RateUsUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~RateUsUI() override;

    RateUsUICtrl* ctrl = nullptr;
    UI::MM303_rateUs::com_rateUs* ui = nullptr;
    // The controller of each star cell, made on first use.
    std::unique_ptr<QuorelCore::CompatableValues<Toolkit::Object*, std::unique_ptr<StarGCtrl>>>
        starItems;

    // Stars up to the index are lit, the others unlit.
    void SetStarLevel(int index);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    void RenderStar(int index, Toolkit::Object& item);
    void OnBtnClick(const Toolkit::Object* button);
};

}  // namespace ProjectApp
