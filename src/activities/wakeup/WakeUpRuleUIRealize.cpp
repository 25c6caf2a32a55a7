/*
 * Takes the popup's close button from the bound component.
 */
#include "activities/wakeup/WakeUpRuleUIRealize.h"

#include <stdexcept>

#include "activities/binders/C502_wakeUp/com_rulePop.h"

namespace ProjectApp {

void WakeUpRuleUIRealize::OnBind() {
    com_rulePop = dynamic_cast<UI::C502_wakeUp::com_rulePop*>(baseUI);
    // Failing here names the mismatch instead of reading the button through a null pointer.
    if (com_rulePop == nullptr) {
        throw std::runtime_error("[WakeUpRuleUI]The bound component is not a com_rulePop");
    }
    btn_close = com_rulePop->btn_close;
}

}  // namespace ProjectApp
