#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::G007_help {
class com_help;
}  // namespace UI::G007_help

namespace ProjectApp {

class HelpUICtrl;

// The rules of the puzzle and its props, with one OK button.
class HelpUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "HelpUI";

    explicit HelpUI(QuorelCore::BaseUICtrl& uiCtrl);

    HelpUICtrl* ctrl = nullptr;
    UI::G007_help::com_help* ui = nullptr;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
};

}  // namespace ProjectApp
