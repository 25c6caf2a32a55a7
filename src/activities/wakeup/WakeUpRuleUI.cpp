/*
 * Tells the framework which asset the rules popup uses and wires its close button. Closing goes
 * through the owning controller, which the constructor keeps.
 */
#include "activities/wakeup/WakeUpRuleUI.h"

#include <functional>
#include <string>

#include "activities/ActivityModuleFactories.h"
#include "activities/wakeup/WakeUpRuleUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"

namespace ProjectApp {

WakeUpRuleUI::WakeUpRuleUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // Null for a controller of another type, which is why the click handler tests it.
    ctrl = dynamic_cast<WakeUpRuleUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void WakeUpRuleUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "C502_wakeUp";
    info.assetName = "com_rulePop";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isNeedUIMaskCloseEvent = true;
}

void WakeUpRuleUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    // The button is fetched in the derived class's OnBind, so that has to run before this hook for
    // the click to be wired.
    if (btn_close != nullptr) {
        btn_close->OnClick().Add(
            std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
                if (ctrl != nullptr) {
                    ctrl->CloseUI({});
                }
            }));
    }
}

std::unique_ptr<QuorelCore::BaseUI> MakeWakeUpRuleUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<WakeUpRuleUI>(uiCtrl);
}

}  // namespace ProjectApp
