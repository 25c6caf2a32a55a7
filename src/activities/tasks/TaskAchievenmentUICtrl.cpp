/*
 * Ties the task list screen to the message buses: two screen messages open and close it, and a
 * third, sent after the task dictionary is rebuilt, redraws its sections. The screen made is the
 * Realize class, while ui() hands it out as its base type.
 */
#include "activities/tasks/TaskAchievenmentUICtrl.h"

#include "activities/tasks/TaskAchievementUIRealize.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/CommonConfig.h"

namespace ProjectApp {

// Init and Dispose test the same switch, so its value must not change in between, or base setup
// and teardown would no longer pair up.
void TaskAchievenmentUICtrl::Init() {
    if (CommonConfig::TaskAchievementUI) {
        BaseUICtrl::Init();
    }
}

void TaskAchievenmentUICtrl::Dispose() {
    if (CommonConfig::TaskAchievementUI) {
        BaseUICtrl::Dispose();
    }
}

TaskAchievenmentUI* TaskAchievenmentUICtrl::ui() const {
    return dynamic_cast<TaskAchievenmentUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> TaskAchievenmentUICtrl::MakeUI() {
    return CreateUI<TaskAchievementUIRealize>();
}

void TaskAchievenmentUICtrl::AddListener() {
    listeners.Add<&TaskAchievenmentUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                     UICtrlMsg::C_OpenTaskAchievementUI, this);
    listeners.Add<&TaskAchievenmentUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                      UICtrlMsg::C_CloseTaskAchievementUI, this);
    listeners.Add<&TaskAchievenmentUICtrl::OnUpdataTaskAchivenmentUI>(
        ctrlDispatcher, CtrlMsg::UpdataTaskAchivenmentUI, this);
}

void TaskAchievenmentUICtrl::OnUpdataTaskAchivenmentUI(const QuorelCore::Payload& /*arg*/) {
    TaskAchievenmentUI* open = ui();
    // A held screen may already be marked closed, so both checks are needed. Skipping the redraw
    // loses nothing, as OnOpen rebuilds the list anyway.
    if (open != nullptr && !open->isClose) {
        open->SetTaskList();
    }
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeTaskAchievenmentUICtrl() {
    return std::make_unique<TaskAchievenmentUICtrl>();
}

}  // namespace ProjectApp
