#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/module/BaseModel.h"
#include "data/tables/activity/TaskVOModel.h"

namespace ProjectApp {

// The current row of each task key, in the order the keys were first put in.
struct TaskKeyRows {
    std::vector<std::pair<std::string, Data::TaskVO>> entries;

    const Data::TaskVO* Find(std::string_view taskKey) const;
    // Puts the row under its key, replacing the key's row when there is one.
    void Put(const Data::TaskVO& row);
};

// The task table split by kind, and per kind (1 daily, 2 achievement) the row each task key
// shows now.
class TaskAchievementConfigModel : public QuorelCore::BaseModel {
  public:
    static constexpr int32_t DailyKind = 1;
    static constexpr int32_t AchievementKind = Data::TaskVO::TypeAchievement;

    const Data::TaskVOModel* taskVOModel = nullptr;
    std::vector<Data::TaskVO> dailyTaskBaseList;
    std::vector<Data::TaskVO> achieveBaseList;
    // Kinds in the order they were first filled.
    std::vector<std::pair<int32_t, TaskKeyRows>> TaskDic;

    // The rows of a kind; null when the kind has none.
    const TaskKeyRows* RowsOf(int32_t kind) const;
    TaskKeyRows& RowsFor(int32_t kind);
    // Splits the table's rows by kind, in file order.
    void InitTaskConfig();

  protected:
    void OnInit() override {}
    void OnReadData() override;
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
