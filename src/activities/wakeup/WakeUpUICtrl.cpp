/*
 * Runs the wake-up screen's life and its server traffic. Messages open and close it; opening also
 * asks the server for the commission list, and later data messages repaint the parts they concern.
 * The ui getter guards those repaints: it returns null unless a screen is held and not closed, so
 * updates without a screen do nothing. With the build switch off, neither listener hook subscribes
 * anything.
 */
#include "activities/wakeup/WakeUpUICtrl.h"

#include <string>
#include <vector>

#include "activities/ActivityModuleFactories.h"
#include "activities/wakeup/InvitedWakeUpGlobal.h"
#include "activities/wakeup/WakeUpUIRealize.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/CommonConfig.h"
#include "native/ChannelMgr.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_info.h"
#include "net/protocol/C2S_invite_wakeup.h"
#include "net/protocol/C2S_invite_wakeup_collect.h"
#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp {

WakeUpUI* WakeUpUICtrl::ui() const {
    // The unchecked cast relies on MakeUI being the source of the held screen and making a
    // WakeUpUI form.
    return IsOpen() ? static_cast<WakeUpUI*>(HeldUI()) : nullptr;
}

bool WakeUpUICtrl::IsOpen() const {
    // A closed screen may still be held, so the pointer alone does not prove that it is open.
    return HeldUI() != nullptr && !HeldUI()->isClose;
}

std::shared_ptr<QuorelCore::BaseUI> WakeUpUICtrl::MakeUI() {
    return CreateUI<WakeUpUIRealize>();
}

void WakeUpUICtrl::AddListener() {
    if (!CommonConfig::WakeUpUI) {
        return;
    }
    listeners.Add<&WakeUpUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenWakeUpUI, this);
    listeners.Add<&WakeUpUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseWakeUpUI, this);
    listeners.Add<&WakeUpUICtrl::OnInfoUpdated>(ctrlDispatcher, CtrlMsg::Info_Updated, this);
    listeners.Add<&WakeUpUICtrl::OnRankCommissionChange>(
        ctrlDispatcher, CtrlMsg::Module_RankCommissionChange, this);
}

void WakeUpUICtrl::AddServerListener() {
    if (!CommonConfig::WakeUpUI) {
        return;
    }
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    listeners.Add<&WakeUpUICtrl::OnS2C_invite_wakeup>(net, "S2C_invite_wakeup", this);
    listeners.Add<&WakeUpUICtrl::OnS2C_invite_wakeup_collect>(net, "S2C_invite_wakeup_collect",
                                                              this);
}

void WakeUpUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // A second open message while the screen is up neither rebuilds it nor sends another request.
    if (IsOpen()) {
        return;
    }
    m_ui = MakeUI();
    // Held in a local: a refused open lets m_ui go inside the call.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
    // Sent after the open, so the screen first shows what the model already holds; a later list
    // change repaints it through OnRankCommissionChange.
    RequsetC2S_Info();
}

void WakeUpUICtrl::RequsetC2S_Info() {
    Protocol::C2S_info request;
    // The spelling is the field name sent to the server and must stay as it is.
    request.data.fields = std::vector<std::string>{"rank_commision"};
    QuorelCore::WSNetMgr::Instance()->Send(request);
}

// Only a success sends the wake-up requests; a failure leaves everything unchanged.
void WakeUpUICtrl::PlayVedio(bool success) {
    if (success) {
        OnInvitedWakeUp();
    }
}

void WakeUpUICtrl::OnInvitedWakeUp() {
    QuorelCore::WSNetMgr* net = QuorelCore::WSNetMgr::Instance();
    // The wake-up goes out before the collect, and the collect does not wait for the wake-up's
    // reply.
    net->Send(Protocol::C2S_invite_wakeup());
    net->Send(Protocol::C2S_invite_wakeup_collect());
}

void WakeUpUICtrl::OnInfoUpdated(const QuorelCore::Payload& /*arg*/) {
    if (WakeUpUI* screen = ui()) {
        // Refreshes the figures and the free button only; the rows have their own message.
        screen->SetWakeUpInfo();
    }
}

void WakeUpUICtrl::OnRankCommissionChange(const QuorelCore::Payload& /*arg*/) {
    if (WakeUpUI* screen = ui()) {
        // The row count and the page come from the same list, so they are refreshed together.
        screen->SetWakeUpSeasonInfo();
        screen->SetFriendIsNullStatus();
    }
}

void WakeUpUICtrl::OnS2C_invite_wakeup(const QuorelCore::BaseS2CJsonProto& /*message*/) {}

// Read before the collect's own info refresh arrives: the commission the collect took.
void WakeUpUICtrl::OnS2C_invite_wakeup_collect(const QuorelCore::BaseS2CJsonProto& message) {
    // An error reply or a pending amount of 0 sends no event, so the statistic counts collects
    // that had something to take.
    if (message.err.empty() && InvitedWakeUpGlobal::Instance()->SummaryPending() > 0) {
        if (ChannelMgr* channel = ChannelMgr::Instance()) {
            channel->SendStatisticEvent(CollectStatistic);
        }
    }
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeWakeUpUICtrl() {
    return std::make_unique<WakeUpUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUI> MakeWakeUpUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<WakeUpUI>(uiCtrl);
}

}  // namespace ProjectApp
