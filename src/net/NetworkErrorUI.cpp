/*
 * Connects the controls of the network-error screen to its controller and model. OnBind looks the
 * controls up and attaches the click handlers, and OnOpen then shows the remembered toggle state.
 * A click on a choice goes through the UI controller, while the toggle writes straight to the
 * model.
 */
#include "net/NetworkErrorUI.h"

#include <functional>

#include "core/module/ModuleMgr.h"
#include "engine/time/Time.h"
#include "net/NetModuleFactories.h"
#include "net/NetworkErrorModel.h"
#include "net/NetworkErrorUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"

namespace ProjectApp {

NetworkErrorUI::NetworkErrorUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // Yields null for a controller of another type, which OnBtnClick checks before using it.
    ctrl = dynamic_cast<NetworkErrorUICtrl*>(&uiCtrl);
    uiName = "NetworkErrorUI";
}

void NetworkErrorUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.assetName = "com_networkError";
    info.layerType = QuorelCore::UILayerType::System;
    info.isNeedUIMask = true;
    info.isTickUpdate = true;
}

void NetworkErrorUI::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<NetworkErrorModel*>(moduleMgr->GetModel("NetworkErrorModel"));
    }
}

void NetworkErrorUI::OnBind() {
    ui = baseUI;
    if (ui == nullptr) {
        return;
    }
    btn_close = ui->GetChild("btn_close");
    btn_reconnect = ui->GetChild("btn_reconnect");
    btn_noReconnect = ui->GetChild("btn_noReconnect");
    Toolkit::Object* toggle = ui->GetChild("btn_noLongerPrompt");
    // The toggle needs the Button type for its selected state; the other three controls are used
    // as plain objects.
    btn_noLongerPrompt = toggle != nullptr ? toggle->As<Toolkit::Button>() : nullptr;
    for (Toolkit::Object* button : {btn_close, btn_reconnect, btn_noReconnect}) {
        Attach(button);
    }
    if (btn_noLongerPrompt != nullptr) {
        btn_noLongerPrompt->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [this](Toolkit::EventContext&) { OnNoLongerPromptClick(); }));
    }
}

void NetworkErrorUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    curTime = 0;
    if (btn_noLongerPrompt != nullptr && model != nullptr) {
        // The model outlives a single opening, so the toggle is set from it each time the screen
        // opens.
        btn_noLongerPrompt->SetSelected(model->isNoLongerPrompt);
    }
}

void NetworkErrorUI::OnUpdate() {
    curTime += Engine::Time::DeltaTime();
    if (curTime >= checkTime) {
        curTime = 0;
    }
}

// Accepts null, so a control missing from the layout is skipped and the others still work.
void NetworkErrorUI::Attach(Toolkit::Object* button) {
    if (button == nullptr) {
        return;
    }
    // The lambda captures the control itself, letting one handler tell the buttons apart by
    // pointer.
    button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [this, button](Toolkit::EventContext&) { OnBtnClick(button); }));
}

// The close button matches neither branch, so it closes the screen and leaves the recorded choice
// unchanged. For the other two, the choice is passed on before the screen closes.
void NetworkErrorUI::OnBtnClick(const Toolkit::Object* button) {
    if (ctrl == nullptr) {
        return;
    }
    if (button == btn_reconnect) {
        ctrl->Reconnection();
    } else if (button == btn_noReconnect) {
        ctrl->NonReconnection();
    }
    CtrlCloseUI();
}

void NetworkErrorUI::OnNoLongerPromptClick() {
    if (model == nullptr) {
        return;
    }
    // The model is the truth; the toggle only shows it, whatever order the button's own click
    // handling ran in.
    model->isNoLongerPrompt = !model->isNoLongerPrompt;
    // No null check is needed here, since OnBind attaches this handler only when the toggle was
    // found.
    btn_noLongerPrompt->SetSelected(model->isNoLongerPrompt);
}

std::unique_ptr<QuorelCore::BaseUI> MakeNetworkErrorUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<NetworkErrorUI>(uiCtrl);
}

}  // namespace ProjectApp
