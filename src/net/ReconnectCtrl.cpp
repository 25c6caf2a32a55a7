/*
 * Brings a lost session back by scheduling logins with a growing delay. Socket failures, a
 * returning network, a return from pause and a repeating check all lead to AutoReConnectLogin,
 * which refuses or arms one delayed call to DelayAutoReConnectLogin. That call asks LoginCtrl to
 * connect and, if no login starts while the network is up, goes back to AutoReConnectLogin for a
 * longer wait. isAutoReConnecting bars a second schedule while one is under way, and
 * ResumeAutoReConnectState clears it together with the back-off, so it has to run before a trigger
 * that should start afresh.
 */
#include "net/ReconnectCtrl.h"

#include <algorithm>

#include "core/app/App.h"
#include "core/app/AppGlobal.h"
#include "core/app/ProgressState.h"
#include "core/app/QCApplication.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "net/LoginCtrl.h"
#include "net/NetConst.h"
#include "net/NetModuleFactories.h"
#include "net/WSNetMgr.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::AppMsg;
using QuorelCore::WSNetMgr;

namespace {

// With no current application the answer is false, so a missing application does not hold
// reconnecting back.
bool IsAppPause() {
    const QuorelCore::QCApplication* app = QuorelCore::App::currApplication.Get();
    return app != nullptr && app->IsAppPause;
}

// True while LoginCtrl sits out a delay of its own; an automatic attempt must not cut into that
// wait. Without a LoginCtrl the answer is false.
bool IsDelayLogining() {
    const LoginCtrl* login = LoginCtrl::Instance();
    return login != nullptr && login->isDelayLogining;
}

}  // namespace

// Both timers hold a plain pointer to this controller, so they have to go before it does; a late
// tick would otherwise run on a destroyed object. The instance pointer is cleared only if it still
// names this controller, which leaves a successor's registration intact.
void ReconnectCtrl::OnDispose() {
    if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple(); timer != nullptr) {
        timer->RemoveTimer(QuorelCore::Action::Of<&ReconnectCtrl::DelayAutoReConnectLogin>(this));
    }
    if (checkConnectTimer) {
        checkConnectTimer->Dispose();
        checkConnectTimer.reset();
    }
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void ReconnectCtrl::AddListener() {
    listeners.AddPriority<&ReconnectCtrl::OnNetworkStatusChangedTrue>(
        QuorelCore::ChannelDispatcher::Instance(),
        QuorelCore::ChannelRawMsg::NetworkStatusChanged_True, this);
    listeners.AddPriority<&ReconnectCtrl::OnAppPauseFalse>(
        QuorelCore::MainThreadDispatcher::Instance(), QuorelCore::MainThreadMsg::App_Pause_False,
        this);
    QuorelCore::AppDispatcher* app = QuorelCore::AppDispatcher::Instance();
    listeners.AddPriority<&ReconnectCtrl::OnAutoReConnectLogin>(
        app, AppMsg::WebSocketServer_ConnectFailed, this);
    listeners.AddPriority<&ReconnectCtrl::OnAutoReConnectLogin>(
        app, AppMsg::WebSocketServer_Disconnect, this);
    listeners.AddPriority<&ReconnectCtrl::OnConnectWebSocketException>(
        app, AppMsg::WebSocketServer_Exception, this);
    listeners.Add<&ReconnectCtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
}

// A returning network makes the old back-off meaningless, so the attempt starts again from the 1 s
// delay. Before the first connect nothing is done here.
void ReconnectCtrl::OnNetworkStatusChangedTrue(const QuorelCore::Payload& /*arg*/) {
    if (WSNetMgr::Instance()->HasFirstConnect) {
        ResumeAutoReConnectState();
        AutoReConnectLogin();
    }
}

// Sockets can drop while the app is paused, and AutoReConnectLogin refuses attempts during a
// pause, so the return has to start one. The progress check keeps this from acting before start-up
// has reached ConnectLogin.
void ReconnectCtrl::OnAppPauseFalse(const QuorelCore::Payload& /*arg*/) {
    const WSNetMgr* net = WSNetMgr::Instance();
    if (net->HasFirstConnect &&
        QuorelCore::App::GetCurrProgressState() >= QuorelCore::ProgressState::ConnectLogin &&
        !net->isConnected && QuorelCore::NetConst::IsNetAvailable()) {
        ResumeAutoReConnectState();
        AutoReConnectLogin();
    }
}

