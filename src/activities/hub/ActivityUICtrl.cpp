/*
 * Connects the hub to the message buses: two UI messages open and close the screen, and an info
 * update refreshes the check-in text in the model. Init and Dispose reach the base class only
 * while the hub's switch is on.
 */
#include "activities/hub/ActivityUICtrl.h"

#include "activities/hub/ActivityModel.h"
#include "activities/hub/ActivityUIReailze.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/CommonConfig.h"

namespace ProjectApp {

void ActivityUICtrl::Init() {
    if (CommonConfig::ActivityUI) {
        BaseUICtrl::Init();
    }
}

void ActivityUICtrl::Dispose() {
    // Same condition as in Init, so the base is not disposed without having been initialised.
    if (CommonConfig::ActivityUI) {
        BaseUICtrl::Dispose();
    }
}

ActivityUI* ActivityUICtrl::ui() const {
    return dynamic_cast<ActivityUI*>(HeldUI());
}

void ActivityUICtrl::OnInit() {
    // A model set beforehand is kept; otherwise it is looked up by name, and a model of another
    // type gives null.
    if (model == nullptr && moduleMgr != nullptr) {
        model = dynamic_cast<ActivityModel*>(moduleMgr->GetModel("ActivityModel"));
    }
}

std::shared_ptr<QuorelCore::BaseUI> ActivityUICtrl::MakeUI() {
    return CreateUI<ActivityUIReailze>();
}

void ActivityUICtrl::AddListener() {
    listeners.Add<&ActivityUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::ActivityUI_Open, this);
    listeners.Add<&ActivityUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::ActivityUI_Close, this);
    listeners.Add<&ActivityUICtrl::OnInfoUpdated>(ctrlDispatcher, CtrlMsg::Info_Updated, this);
}

void ActivityUICtrl::OnInfoUpdated(const QuorelCore::Payload& /*arg*/) {
    // Falls back to the registered model when OnInit found none.
    if (ActivityModel* held = model != nullptr ? model : ActivityModel::Inst) {
        held->UpdataActivityContent();
    }
}

}  // namespace ProjectApp
