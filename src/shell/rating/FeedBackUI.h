#pragma once

#include <array>
#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM303_rateUs {
class com_feedBack;
}  // namespace UI::MM303_rateUs

namespace ProjectApp {

class FeedBackUICtrl;

// The feedback window: a text under each of the five stars, four pieces of advice (the first
// chosen), the feedback button (the window stays open after it) and the close button.
class FeedBackUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "FeedBackUI";
    static constexpr std::array<std::string_view, 5> starDescArray = {"HATEIT", "MEH", "IT'S OKAY",
                                                                      "LIKE IT", "LOVE IT"};
    static constexpr std::array<std::string_view, 4> adviceDescArray = {
        "Too few gifts to redeem", "The game is too difficult", "The game is too boring",
        "Too few games"};

    explicit FeedBackUI(QuorelCore::BaseUICtrl& uiCtrl);

    FeedBackUICtrl* ctrl = nullptr;
    UI::MM303_rateUs::com_feedBack* ui = nullptr;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp
