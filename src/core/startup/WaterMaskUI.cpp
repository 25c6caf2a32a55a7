/*
 * Shows the invite code in a text field: OnBind finds the field and each OnOpen fills it through
 * SetCode.
 */
#include "core/startup/WaterMaskUI.h"

#include <string>

#include "activities/wakeup/InvitedWakeUpGlobal.h"
#include "core/startup/WaterMaskUICtrl.h"
#include "native/Channel.h"
#include "toolkit/Component.h"
#include "toolkit/TextField.h"

namespace QuorelCore {

WaterMaskUI::WaterMaskUI(BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // Gives null if the controller is of another class.
    ctrl = dynamic_cast<WaterMaskUICtrl*>(&uiCtrl);
    uiName = "WaterMaskUI";
}

void WaterMaskUI::SetUIInfo(UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.assetName = "com_waterMask";
    info.layerType = UILayerType::System;
}

void WaterMaskUI::OnBind() {
    ui = baseUI;
    if (ui != nullptr) {
        // A missing child leaves text_code null, which SetCode accepts by doing nothing.
        if (Toolkit::Object* code = ui->GetChild("text_code"); code != nullptr) {
            text_code = code->As<Toolkit::TextField>();
        }
    }
}

void WaterMaskUI::OnOpen(const Payload& /*arg*/) {
    SetCode();
}

void WaterMaskUI::SetCode() {
    if (text_code == nullptr) {
        return;
    }
    // Read afresh on each call, so a code that changes while the view is open needs another
    // SetCode.
    std::string code = ProjectApp::InvitedWakeUpGlobal::Instance()->InvitedCode();
    bool isLocalDebug = Channel::CurrType == QuorelPlugin::ChannelType::LocalDebug;
    text_code->SetText(isLocalDebug ? "TestServer_" + code : code);
}

}  // namespace QuorelCore
