#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Button;
class Component;
class Controller;
class TextField;
class TextInput;
}  // namespace Toolkit

namespace UI::MM501_invite {
class com_invite;
}  // namespace UI::MM501_invite

namespace ProjectApp {

class InfoModel;
class InviteUICtrl;
class LoginModel;

// The invitation screen: the player's code and link (a tap copies them), what inviting pays, the
// friends so far, sharing, and the one-time entry of a friend's code. Its values come from the
// controller's refresh; every setter skips a child the package did not give, so the working form
// InviteUIRealize (which fetches the children) is the one made.
class InviteUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "InviteUI";
    static constexpr int32_t ContactUsFriends = 500;
    static constexpr const char* BeInvitedTitle = "BE  INVITED + {0}";
    static constexpr const char* CodeCopyStatistic = "invite_ui_invitecode_copy_btn_click";
    static constexpr const char* LinkCopyStatistic = "invite_ui_invite_link_copy_btn_click";
    static constexpr const char* ShareStatistic = "invite_ui_distribution_btn_get_click";

    explicit InviteUI(QuorelCore::BaseUICtrl& uiCtrl);

    InviteUICtrl* ctrl = nullptr;
    LoginModel* userModel = nullptr;
    InfoModel* infoModel = nullptr;
    UI::MM501_invite::com_invite* com_invite = nullptr;

    Toolkit::TextField* text_invitationCode = nullptr;
    Toolkit::TextField* text_invitationLink = nullptr;
    Toolkit::TextField* text_info = nullptr;
    Toolkit::TextInput* input_inviteCode = nullptr;
    Toolkit::Component* btn_invitationCode = nullptr;
    Toolkit::Component* btn_invitationLink = nullptr;
    Toolkit::Button* btn_beinvited = nullptr;
    Toolkit::Button* btn_shareInvited = nullptr;
    Toolkit::Button* btn_contactUs = nullptr;
    Toolkit::Component* com_error = nullptr;

    // The status page from the login copy of the invited flag.
    void SetStatus();
    // Code, link, button title, friends and rewards, and the contact button.
    void Refresh();

    void CopyCodeEvent();
    void CopyLinkEvent();
    void ShareEvent();
    void ContactUsEvent();
    // Sends the entered code (empty when there is no entry).
    void BeInvitedEvent();
    // Opens the wake-up screen in place of this one; no control is bound to it.
    void WakeUpEvent();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnOpen(const QuorelCore::Payload& arg) override;

    // The values put into the package's texts when bound: the inviter's and the friend's coins.
    void SetRewardVariables(Toolkit::TextField* inviteReward, Toolkit::TextField* beInvited1,
                            Toolkit::TextField* beInvited2) const;
    Toolkit::Controller* cont_status = nullptr;

  private:
    void BindClicks();
    // The login reply's code, and its share link base; empty before a login.
    std::string LoginCode() const;
    std::string LinkBase() const;
};

}  // namespace ProjectApp