// Unlike the network and pause handlers this keeps the counters, so repeated failures go on
// lengthening the delay.
void ReconnectCtrl::OnAutoReConnectLogin(const QuorelCore::Payload& /*arg*/) {
    AutoReConnectLogin();
}

void ReconnectCtrl::OnConnectWebSocketException(const QuorelCore::Payload& /*arg*/) {
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    ChannelMgr::Instance()->SendStatisticEventWithParam(
        "networkavailable_connect_error", channel != nullptr ? channel->network() : "");
    AutoReConnectLogin();
}

// The check loop is created once; a further Game_Start finds checkConnectTimer set and leaves the
// running loop alone.
void ReconnectCtrl::OnGameStart(const QuorelCore::Payload& /*arg*/) {
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::General();
    if (checkConnectTimer || timer == nullptr) {
        return;
    }
    checkConnectTimer =
        timer->AddLoopTimer(checkConnectTime, [this](QuorelCore::TimerTask&) { OnCheckConnect(); });
}

// Catches a lost connection that no event brought back. It also frees a schedule whose
// isAutoReConnecting flag stayed set after a login attempt came to nothing. A connect in progress
// is left to finish, hence the isConnecting test.
void ReconnectCtrl::OnCheckConnect() {
    const WSNetMgr* net = WSNetMgr::Instance();
    if (!net->isConnected && !net->isConnecting && QuorelCore::NetConst::IsNetAvailable()) {
        ResumeAutoReConnectState();
        AutoReConnectLogin();
    }
}

void ReconnectCtrl::ResumeAutoReConnectState() {
    isAutoReConnecting = false;
    autoReConnectTimes = 0;
    autoReConnectDelayTime = 1;
}

void ReconnectCtrl::AutoReConnectLogin() {
    const bool isPause = IsAppPause();
    const bool isConnected = WSNetMgr::Instance()->isConnected;
    const bool isNetAvailable = QuorelCore::NetConst::IsNetAvailable();
    const bool isDelayLogin = IsDelayLogining();
    LogUtil::LogFormat(
        "[LoginCtrl]AutoReConnectLogin IsAppPause:{0} IsConnected:{1} IsNetAvailable:{2} "
        "isDelayLogin:{3} isAutoReConnecting:{4}",
        isPause, isConnected, isNetAvailable, isDelayLogin, isAutoReConnecting);
    // A live session keeps its login: clearing the flag there would refuse every request with
    // no road back until the next drop.
    if (!isConnected) {
        QuorelCore::AppGlobal::SetIsLoginSucceed(false);
    }
    // A refused call changes neither the counter nor the delay, so triggers that arrive during a
    // pause or without network do not lengthen the back-off.
    if (isPause || isConnected || !isNetAvailable || isDelayLogin || isAutoReConnecting) {
        return;
    }
    ++autoReConnectTimes;
    isAutoReConnecting = true;
    // The first attempt keeps the 1 s delay and each later one doubles it up to MaxDelayTime: 1,
    // 2, 4, 8 and so on, as far as the cap allows.
    if (autoReConnectTimes >= 2) {
        autoReConnectDelayTime = std::min(2 * autoReConnectDelayTime, MaxDelayTime);
    }
    if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple(); timer != nullptr) {
        timer->AddTimer(autoReConnectDelayTime,
                        QuorelCore::Action::Of<&ReconnectCtrl::DelayAutoReConnectLogin>(this));
    }
}

// The conditions are tested again because the connection or a login delay may have changed while
// the timer ran.
void ReconnectCtrl::DelayAutoReConnectLogin() {
    const WSNetMgr* net = WSNetMgr::Instance();
    if (net->isConnected || IsDelayLogining()) {
        return;
    }
    LoginCtrl* login = LoginCtrl::Instance();
    // Once a login has started, isAutoReConnecting stays set, so further failure events schedule
    // nothing until ResumeAutoReConnectState clears it.
    if (login != nullptr && login->ConnectLogin()) {
        return;
    }
    if (net->isConnected || !QuorelCore::NetConst::IsNetAvailable()) {
        return;
    }
    // The flag must be cleared first, or AutoReConnectLogin would take this very attempt for one
    // still pending and refuse.
    isAutoReConnecting = false;
    AutoReConnectLogin();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeReconnectCtrl() {
    return std::make_unique<ReconnectCtrl>();
}

}  // namespace ProjectApp
