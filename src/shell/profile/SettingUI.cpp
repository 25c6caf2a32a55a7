/*
 * Shows three on/off switches and flips the one that is tapped. The window keeps no copy of their
 * values: a tap reads the current value from SettingGlobal, writes back its opposite, and then all
 * three buttons are redrawn from SettingGlobal. The same redraw runs before the window opens, so
 * changes made elsewhere are picked up.
 */
#include "shell/profile/SettingUI.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "core/module/ModuleMgr.h"
#include "shell/profile/SettingGlobal.h"
#include "shell/profile/SettingModel.h"
#include "shell/profile/SettingUICtrl.h"
#include "shell/ui/MM503_profile/btn_onOff.h"
#include "shell/ui/MM503_profile/com_setting.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"

namespace ProjectApp {

namespace {

void ShowSwitch(UI::MM503_profile::btn_onOff* button, bool isOn) {
    button->cont_status->SetSelectedIndex(isOn ? UI::MM503_profile::btn_onOff::Status_up
                                               : UI::MM503_profile::btn_onOff::Status_down);
}

}  // namespace

SettingUI::SettingUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // Null if the window is built with some other kind of controller; the close handler checks for
    // that.
    ctrl = dynamic_cast<SettingUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void SettingUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM503_profile";
    info.assetName = "com_setting";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void SettingUI::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<SettingModel*>(moduleMgr->GetModel("SettingModel"));
    }
}

void SettingUI::OnBind() {
    // A component of another type gives null here and ends in the exception, so the code below can
    // use its buttons without checking ui again.
    ui = dynamic_cast<UI::MM503_profile::com_setting*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[SettingUI]The bound component is not a com_setting");
    }
    // One handler serves all three switches. The button is captured by value because the loop
    // variable is gone by the time a tap arrives.
    for (UI::MM503_profile::btn_onOff* button : {ui->btn_offBgm, ui->btn_offSfx, ui->btn_offDrr}) {
        button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [this, button](Toolkit::EventContext&) { OnSwitchClick(button); }));
    }
    ui->btn_close->OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
            if (ctrl != nullptr) {
                ctrl->CloseUI({});
            }
        }));
}

void SettingUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    UpdateBtnStatus();
}

// The switch is recognised by comparing pointers with the bound buttons; a button that matches
// none of them changes nothing.
void SettingUI::OnSwitchClick(const UI::MM503_profile::btn_onOff* button) {
    if (button == ui->btn_offBgm) {
        SettingGlobal::SetIsOpenBgm(!SettingGlobal::isOpenBgm());
    } else if (button == ui->btn_offSfx) {
        SettingGlobal::SetIsOpenSfx(!SettingGlobal::isOpenSfx());
    } else if (button == ui->btn_offDrr) {
        SettingGlobal::SetIsOpenDrr(!SettingGlobal::isOpenDrr());
    }
    // Redrawing from the stored values, not from the value requested, keeps a button honest when
    // the setter had no effect, as with music when there is no audio manager.
    UpdateBtnStatus();
}

void SettingUI::UpdateBtnStatus() {
    // The method is public, so it can be called before OnBind has set ui.
    if (ui == nullptr) {
        return;
    }
    ShowSwitch(ui->btn_offBgm, SettingGlobal::isOpenBgm());
    ShowSwitch(ui->btn_offSfx, SettingGlobal::isOpenSfx());
    ShowSwitch(ui->btn_offDrr, SettingGlobal::isOpenDrr());
}

}  // namespace ProjectApp
