#include "net/HeartBeatCtrl.h"

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "native/ChannelMgr.h"
#include "net/NetModuleFactories.h"
#include "net/WSNetMgr.h"
#include "net/protocol/S2C_heartbeat.h"
#include "net/session/LoginModel.h"

namespace ProjectApp {

using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;
using QuorelCore::CtrlDispatcher;
using QuorelCore::WSNetMgr;

namespace {

constexpr const char* RoundTripEvent = "networkavailable_delay";

}  // namespace

void HeartBeatCtrl::OnInit() {
    instance = this;
    userModel =
        dynamic_cast<LoginModel*>(QuorelCore::ModuleMgr::Instance()->GetModel("LoginModel"));
}

void HeartBeatCtrl::OnDispose() {
    DisposeLoop();
    if (instance == this) {
        instance = nullptr;
    }
}

void HeartBeatCtrl::AddListener() {
    AppDispatcher* app = AppDispatcher::Instance();
    listeners.AddFinally<&HeartBeatCtrl::OnNetConnectSucceed>(
        app, AppMsg::WebSocketServer_ConnectSucceed, this);
    listeners.AddFinally<&HeartBeatCtrl::OnNetDisconnect>(app, AppMsg::WebSocketServer_Disconnect,
                                                          this);
    CtrlDispatcher* ctrl = CtrlDispatcher::Instance();
    listeners.AddFinally<&HeartBeatCtrl::OnLoginSucceed>(ctrl, CtrlMsg::Login_Succeed, this);
    listeners.AddFinally<&HeartBeatCtrl::OnLoginSucceed>(ctrl, CtrlMsg::Login_ReloginSucceed, this);
}

void HeartBeatCtrl::AddServerListener() {
    listeners.AddPriority<&HeartBeatCtrl::OnS2C_heartbeat>(QuorelCore::WSNetDispatcher::Instance(),
                                                           "S2C_heartbeat", this);
}

void HeartBeatCtrl::UpdateServerCurrTime(int64_t serverTime) {
    QuorelCore::DateTimeMgr::Instance()->SetServerCurrTimestamp(serverTime);
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::HeartBeat_UpdateServerCurrTime);
}

void HeartBeatCtrl::OnNetConnectSucceed(const QuorelCore::Payload& /*payload*/) {
    hasServerHeartBeat = true;
    ClockFromLogin();
    DisposeLoop();
    // The opening beat is not timed, and the first tick sends whatever became of it.
    WSNetMgr::Instance()->ImmediateSend(heartBeatMsg);
    if (QuorelCore::Timer* timer = QuorelCore::TimerUtil::UnscaleGeneral()) {
        heartBeatTimer = timer->AddLoopTimer(QuorelCore::DateTimeMgr::Instance()->heartBeatInterval,
                                             [this](QuorelCore::TimerTask&) { OnTick(); });
    }
}

void HeartBeatCtrl::OnTick() {
    if (!hasServerHeartBeat) {
        return;
    }
    hasServerHeartBeat = false;
    if (WSNetMgr::Instance()->ImmediateSend(heartBeatMsg)) {
        ChannelMgr::Instance()->StartStatisticTimeEvent(RoundTripEvent);
    }
}

void HeartBeatCtrl::OnNetDisconnect(const QuorelCore::Payload& /*payload*/) {
    DisposeLoop();
}

void HeartBeatCtrl::OnLoginSucceed(const QuorelCore::Payload& /*payload*/) {
    ClockFromLogin();
}

void HeartBeatCtrl::OnS2C_heartbeat(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_heartbeat*>(&message);
    if (reply == nullptr || !reply->err.empty()) {
        return;
    }
    ChannelMgr::Instance()->EndStatisticTimeEvent(RoundTripEvent, RoundTripCeiling, false);
    hasServerHeartBeat = true;
    if (reply->data) {
        UpdateServerCurrTime(reply->data->time);
    }
}

void HeartBeatCtrl::ClockFromLogin() {
    if (userModel != nullptr && userModel->loginData) {
        UpdateServerCurrTime(userModel->loginData->now);
    }
}

void HeartBeatCtrl::DisposeLoop() {
    if (heartBeatTimer) {
        heartBeatTimer->Dispose();
        heartBeatTimer.reset();
    }
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeHeartBeatCtrl() {
    return std::make_unique<HeartBeatCtrl>();
}

}  // namespace ProjectApp
