/*
 * Opens and closes the help screen and carries the level-flow step that may wait for it. OpenUI
 * stores the step, and then either CloseUI or OnOpenUIFailed moves it out and completes it, so one
 * step is not completed twice.
 */
#include "puzzle/screens/HelpUICtrl.h"

#include <any>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/TaskProcedure.h"
#include "data/state/PreferencesMgr.h"
#include "puzzle/screens/HelpUI.h"
#include "puzzle/screens/PuzzleScreenUtil.h"

namespace ProjectApp {

HelpUI* HelpUICtrl::ui() const {
    auto* screen = static_cast<HelpUI*>(HeldUI());
    return screen != nullptr && screen->isOpen && !screen->isClose ? screen : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> HelpUICtrl::MakeUI() {
    return CreateUI<HelpUI>();
}

void HelpUICtrl::AddListener() {
    listeners.Add<&HelpUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::HelpUI_Open, this);
    listeners.Add<&HelpUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::HelpUI_Close, this);
}

void HelpUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    const auto* step = std::any_cast<std::shared_ptr<QuorelCore::TaskProcedure>>(&arg);
    // Any other payload, an empty one included, means that no step is waiting. This is set before
    // the early return, so a request made while the screen is up still hands over its step.
    mTask = step != nullptr ? *step : nullptr;
    if (m_ui != nullptr && !m_ui->isClose) {
        return;
    }
    BaseUICtrl::OpenUI(arg);
}

void HelpUICtrl::CloseUI(const QuorelCore::Payload& arg) {
    if (m_ui != nullptr && !m_ui->isClose) {
        PuzzleScreenUtil::Prefs().Set(PreferencesField::hasPropTutorial, true);
        BaseUICtrl::CloseUI(arg);
    }
    // Outside the check above, so a step is released even when no screen is left to close.
    if (std::shared_ptr<QuorelCore::TaskProcedure> step = std::move(mTask)) {
        step->DelayInvokeComplete(StepDelay);
    }
}

void HelpUICtrl::OnOpenUIFailed() {
    if (std::shared_ptr<QuorelCore::TaskProcedure> step = std::move(mTask)) {
        step->InvokeComplete();
    }
}

}  // namespace ProjectApp
