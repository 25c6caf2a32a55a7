/*
 * Fills the invitation screen and answers its buttons. OnInit looks up the models, OnOpenBefore
 * attaches the clicks and picks the status page, and OnOpen runs Refresh, which the controller
 * calls again when new info arrives. Two sources feed the screen: the shown code, link and friend
 * figures come from CommonGlobal, while the copied texts, the reward numbers and the invited flag
 * are read from the login data held by userModel. A friend's code is passed to the controller,
 * which does the sending.
 */
#include "activities/invite/InviteUI.h"

#include <functional>
#include <stdexcept>

#include "activities/ActivityModuleFactories.h"
#include "activities/invite/InviteUICtrl.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "native/ChannelMgr.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/Conf.h"
#include "net/protocol/Personal.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {
namespace {

using Click = std::function<void(Toolkit::EventContext&)>;

void Statistic(std::string_view name) {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->SendStatisticEvent(name);
    }
}

// A shared getter that needs a login or a user info not yet there gives the fallback.
template <class T, class F>
T OrFallback(F getter, T fallback) {
    // Only std::logic_error and its subclasses are turned into the fallback; a std::runtime_error
    // still reaches the caller. Callers name T themselves, since a plain "" would otherwise make
    // it const char*.
    try {
        return getter();
    } catch (const std::logic_error& e) {
        LogUtil::LogWarning(std::string("[InviteUI]") + e.what());
        return fallback;
    }
}

void SetText(Toolkit::TextField* field, std::string text) {
    if (field != nullptr) {
        field->SetText(std::move(text));
    }
}

}  // namespace

InviteUI::InviteUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // Null when another kind of controller is passed in; BeInvitedEvent and WakeUpEvent test for
    // that before using it.
    ctrl = dynamic_cast<InviteUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void InviteUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM501_invite";
    info.assetName = "com_invite";
}

void InviteUI::OnInit() {
    if (moduleMgr != nullptr) {
        // A missing or differently typed model leaves the pointer null, and the readers below then
        // treat the player as not logged in.
        userModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
        infoModel = dynamic_cast<InfoModel*>(moduleMgr->GetModel("InfoModel"));
    }
}

// Needs userModel, so OnInit must have run for real numbers to appear; without login data or an
// invite part both rewards read 0. With credit 500 and invited_credit 200, inviteReward becomes
// "500" and both friend texts get "200".
void InviteUI::SetRewardVariables(Toolkit::TextField* inviteReward, Toolkit::TextField* beInvited1,
                                  Toolkit::TextField* beInvited2) const {
    const Protocol::Conf* conf =
        userModel != nullptr && userModel->loginData ? userModel->loginData->conf.get() : nullptr;
    const bool known = conf != nullptr && conf->invite;
    const std::string credit = QuorelCore::TextFormat::Of("{0}", known ? conf->invite->credit : 0);
    const std::string invited =
        QuorelCore::TextFormat::Of("{0}", known ? conf->invite->invited_credit : 0);
    if (inviteReward != nullptr) {
        inviteReward->SetVar("inviteReward", credit);
    }
    for (Toolkit::TextField* field : {beInvited1, beInvited2}) {
        if (field != nullptr) {
            field->SetVar("beInvitedReward", invited);
        }
    }
}

void InviteUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    // Each call adds handlers, so it belongs to one opening of one screen object; the controller
    // makes a new screen for every opening.
    BindClicks();
    SetStatus();
}

void InviteUI::BindClicks() {
    const auto bind = [](Toolkit::Object* target, Click click) {
        if (target != nullptr) {
            target->OnClick().Add(std::move(click));
        }
    };
    // The handlers hold a bare this, so they must not fire after the screen is gone.
    bind(btn_invitationCode, Click([this](Toolkit::EventContext&) { CopyCodeEvent(); }));
    bind(btn_invitationLink, Click([this](Toolkit::EventContext&) { CopyLinkEvent(); }));
    bind(btn_beinvited, Click([this](Toolkit::EventContext&) { BeInvitedEvent(); }));
    bind(btn_shareInvited, Click([this](Toolkit::EventContext&) { ShareEvent(); }));
    bind(btn_contactUs, Click([this](Toolkit::EventContext&) { ContactUsEvent(); }));
}

