/*
 * Splits the task table into a daily and an achievement list when the tables are read, and offers
 * the lookups into TaskDic, which leads from a kind to a task key to its current row. Both levels
 * are vectors searched from the front, so walking them follows insertion order. InitTaskConfig
 * fills just the two lists; TaskDic changes through RowsFor and its callers.
 */
#include "activities/tasks/TaskAchievementConfigModel.h"

#include <memory>

#include "data/tables/app/CommonConfig.h"

namespace ProjectApp {

const Data::TaskVO* TaskKeyRows::Find(std::string_view taskKey) const {
    for (const auto& [key, row] : entries) {
        if (key == taskKey) {
            return &row;
        }
    }
    return nullptr;
}

// A replaced row keeps its key's place, so the order on screen does not shift.
void TaskKeyRows::Put(const Data::TaskVO& row) {
    for (auto& [key, held] : entries) {
        if (key == row.taskKey) {
            held = row;
            return;
        }
    }
    entries.emplace_back(row.taskKey, row);
}

const TaskKeyRows* TaskAchievementConfigModel::RowsOf(int32_t kind) const {
    for (const auto& [held, rows] : TaskDic) {
        if (held == kind) {
            return &rows;
        }
    }
    return nullptr;
}

// The reference points into a vector element, so adding another kind may invalidate it.
TaskKeyRows& TaskAchievementConfigModel::RowsFor(int32_t kind) {
    for (auto& [held, rows] : TaskDic) {
        if (held == kind) {
            return rows;
        }
    }
    return TaskDic.emplace_back(kind, TaskKeyRows{}).second;
}

void TaskAchievementConfigModel::OnReadData() {
    if (CommonConfig::TaskAchievementUI) {
        InitTaskConfig();
    }
}

void TaskAchievementConfigModel::InitTaskConfig() {
    taskVOModel = Data::TaskVOModel::Instance();
    dailyTaskBaseList.clear();
    achieveBaseList.clear();
    if (taskVOModel == nullptr) {
        return;
    }
    for (const Data::TaskVO& row : taskVOModel->GetVOList()) {
        (row.isAchieve() ? achieveBaseList : dailyTaskBaseList).push_back(row);
    }
}

std::unique_ptr<QuorelCore::BaseModel> MakeTaskAchievementConfigModel() {
    return std::make_unique<TaskAchievementConfigModel>();
}

}  // namespace ProjectApp
