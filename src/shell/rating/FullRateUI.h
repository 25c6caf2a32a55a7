#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM303_rateUs {
class com_fullRate;
}  // namespace UI::MM303_rateUs

namespace ProjectApp {

class FullRateUICtrl;

// The store-rating window: the rate button (the window stays open after it) and the close button.
class FullRateUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "FullRateUI";

    explicit FullRateUI(QuorelCore::BaseUICtrl& uiCtrl);

    FullRateUICtrl* ctrl = nullptr;
    UI::MM303_rateUs::com_fullRate* ui = nullptr;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp
