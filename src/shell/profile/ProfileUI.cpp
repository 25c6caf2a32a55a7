/*
 * Shows the profile screen and routes clicks on its three lists and its login button. OnBind finds
 * the component, wires the lists through BindList, and then sets the invite code, the login button
 * and the gift-dependent news items. List handlers receive an item index and compare it with named
 * positions, so the order of the items in the lists has to match those constants. Most actions end
 * in a message on the screen dispatcher or a call on the current channel.
 */
#include "shell/profile/ProfileUI.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/Personal.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/LoginModel.h"
#include "shell/profile/ProfileModel.h"
#include "shell/profile/ProfileUICtrl.h"
#include "shell/ui/MM503_profile/btn_inviteCode.h"
#include "shell/ui/MM503_profile/com_profile.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

namespace {

// The gift wallet's page of diamond cards.
constexpr int32_t GiftsTypeDiamondCard = 0;

}  // namespace

ProfileUI::ProfileUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<ProfileUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void ProfileUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM503_profile";
    info.assetName = "com_profile";
    info.layerType = QuorelCore::UILayerType::Normal;
}

void ProfileUI::OnInit() {
    // model stays null without a module manager or when the model found is of another type.
    if (moduleMgr != nullptr) {
        model = dynamic_cast<ProfileModel*>(moduleMgr->GetModel("ProfileModel"));
    }
}

void ProfileUI::OnBind() {
    ui = dynamic_cast<UI::MM503_profile::com_profile*>(baseUI);
    // Binding stops here on a wrong component, since the steps below read through ui unchecked.
    if (ui == nullptr) {
        throw std::runtime_error("[ProfileUI]The bound component is not a com_profile");
    }
    // The invite code entry is expected as the first child of the user list. An empty list, or a
    // first child of another class, gives null, and UpdateInfo then leaves the code out.
    mInviteCodeBtn =
        ui->list_user->NumChildren() > 0
            ? dynamic_cast<UI::MM503_profile::btn_inviteCode*>(ui->list_user->GetChildAt(0))
            : nullptr;
    BindList(ui->list_user, &ProfileUI::OnUserItemClick);
    BindList(ui->list_news, &ProfileUI::OnNewsItemClick);
    BindList(ui->list_support, &ProfileUI::OnSupportItemClick);
    ui->btn_login->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [this](Toolkit::EventContext&) { OnLoginClick(); }));
    // Signing out is not offered: the button answers nothing.
    ui->btn_logout->OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([](Toolkit::EventContext&) {}));
    // The toolkit's lists lay out their items as they change, so the bounds are already right.
    UpdateInfo();
    SetActive();
}

// Connects one list to one member function, so the three lists share this wiring. The cast is
// unchecked, so object must really be a list.
void ProfileUI::BindList(Toolkit::Object* object, void (ProfileUI::*onItem)(int)) {
    auto* list = static_cast<Toolkit::List*>(object);
    list->onClickItem.Add([this, list, onItem](Toolkit::Object& item) {
        (this->*onItem)(list->ChildIndexToItemIndex(list->GetChildIndex(&item)));
    });
}

bool ProfileUI::IsSignedIn() {
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    // Without a channel the player counts as signed out, so the login button shows.
    return channel != nullptr && channel->firebaseIsLogin();
}

void ProfileUI::UpdateInfo() {
    if (ui == nullptr) {
        return;
    }
    if (mInviteCodeBtn != nullptr) {
        // The code is read afresh at each call, so calling UpdateInfo again is enough to refresh
        // it.
        mInviteCodeBtn->text_content->SetText(CommonGlobal::Instance()->InvitedCode());
    }
    ui->btn_login->SetVisible(!IsSignedIn());
}

void ProfileUI::SetActive() {
    // The highest child read below is index 2, so a list with fewer than three children is left as
    // it is.
    if (ui == nullptr || ui->list_news->NumChildren() < 3) {
        return;
    }
    const bool giftSwitch = CommonGlobal::Instance()->GiftSwitch();
    // The second and third entries depend on the gift switch and are shown or hidden together; the
    // first is not touched.
    ui->list_news->GetChildAt(1)->SetVisible(giftSwitch);
    ui->list_news->GetChildAt(2)->SetVisible(giftSwitch);
}

void ProfileUI::OnUserItemClick(int index) {
    if (index == UserCopyInviteCode) {
        const LoginModel* login = ctrl != nullptr ? ctrl->userModel : nullptr;
        // The controller, the login model, its data and the code may each be absent, and each gap
        // leads to an empty string instead of a null access.
        const std::string code = login != nullptr && login->loginData
                                     ? login->loginData->invite_code.value_or("")
                                     : std::string();
        if (ChannelMgr* channel = ChannelMgr::Instance()) {
            channel->MMCopy(code);
            channel->SendStatisticEvent(InviteCodeCopyEvent);
        }
    } else if (index == UserSignIn) {
        OnLoginClick();
    } else if (index == UserPhone) {
        const Protocol::Personal* personal = CommonGlobal::Instance()->UserPersonal();
        // An absent number and an empty one both count as having no phone, and only then is the
        // channel's account check started.
        const bool hasPhone = personal != nullptr && !personal->mobile.value_or("").empty();
        QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
        if (!hasPhone && channel != nullptr) {
            channel->accountKitTokenCheck("");
        }
    }
}

void ProfileUI::OnLoginClick() {
    // The check is repeated here because the sign-in entry of the user list also leads to this
    // method, and hiding the login button does not block that path.
    if (!IsSignedIn()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenLoginUI);
    }
}

// The profile closes before the coin history or the gift wallet opens; closing may let this
// screen go, so the bus is taken first.
void ProfileUI::OnNewsItemClick(int index) {
    // Other entries are turned away before the close, so clicking them leaves the profile open.
    if (index != NewsCoinHistory && index != NewsGifts) {
        return;
    }
    // Closing may drop the last other owner, so this pointer puts off the destruction until the
    // method returns. shared_from_this requires that a shared_ptr already owns the screen.
    const std::shared_ptr<QuorelCore::BaseUI> keepAlive = shared_from_this();
    QuorelCore::UICtrlDispatcher* uiBus = uiCtrlDispatcher;
    ctrl->CloseUI({});
    if (index == NewsCoinHistory) {
        uiBus->Dispatch(UICtrlMsg::MM_BalanceUI_Open);
    } else {
        // The payload tells the gift wallet which page to show, here the diamond cards.
        uiBus->Dispatch(UICtrlMsg::C_OpenGiftWalletUI, QuorelCore::Payload(GiftsTypeDiamondCard));
    }
}

// Unlike the news entries, these two do not close the profile first. Contact needs a current
// channel and does nothing without one, while settings only needs the dispatcher.
void ProfileUI::OnSupportItemClick(int index) {
    if (index == SupportContact) {
        if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
            channel->feedback("");
        }
    } else if (index == SupportSettings) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_SettingUI_Open);
    }
}

}  // namespace ProjectApp
