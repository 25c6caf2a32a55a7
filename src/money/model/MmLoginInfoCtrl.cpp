/*
 * Tracks in isConnected whether a login currently stands: a login or relogin message raises it,
 * and a socket disconnect lowers it. An open socket without a completed login therefore still
 * reads as false. Game start is only logged here and changes no state.
 */
#include "money/model/MmLoginInfoCtrl.h"

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

void MmLoginInfoCtrl::OnInit() {
    s_instance = this;
    // Stays false until one of the two login messages is heard, whatever the socket's state at
    // this point.
    isConnected = false;
}

void MmLoginInfoCtrl::OnDispose() {
    // Only the instance that is currently registered withdraws itself, so a later one is not
    // unregistered by mistake.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void MmLoginInfoCtrl::AddListener() {
    listeners.Add<&MmLoginInfoCtrl::OnLoginSuccess>(ctrlDispatcher, CtrlMsg::Login_Succeed, this);
    // Without this second binding the flag would stay false after a disconnect followed by a
    // relogin.
    listeners.Add<&MmLoginInfoCtrl::OnLoginSuccess>(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed,
                                                    this);
    listeners.Add<&MmLoginInfoCtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
    listeners.Add<&MmLoginInfoCtrl::OnDisconnect>(QuorelCore::AppDispatcher::Instance(),
                                                  QuorelCore::AppMsg::WebSocketServer_Disconnect,
                                                  this);
}

void MmLoginInfoCtrl::AddServerListener() {
    listeners.Add<&MmLoginInfoCtrl::On_S2C_update_spec_coin>(
        QuorelCore::WSNetDispatcher::Instance(), "S2C_update_spec_coin", this);
}

void MmLoginInfoCtrl::OnLoginSuccess(const QuorelCore::Payload& /*payload*/) {
    LogUtil::Log("[LoginInfoCtrl] OnLoginSuccess");
    isConnected = true;
}

void MmLoginInfoCtrl::OnDisconnect(const QuorelCore::Payload& /*payload*/) {
    LogUtil::Log("[LoginInfoCtrl] OnDisconnect...");
    isConnected = false;
}

void MmLoginInfoCtrl::OnGameStart(const QuorelCore::Payload& /*payload*/) {
    LogUtil::Log("[LoginInfoCtrl] OnGameStart");
}

}  // namespace ProjectApp
