/*
 * Decides when the reconnect screen appears and goes, from messages on the UI, control, channel
 * and app buses. The handlers that show it go through OpenUI, where CanOpen may refuse, so a
 * handler cannot assume that a screen exists afterwards. A started connect arms a delayed opening
 * that a successful connect disarms. The loading spinner is run alongside: a retry opens it, and a
 * failure or the closing of the screen takes it away.
 */
#include "net/ReconnectUICtrl.h"

#include <cstdint>

#include "core/app/AppGlobal.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/TimerUtil.h"
#include "data/player/CommonConst.h"
#include "data/tables/app/CommonConfig.h"
#include "net/LoginCtrl.h"
#include "net/NetConst.h"
#include "net/NetModuleFactories.h"
#include "net/ReconnectUI.h"
#include "net/WSNetMgr.h"
#include "net/WeakNetworkCtrl.h"
#include "presentation/BaseUI.h"

namespace ProjectApp {

using QuorelCore::AppMsg;
using QuorelCore::WSNetMgr;
using QuorelCore::WSNetState;

// Null when no screen is held. A held screen that has been closed is still returned, which is why
// CanOpen and CloseUI look at isClose themselves.
ReconnectUI* ReconnectUICtrl::ui() const {
    return dynamic_cast<ReconnectUI*>(HeldUI());
}

// With the switch off the base set-up is skipped altogether. Dispose tests the same switch, so its
// value must not change between the two calls, or set-up and teardown would not match.
void ReconnectUICtrl::Init() {
    if (CommonConfig::ReconnectUI) {
        BaseUICtrl::Init();
    }
}

void ReconnectUICtrl::Dispose() {
    if (CommonConfig::ReconnectUI) {
        BaseUICtrl::Dispose();
    }
}

// The delayed opening points at this controller and may still be pending, so it is removed before
// the object goes.
void ReconnectUICtrl::OnDispose() {
    if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple(); timer != nullptr) {
        timer->RemoveTimer(QuorelCore::Action::Of<&ReconnectUICtrl::OpenReconnectFunc>(this));
    }
}

std::shared_ptr<QuorelCore::BaseUI> ReconnectUICtrl::MakeUI() {
    return CreateUI<ReconnectUI>();
}

void ReconnectUICtrl::AddListener() {
    QuorelCore::UICtrlDispatcher* uiBus = uiCtrlDispatcher;
    listeners.Add<&ReconnectUICtrl::OnOpenUI>(uiBus, UICtrlMsg::ReconnectUI_Open, this);
    listeners.Add<&ReconnectUICtrl::OnOpenUI>(uiBus, UICtrlMsg::C_OpenReconnectUI, this);
    listeners.Add<&ReconnectUICtrl::OnCloseUI>(uiBus, UICtrlMsg::C_CloseReconnectUI, this);
    listeners.Add<&ReconnectUICtrl::SetReconnectFuncOpen>(uiBus, UICtrlMsg::OpenReconnectFunc,
                                                          this);
    listeners.Add<&ReconnectUICtrl::SetReconnectFuncClose>(uiBus, UICtrlMsg::CloseReconnectFunc,
                                                           this);
    for (auto id : {CtrlMsg::WeakNetwork_LoginSucceed, CtrlMsg::Login_Succeed,
                    CtrlMsg::Login_ReloginSucceed}) {
        listeners.Add<&ReconnectUICtrl::OnCloseUI>(ctrlDispatcher, id, this);
    }
    listeners.Add<&ReconnectUICtrl::ShowWaitTextUI>(ctrlDispatcher, CtrlMsg::Login_ReloginWaitDelay,
                                                    this);
    listeners.Add<&ReconnectUICtrl::CloseWaitTextUI>(ctrlDispatcher,
                                                     CtrlMsg::Login_ReloginWaitDelayEnd, this);
    listeners.Add<&ReconnectUICtrl::EnableReconnect>(ctrlDispatcher, CtrlMsg::EnableReconect, this);
    listeners.Add<&ReconnectUICtrl::OnOpenUI>(QuorelCore::ChannelDispatcher::Instance(),
                                              QuorelCore::ChannelRawMsg::NetworkStatusChanged_False,
                                              this);
    QuorelCore::AppDispatcher* app = QuorelCore::AppDispatcher::Instance();
    listeners.Add<&ReconnectUICtrl::DelayOpen>(app, AppMsg::WebSocketServer_ConnectStart, this);
    listeners.Add<&ReconnectUICtrl::ConnectSuccess>(app, AppMsg::WebSocketServer_ConnectSucceed,
                                                    this);
    // These endings share one handler; the start and the success of a connect are kept apart
    // because they only arm and disarm the delayed opening.
    for (auto id : {AppMsg::WebSocketServer_ConnectNoNetwork, AppMsg::WebSocketServer_ConnectFailed,
                    AppMsg::WebSocketServer_Disconnect, AppMsg::WebSocketServer_Exception,
                    AppMsg::WebSocketServer_HeatBeatOverTime}) {
        listeners.Add<&ReconnectUICtrl::ReconnectStatusChange>(app, id, this);
    }
}

