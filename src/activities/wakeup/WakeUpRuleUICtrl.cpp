/*
 * Makes the rules popup and subscribes the handlers that open and close it.
 */
#include "activities/wakeup/WakeUpRuleUICtrl.h"

#include "activities/ActivityModuleFactories.h"
#include "activities/wakeup/WakeUpRuleUIRealize.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/CommonConfig.h"

namespace ProjectApp {

std::shared_ptr<QuorelCore::BaseUI> WakeUpRuleUICtrl::MakeUI() {
    // The derived form is made because it fetches the close button; the base class alone would
    // leave that pointer null and wire no click.
    return CreateUI<WakeUpRuleUIRealize>();
}

void WakeUpRuleUICtrl::AddListener() {
    // With the switch off nothing is subscribed, so neither message reaches this controller.
    if (!CommonConfig::WakeUpUI) {
        return;
    }
    listeners.Add<&WakeUpRuleUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenWakeUpRuleUI,
                                               this);
    listeners.Add<&WakeUpRuleUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseWakeUpRuleUI,
                                                this);
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeWakeUpRuleUICtrl() {
    return std::make_unique<WakeUpRuleUICtrl>();
}

}  // namespace ProjectApp
