#include "net/WeakNetworkCtrl.h"

#include "core/app/AppGlobal.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "net/NetModuleFactories.h"

namespace ProjectApp {

bool WeakNetworkCtrl::IsOffline() {
    if (QuorelCore::AppGlobal::IsLoginSucceed()) {
        return false;
    }
    // The network-error screen's "no longer prompt" choice comes with that
    // screen; until then the prompt is always asked for.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::WeakNetwork_ShowConnectUI);
    return true;
}

void WeakNetworkCtrl::OnDispose() {
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeWeakNetworkCtrl() {
    return std::make_unique<WeakNetworkCtrl>();
}

}  // namespace ProjectApp