void InviteUI::SetStatus() {
    if (cont_status == nullptr) {
        return;
    }
    const Protocol::Personal* personal = userModel != nullptr && userModel->loginData
                                             ? userModel->loginData->personal.get()
                                             : nullptr;
    // Any nonzero flag counts as invited, and a missing profile counts as uninvited, which keeps
    // the code entry page selected.
    const bool invited = personal != nullptr && personal->invited != 0;
    cont_status->SetSelectedPage(invited ? "beinvited" : "uninvited");
}

void InviteUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    Refresh();
}

// Each guarded getter has its own fallback, so one value that is not there yet does not keep the
// others from being shown.
void InviteUI::Refresh() {
    CommonGlobal* global = CommonGlobal::Instance();
    SetText(text_invitationCode,
            OrFallback<std::string>([global] { return global->InvitedCode(); }, ""));
    SetText(text_invitationLink,
            OrFallback<std::string>([global] { return global->InvitedLink(); }, ""));
    if (btn_beinvited != nullptr) {
        btn_beinvited->SetTitle(
            QuorelCore::TextFormat::Of(BeInvitedTitle, global->BeInviteReward()));
    }
    // Read once and used twice: for the friend count and for the contact button. The fallback 0
    // also keeps that button hidden.
    const int32_t friends = OrFallback<int32_t>([global] { return global->Summary(); }, 0);
    if (text_info != nullptr) {
        text_info->SetVar("friendNumber", QuorelCore::TextFormat::Of("{0}", friends));
        text_info->SetVar(
            "inviteRewards",
            OrFallback<std::string>([global] { return global->InviteTotalObtainString(); }, "0"));
    }
    if (btn_contactUs != nullptr) {
        // The limit is inclusive: 499 friends hide the button, 500 show it.
        btn_contactUs->SetVisible(friends >= ContactUsFriends);
    }
}

std::string InviteUI::LoginCode() const {
    return userModel != nullptr && userModel->loginData
               ? userModel->loginData->invite_code.value_or("")
               : "";
}

std::string InviteUI::LinkBase() const {
    const Protocol::Conf* conf =
        userModel != nullptr && userModel->loginData ? userModel->loginData->conf.get() : nullptr;
    return conf != nullptr && conf->share_links ? conf->share_links->more.value_or("") : "";
}

void InviteUI::CopyCodeEvent() {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->MMCopy(LoginCode());
    }
    Statistic(CodeCopyStatistic);
}

void InviteUI::CopyLinkEvent() {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        // The two parts are joined with no separator, so base "x?c=" and code "AB12" give
        // "x?c=AB12". If one part is missing, the other is copied alone.
        channel->MMCopy(LinkBase() + LoginCode());
    }
    Statistic(LinkCopyStatistic);
}

// The white-listed share text carries the code.
void InviteUI::ShareEvent() {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->Share(LoginCode(), true);
    }
    Statistic(ShareStatistic);
}

void InviteUI::ContactUsEvent() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_ContactUsUI_Open);
}

void InviteUI::BeInvitedEvent() {
    if (ctrl != nullptr) {
        // An empty text is passed on as well; the controller answers it with the error toast
        // instead of a request.
        ctrl->OnInvitedGoEvent(input_inviteCode != nullptr ? input_inviteCode->Text() : "");
    }
}

void InviteUI::WakeUpEvent() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenWakeUpUI);
    // The controller closes the screen because it is the one holding it; without a controller the
    // wake-up message still goes out and this screen stays.
    if (ctrl != nullptr) {
        ctrl->CloseUI({});
    }
}

// Makes the plain form, which fetches no children itself; the controller's MakeUI does not come
// through here but creates InviteUIRealize.
std::unique_ptr<QuorelCore::BaseUI> MakeInviteUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<InviteUI>(uiCtrl);
}

}  // namespace ProjectApp
