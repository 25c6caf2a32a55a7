/*
 * Shows one section per task kind by copying the kinds from the config model's TaskDic into keys
 * and setting the list's item count to match. The list then asks RenderSection for each item,
 * which finds or makes that item's section controller and hands it the kind. The rows themselves
 * are read later by the section, so the dictionary has to be built before SetTaskList runs.
 */
#include "activities/tasks/TaskAchievenmentUI.h"

#include <memory>

#include "activities/tasks/TaskAchievementConfigModel.h"
#include "activities/tasks/TaskAchievenmentUICtrl.h"
#include "activities/tasks/TaskListGCtrlRealize.h"
#include "core/module/ModuleMgr.h"
#include "toolkit/List.h"

namespace ProjectApp {

TaskAchievenmentUI::TaskAchievenmentUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<TaskAchievenmentUICtrl*>(&uiCtrl);
    uiName = "TaskAchievenmentUI";
}

// Defined here because destroying the sections needs the full TaskListGCtrl type, which the header
// just forward-declares.
TaskAchievenmentUI::~TaskAchievenmentUI() = default;

void TaskAchievenmentUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS601_taskAchievements";
    info.assetName = "com_taskAchievements";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
}

void TaskAchievenmentUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    SetTaskList();
}

void TaskAchievenmentUI::SetTaskList() {
    keys.clear();
    QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance();
    const auto* model = registry != nullptr ? dynamic_cast<const TaskAchievementConfigModel*>(
                                                  registry->GetModel("TaskAchievementConfigModel"))
                                            : nullptr;
    if (model != nullptr) {
        for (const auto& [kind, rows] : model->TaskDic) {
            keys.push_back(kind);
        }
    }
    // Set the count after keys is complete, since RenderSection looks kinds up by index. Without a
    // model the count becomes 0 and the list empties.
    if (list_taskTreeList != nullptr) {
        list_taskTreeList->SetNumItems(static_cast<int>(keys.size()));
    }
}

void TaskAchievenmentUI::RenderSection(int index, Toolkit::Object& item) {
    std::unique_ptr<TaskListGCtrl>& section = sections[&item];
    if (!section) {
        section = QuorelCore::GCtrl<UI::CS601_taskAchievements::com_taskTree>::Create<
            TaskListGCtrlRealize>(&item);
    }
    const bool inRange = index >= 0 && index < static_cast<int>(keys.size());
    // The payload must hold exactly an int32_t, because the section reads it with any_cast. An
    // index out of range sends 0, which the section takes as no kind and does not draw.
    section->SetData(int32_t{inRange ? keys[static_cast<std::size_t>(index)] : 0});
}

// The registry's screen type is the class filed under its name; the controller makes the working
// screen itself.
std::unique_ptr<QuorelCore::BaseUI> MakeTaskAchievenmentUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<TaskAchievenmentUI>(uiCtrl);
}

}  // namespace ProjectApp
