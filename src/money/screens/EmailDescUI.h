#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM511_PaypalByTimer {
class com_emailDesc;
}  // namespace UI::MM511_PaypalByTimer

namespace ProjectApp {

class EmailDescUICtrl;

// The bound-number screen: confirms the bound number during the timed period, and closes the
// whole mode after the payout.
class EmailDescUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "EmailDescUI";

    explicit EmailDescUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~EmailDescUI() override;

    EmailDescUICtrl* ctrl = nullptr;
    UI::MM511_PaypalByTimer::com_emailDesc* ui = nullptr;

    // The number's page during the period, else the after-payout page with the cash counter
    // lifted above the screens.
    void UpdateState();
    void OnCloseBtn();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp
