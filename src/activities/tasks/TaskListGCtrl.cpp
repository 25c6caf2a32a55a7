/*
 * Draws one section of the task screen: a title and the current rows of one kind, finished rows on
 * top. SetData picks the kind, OnFreshView copies that kind's rows from the config model, orders
 * them and sizes the section, and RenderItem passes each row to a controller kept per list item.
 * The model and the item renderer are set in InitUI, without which a refresh finds no rows.
 */
#include "activities/tasks/TaskListGCtrl.h"

#include <algorithm>

#include "activities/tasks/TaskAchievementConfigModel.h"
#include "activities/tasks/TaskAchievementGlobal.h"
#include "activities/tasks/TaskItemGCtrlRealize.h"
#include "activities/tasks/TaskListGCtrlRealize.h"
#include "activities/tasks/TaskToggle.h"
#include "core/module/ModuleMgr.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

TaskListGCtrl::TaskListGCtrl(Toolkit::Object* component) : GCtrl(component) {}

TaskListGCtrl::~TaskListGCtrl() = default;

void TaskListGCtrlRealize::InitUI() {
    TaskListGCtrl::InitUI();
    QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance();
    model = registry != nullptr ? dynamic_cast<TaskAchievementConfigModel*>(
                                      registry->GetModel("TaskAchievementConfigModel"))
                                : nullptr;
    if (ui != nullptr && ui->list_taskList != nullptr) {
        ui->list_taskList->itemRenderer = [this](int index, Toolkit::Object& item) {
            RenderItem(index, item);
        };
    }
}

void TaskListGCtrl::SetData(const QuorelCore::Payload& data) {
    const auto* kind = std::any_cast<int32_t>(&data);
    taskToggle = kind != nullptr ? *kind : 0;
    // Kind 0 means no section: the base call is skipped and whatever the item showed before stays.
    if (taskToggle != 0) {
        GCtrl::SetData(data);
    }
}

void TaskListGCtrl::OnFreshView() {
    taskList.clear();
    const TaskKeyRows* rows = model != nullptr ? model->RowsOf(taskToggle) : nullptr;
    if (rows != nullptr) {
        for (const auto& [key, row] : rows->entries) {
            taskList.push_back(row);
        }
    }
    const Data::TaskPlayer player = TaskAchievementGlobal::Instance()->Player();
    // Partitioning moves finished rows forward and, being stable, keeps the dictionary's order
    // inside both groups: rows A, B, C, D with B and D finished become B, D, A, C. It has to
    // precede SetNumItems, because RenderItem reads taskList by index.
    std::stable_partition(taskList.begin(), taskList.end(),
                          [&](const Data::TaskVO& row) { return row.IsFinishInt(player) == 1; });
    if (ui == nullptr) {
        return;
    }
    // Three rows give a list height of 3 * 161 = 483 and a section height of 553; with no rows the
    // section shrinks to the 70 of its title.
    const float height = RowPitch * static_cast<float>(taskList.size());
    if (ui->list_taskList != nullptr) {
        ui->list_taskList->SetNumItems(static_cast<int>(taskList.size()));
        ui->list_taskList->SetSize(ListWidth, height);
    }
    ui->SetSize(SectionWidth, height + TitleHeight);
    if (ui->text_title != nullptr) {
        ui->text_title->SetText(std::string(
            taskToggle == TaskAchievementConfigModel::AchievementKind ? TaskToggle::C_Achievement
                                                                      : TaskToggle::C_DAILY_TASK));
    }
}

void TaskListGCtrl::RenderItem(int index, Toolkit::Object& item) {
    if (index < 0 || index >= static_cast<int>(taskList.size())) {
        return;
    }
    // The map is keyed by the item object, not the index, so a reused item keeps its controller
    // and simply receives another row.
    std::unique_ptr<TaskItemGCtrl>& row = items[&item];
    if (!row) {
        row = GCtrl<UI::CS601_taskAchievements::com_taskItem>::Create<TaskItemGCtrlRealize>(&item);
    }
    row->SetData(taskList[static_cast<std::size_t>(index)]);
}

}  // namespace ProjectApp
