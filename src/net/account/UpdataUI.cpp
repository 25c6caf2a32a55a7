#include "net/account/UpdataUI.h"

#include "net/NetModuleFactories.h"
#include "net/account/UpdataUICtrl.h"
#include "toolkit/Component.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

UpdataUI::UpdataUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<UpdataUICtrl*>(&uiCtrl);
    uiName = "UpdataUI";
}

void UpdataUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.assetName = "com_gameUpdate";
    info.layerType = QuorelCore::UILayerType::System;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
}

void UpdataUI::OnBind() {
    ui = baseUI;
    if (ui == nullptr) {
        return;
    }
    Toolkit::Object* text = ui->GetChild("desc");
    desc = text != nullptr ? text->As<Toolkit::TextField>() : nullptr;
    btn_update = ui->GetChild("btn_update");
    btn_close = ui->GetChild("btn_close");
    AttachButtons();
}

void UpdataUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    AttachButtons();
}

void UpdataUI::AttachButtons() {
    for (Toolkit::Object* button : {btn_update, btn_close}) {
        if (button != nullptr) {
            button->OnClick().Add(Toolkit::EventListener::Handler::Of<&UpdataUI::OnBtnClick>(this));
        }
    }
}

void UpdataUI::OnBtnClick(Toolkit::EventContext& context) {
    if (ctrl == nullptr) {
        return;
    }
    if (context.sender == btn_update) {
        ctrl->OnUpdateClick();
    } else if (context.sender == btn_close) {
        ctrl->CloseUI({});
    }
}

std::unique_ptr<QuorelCore::BaseUI> MakeUpdataUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<UpdataUI>(uiCtrl);
}

}  // namespace ProjectApp
