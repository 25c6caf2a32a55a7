#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/timer/TimerTask.h"
#include "presentation/BaseUI.h"

namespace UI::CS610_paypalTrial {
class com_paypalTrial;
}  // namespace UI::CS610_paypalTrial

namespace ProjectApp {

class PayPalTrialModel;
class PayPalTrialUICtrl;

// The PayPal trial screen: the payout, the countdown to the end of the online time, the advert
// button with its own countdown, and the progress of both conditions. Every number is the
// model's; the screen only counts down and shows which step the player is at.
class PayPalTrialUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PayPalTrialUI";
    static constexpr std::string_view NoFriendsTip = "You haven't invited friends yet.";

    explicit PayPalTrialUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~PayPalTrialUI() override;

    PayPalTrialUICtrl* ctrl = nullptr;
    PayPalTrialModel* model = nullptr;
    UI::CS610_paypalTrial::com_paypalTrial* com_paypalTrial = nullptr;
    QuorelCore::TimerTaskPtr paypalTickTimer;
    QuorelCore::TimerTaskPtr adTickTimer;

    void RefreshDisplay();
    void RefreshButtonState();

    void StartPayPalTickTimer();
    void RefreshPayPalCountDown();
    void CancelPayPalTickTimer();
    void StartAdTickTimer();
    void RefreshAdCountDown();
    void CancelAdTickTimer();

    // "H:M:S" of whole hours, minutes and seconds, each at least two digits; "00:00:00" below 0.
    static std::string GetTimeDiffHour(int64_t diff);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnClose() override;

  private:
    void SetAdButtonEnabled(bool enabled);
    void OnFriendListClick();
};

}  // namespace ProjectApp
