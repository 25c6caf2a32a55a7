/*
 * Stores the strong or weak choice in the shared model and then announces it on the controller
 * dispatcher.
 */
#include "net/NetworkErrorCtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "net/NetModuleFactories.h"
#include "net/NetworkErrorModel.h"

namespace ProjectApp {

void NetworkErrorCtrl::OnInit() {
    s_instance = this;
    model = dynamic_cast<NetworkErrorModel*>(moduleMgr->GetModel("NetworkErrorModel"));
}

void NetworkErrorCtrl::OnDispose() {
    // Clears the pointer only if it still names this object, so a newer instance stays registered.
    if (s_instance == this) {
        s_instance = nullptr;
    }
    model = nullptr;
}

void NetworkErrorCtrl::SetStrongNet() {
    SetChoice(true);
}

void NetworkErrorCtrl::SetWeakNet() {
    SetChoice(false);
}

// The model is written before the dispatch, so listeners that read it see the new choice. Without
// a model the announcement still goes out.
void NetworkErrorCtrl::SetChoice(bool isStrong) {
    if (model != nullptr) {
        model->isStrongConnect = isStrong;
    }
    ctrlDispatcher->Dispatch(CtrlMsg::WeakNetworkUI_Click, isStrong);
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeNetworkErrorCtrl() {
    return std::make_unique<NetworkErrorCtrl>();
}

}  // namespace ProjectApp
