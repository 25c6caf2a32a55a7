#include "net/LoginCtrl.h"

#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "native/ChannelMgr.h"
#include "net/LoginLocalCache.h"
#include "net/NetConst.h"
#include "net/NetModuleFactories.h"
#include "net/WSNetMgr.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::WSNetMgr;

void LoginCtrl::OnDispose() {
    if (instance == this) {
        instance = nullptr;
    }
}

void LoginCtrl::InitLogin() {
    LoginLocalCache::CheckApkInstall();
}

bool LoginCtrl::ConnectLogin() {
    if (isDelayLogining) {
        LogUtil::Log("[LoginCtrl]ConnectLogin Fail: Need DelayLogin");
        return false;
    }
    LogUtil::Log("[LoginCtrl]ConnectLogin");
    QuorelCore::AppGlobal::m_isLoginSucceed = false;
    WSNetMgr* net = WSNetMgr::Instance();
    const bool started = net->Connect(QuorelCore::Action::Of<&LoginCtrl::SendNetLoginReq>(this));
    if (started || QuorelCore::NetConst::IsNetAvailable() || net->isConnected) {
        ChannelMgr::Instance()->StartStatisticTimeEvent("networkavailable_connect_delay");
        return started;
    }
    if (!QuorelCore::AppFacade_Frame::IsWeakNetwork) {
        QuorelCore::AppDispatcher::Instance()->Dispatch(
            QuorelCore::AppMsg::WebSocketServer_ConnectNoNetwork);
    }
    return false;
}

void LoginCtrl::SendNetLoginReq() {
    // The login request (C2S_reg_login with the device facts) comes with the server session.
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeLoginCtrl() {
    return std::make_unique<LoginCtrl>();
}

}  // namespace ProjectApp
