#pragma once

#include <string>
#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM511_PaypalByTimer {
class com_paypalinputEmail;
}  // namespace UI::MM511_PaypalByTimer

namespace ProjectApp {

class PaypalinputEmailUICtrl;

// The phone screen: the number typed twice. In its in-period form it binds the number; in its
// end-of-period form it binds it and starts the payout, or lets the player forfeit the balance.
class PaypalinputEmailUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PaypalinputEmailUI";
    static constexpr std::string_view BlankKey = "PHONE IS BLANK";
    static constexpr std::string_view NotRightKey = "PHONE NOT RIGHT";
    static constexpr std::string_view NotEqualKey = "PHONE NOT EQUAL";
    static constexpr std::string_view ForfeitTitleKey = "TIPS";
    static constexpr std::string_view ForfeitContentKey =
        "[color=#FF0000] Missing Iphone information means you would giving up all the Dana cards "
        "rewards in this special event, are you sure? [/color]";
    static constexpr std::string_view YesKey = "YES";
    static constexpr std::string_view NoKey = "NO";

    explicit PaypalinputEmailUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~PaypalinputEmailUI() override;

    PaypalinputEmailUICtrl* ctrl = nullptr;
    UI::MM511_PaypalByTimer::com_paypalinputEmail* ui = nullptr;
    // The end-of-period form, from the open payload.
    bool isOver3day = false;

    // The automatic-prompt page; kept for the bind step when the component is not built yet.
    void SetTips();
    void OnOk();
    void OnCloseBtn();
    // The message the two entries get, or empty when they are accepted.
    static std::string_view CheckEntries(std::string_view first, std::string_view second);
    // Gives up the whole balance and ends the timed cash mode.
    static void Forfeit();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    bool m_isTips = false;
};

}  // namespace ProjectApp
