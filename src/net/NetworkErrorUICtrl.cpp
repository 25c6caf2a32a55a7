/*
 * Links the request to show the network-error screen with the choice made on it: a dispatcher
 * message opens the screen, and its buttons come back through here to NetworkErrorCtrl.
 */
#include "net/NetworkErrorUICtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "net/NetModuleFactories.h"
#include "net/NetworkErrorCtrl.h"
#include "net/NetworkErrorUI.h"

namespace ProjectApp {

NetworkErrorUI* NetworkErrorUICtrl::ui() const {
    // Null both when no screen is held and when the held one is of another type.
    return dynamic_cast<NetworkErrorUI*>(HeldUI());
}

void NetworkErrorUICtrl::Reconnection() {
    // The instance is looked up on each call because it exists only between that controller's init
    // and dispose; outside that time the choice is dropped.
    if (NetworkErrorCtrl* ctrl = NetworkErrorCtrl::Instance(); ctrl != nullptr) {
        ctrl->SetStrongNet();
    }
}

void NetworkErrorUICtrl::NonReconnection() {
    if (NetworkErrorCtrl* ctrl = NetworkErrorCtrl::Instance(); ctrl != nullptr) {
        ctrl->SetWeakNet();
    }
}

std::shared_ptr<QuorelCore::BaseUI> NetworkErrorUICtrl::MakeUI() {
    return CreateUI<NetworkErrorUI>();
}

void NetworkErrorUICtrl::AddListener() {
    listeners.Add<&NetworkErrorUICtrl::OnShowConnectUI>(ctrlDispatcher,
                                                        CtrlMsg::WeakNetwork_ShowConnectUI, this);
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeNetworkErrorUICtrl() {
    return std::make_unique<NetworkErrorUICtrl>();
}

}  // namespace ProjectApp
