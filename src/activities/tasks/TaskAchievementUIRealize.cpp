/*
 * Connects the generated screen component to the task list screen: OnBind finds the list, and
 * OnOpenBefore attaches the close handler and the section renderer. The section contents come from
 * the base class.
 */
#include "activities/tasks/TaskAchievementUIRealize.h"

#include "activities/tasks/TaskAchievenmentUICtrl.h"
#include "activities/ui/CS601_taskAchievements/com_taskAchievements.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"

namespace ProjectApp {

namespace {

using Handler = Toolkit::EventListener::Handler;

}  // namespace

// A root component of another type leaves the list null; SetTaskList then refreshes its keys
// without drawing.
void TaskAchievementUIRealize::OnBind() {
    ui = baseUI;
    const auto* screen = dynamic_cast<UI::CS601_taskAchievements::com_taskAchievements*>(baseUI);
    list_taskTreeList = screen != nullptr ? screen->list_taskTreeList : nullptr;
}

void TaskAchievementUIRealize::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    const auto* screen = dynamic_cast<UI::CS601_taskAchievements::com_taskAchievements*>(baseUI);
    if (screen != nullptr && screen->btn_close != nullptr) {
        screen->btn_close->OnClick().Add(
            Handler::Of<&TaskAchievementUIRealize::OnCloseClick>(this));
    }
    if (list_taskTreeList != nullptr) {
        // The renderer captures this screen, so the list must not draw items after the screen is
        // destroyed.
        list_taskTreeList->itemRenderer = [this](int index, Toolkit::Object& item) {
            RenderSection(index, item);
        };
    }
}

void TaskAchievementUIRealize::OnCloseClick(Toolkit::EventContext& /*context*/) {
    if (ctrl != nullptr) {
        ctrl->CloseUI({});
    }
}

}  // namespace ProjectApp
