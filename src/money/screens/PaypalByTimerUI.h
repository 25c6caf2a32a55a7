#pragma once

#include <string>
#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM511_PaypalByTimer {
class com_paypalByTimer;
}  // namespace UI::MM511_PaypalByTimer

namespace ProjectApp {

class PaypalByTimerUICtrl;

// The timed-cash screen: the countdown of the timed period, the cash balance in rupiah, the bound
// number and the button that binds one. It keeps the latest countdown for its time text.
class PaypalByTimerUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PaypalByTimerUI";
    static constexpr std::string_view PopupSound = "tutorial_popup";
    static constexpr std::string_view DescKey =
        "All the MONEY you get in the next {0} days will be transferred to your Dana account "
        "after expiration. Take the chance!";
    static constexpr std::string_view BindKey = "Bind account";

    explicit PaypalByTimerUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~PaypalByTimerUI() override;

    PaypalByTimerUICtrl* ctrl = nullptr;
    UI::MM511_PaypalByTimer::com_paypalByTimer* ui = nullptr;
    std::string timerText;

    void UpdateTimer(std::string_view text);
    // The bound-number page and its texts, then the balance.
    void UpdateState();
    void UpdatePPKValue();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp
