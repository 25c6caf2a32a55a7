#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Object;
}  // namespace Toolkit

namespace UI::MM503_profile {
class btn_inviteCode;
class com_profile;
}  // namespace UI::MM503_profile

namespace ProjectApp {

class ProfileModel;
class ProfileUICtrl;

// The account page: the invite code and the account, money and support lists. Each list acts by
// the index of the entry tapped; an index without an action does nothing.
class ProfileUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "ProfileUI";
    static constexpr std::string_view InviteCodeCopyEvent = "invite_ui_invitecode_copy_btn_click";

    // Entries of the account list.
    static constexpr int UserCopyInviteCode = 0;
    static constexpr int UserSignIn = 2;
    static constexpr int UserPhone = 4;
    // Entries of the money list.
    static constexpr int NewsCoinHistory = 0;
    static constexpr int NewsGifts = 2;
    // Entries of the support list.
    static constexpr int SupportContact = 0;
    static constexpr int SupportSettings = 2;

    explicit ProfileUI(QuorelCore::BaseUICtrl& uiCtrl);

    ProfileUICtrl* ctrl = nullptr;
    ProfileModel* model = nullptr;
    UI::MM503_profile::com_profile* ui = nullptr;
    // Null when the account list's first entry is not the invite-code entry.
    UI::MM503_profile::btn_inviteCode* mInviteCodeBtn = nullptr;

    // The invite code and the sign-in button again.
    void UpdateInfo();
    // The money entries follow the gift switch.
    void SetActive();

    void OnUserItemClick(int index);
    void OnNewsItemClick(int index);
    void OnSupportItemClick(int index);
    void OnLoginClick();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;

  private:
    void BindList(Toolkit::Object* list, void (ProfileUI::*onItem)(int));
    static bool IsSignedIn();
};

}  // namespace ProjectApp
