/*
 * Ties the settings window to its open and close messages on the UI dispatcher; the opening and
 * closing themselves are inherited from BaseUICtrl.
 */
#include "shell/profile/SettingUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "shell/profile/SettingModel.h"
#include "shell/profile/SettingUI.h"

namespace ProjectApp {

// The unchecked cast holds because MakeUI creates only a SettingUI.
SettingUI* SettingUICtrl::ui() const {
    return static_cast<SettingUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> SettingUICtrl::MakeUI() {
    return CreateUI<SettingUI>();
}

void SettingUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<SettingModel*>(moduleMgr->GetModel("SettingModel"));
    }
}

void SettingUICtrl::AddListener() {
    listeners.Add<&SettingUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::MM_SettingUI_Open, this);
    listeners.Add<&SettingUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::MM_SettingUI_Close, this);
}

}  // namespace ProjectApp
