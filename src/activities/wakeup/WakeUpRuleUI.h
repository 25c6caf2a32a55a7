#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Button;
}  // namespace Toolkit

namespace UI::C502_wakeUp {
class com_rulePop;
}  // namespace UI::C502_wakeUp

namespace ProjectApp {

class WakeUpRuleUICtrl;

// The wake-up rules popup: the package's rule text, closed by its button or a tap on the mask.
// The children are fetched by WakeUpRuleUIRealize.
class WakeUpRuleUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "WakeUpRuleUI";

    explicit WakeUpRuleUI(QuorelCore::BaseUICtrl& uiCtrl);

    WakeUpRuleUICtrl* ctrl = nullptr;
    UI::C502_wakeUp::com_rulePop* com_rulePop = nullptr;
    Toolkit::Button* btn_close = nullptr;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp
