/*
 * Opens and closes the contact window on request, and opens it unasked on a new day when the
 * invitation summary is high enough. The window object comes from MakeUI, which is why ui() can
 * cast the held screen without a check.
 */
#include "shell/contact/ContactUsUICtrl.h"

#include <stdexcept>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "native/common/CommonGlobal.h"
#include "shell/contact/ContactUsUI.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

ContactUsUI* ContactUsUICtrl::ui() const {
    return static_cast<ContactUsUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> ContactUsUICtrl::MakeUI() {
    return CreateUI<ContactUsUI>();
}

void ContactUsUICtrl::AddListener() {
    listeners.Add<&ContactUsUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::MM_ContactUsUI_Open,
                                              this);
    listeners.Add<&ContactUsUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::MM_ContactUsUI_Close,
                                               this);
    listeners.Add<&ContactUsUICtrl::OnNewDayStart>(ctrlDispatcher, CtrlMsg::MM_NewDayStart, this);
}

// User info without its invitation summary is the server's omission: the window stays shut.
void ContactUsUICtrl::OnNewDayStart(const QuorelCore::Payload& /*arg*/) {
    int32_t summary = 0;
    try {
        summary = CommonGlobal::Instance()->Summary();
    } catch (const std::logic_error& error) {
        LogUtil::LogWarning(std::string("[ContactUsUICtrl]") + error.what());
        return;
    }
    // The limit itself counts: a summary of 500 opens the window, 499 does not.
    if (summary >= NewDaySummaryCount) {
        OpenUI({});
    }
}

}  // namespace ProjectApp