// A missing WeakNetworkCtrl counts as consent. The last test refuses a screen that is already
// open, so a burst of failure events opens it once, while a held but closed screen may open again.
bool ReconnectUICtrl::CanOpen() const {
    const WeakNetworkCtrl* weak = WeakNetworkCtrl::Instance();
    const bool weakAllows = weak == nullptr || weak->IsCanShowReconnectUI();
    return weakAllows && QuorelCore::AppGlobal::IsShowDisconnectionTips && openStatus &&
           !CommonConst::UpdataStatus() && (HeldUI() == nullptr || HeldUI()->isClose);
}

void ReconnectUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (CanOpen()) {
        BaseUICtrl::OpenUI(arg);
    }
}

// Several login messages can follow one another. The guard makes the later ones do nothing, so
// GameLoadingUI_Close is not sent when there was no open screen to close.
void ReconnectUICtrl::CloseUI(const QuorelCore::Payload& arg) {
    if (HeldUI() == nullptr || HeldUI()->isClose) {
        return;
    }
    BaseUICtrl::CloseUI(arg);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
}

// The spinner opens whatever ConnectLogin returns. It goes away when a login closes this screen or
// when ReconnectStatusChange hears of a failure.
void ReconnectUICtrl::OnRetry() {
    const WSNetState state = WSNetMgr::Instance()->State();
    if (state == WSNetState::LoginFailed_MustDelay || state == WSNetState::PreferencesParseError ||
        state == WSNetState::ConfigParseError) {
        return;
    }
    if (LoginCtrl* login = LoginCtrl::Instance(); login != nullptr) {
        login->ConnectLogin();
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Open);
}

// Serves both the OpenReconnectFunc message and the timer armed by DelayOpen, so a connect that
// takes too long also lifts an earlier SetReconnectFuncClose. After a successful login it changes
// nothing, openStatus included.
void ReconnectUICtrl::SetReconnectFuncOpen(const QuorelCore::Payload& /*arg*/) {
    if (WSNetMgr::Instance()->State() != WSNetState::LoginSuccess) {
        openStatus = true;
        OpenUI({});
    }
}

// Blocks later openings only; a screen that is already open stays.
void ReconnectUICtrl::SetReconnectFuncClose(const QuorelCore::Payload& /*arg*/) {
    openStatus = false;
}

void ReconnectUICtrl::ShowWaitTextUI(const QuorelCore::Payload& arg) {
    OpenUI(arg);
    // The pointer form of any_cast gives null for another type instead of throwing. The payload
    // must hold exactly an int32_t: an int64_t would open the screen without a countdown.
    const int32_t* seconds = std::any_cast<int32_t>(&arg);
    if (ReconnectUI* screen = ui(); screen != nullptr && seconds != nullptr) {
        screen->ShowWait(*seconds);
    }
}

// Opens the screen as well if it may be shown: the end of the wait does not mean that the player
// is logged in, so the status and the retry button remain of use.
void ReconnectUICtrl::CloseWaitTextUI(const QuorelCore::Payload& arg) {
    OpenUI(arg);
    if (ReconnectUI* screen = ui(); screen != nullptr) {
        screen->CloseWait();
    }
}

// Opens only when the network is gone and the socket is down too; an established connection
// outweighs a negative network check.
void ReconnectUICtrl::EnableReconnect(const QuorelCore::Payload& /*arg*/) {
    if (!QuorelCore::NetConst::IsNetAvailable() && !WSNetMgr::Instance()->isConnected) {
        OpenUI({});
    }
}

// If the socket opens after 4 s, ConnectSuccess removes the timer and the player sees nothing; if
// it has not opened after 10 s, the screen is requested. A failure leaves the timer running, and
// CanOpen then ignores it if the screen is already up.
void ReconnectUICtrl::DelayOpen(const QuorelCore::Payload& /*arg*/) {
    if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple(); timer != nullptr) {
        timer->AddTimer(DelayOpenTime,
                        QuorelCore::Action::Of<&ReconnectUICtrl::OpenReconnectFunc>(this));
    }
}

void ReconnectUICtrl::ConnectSuccess(const QuorelCore::Payload& /*arg*/) {
    if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple(); timer != nullptr) {
        timer->RemoveTimer(QuorelCore::Action::Of<&ReconnectUICtrl::OpenReconnectFunc>(this));
    }
}

void ReconnectUICtrl::ReconnectStatusChange(const QuorelCore::Payload& /*arg*/) {
    // The spinner of an earlier retry is taken down first, and even when OpenUI refuses, so it
    // does not outlive the failed attempt.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
    OpenUI({});
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeReconnectUICtrl() {
    return std::make_unique<ReconnectUICtrl>();
}

}  // namespace ProjectApp
