#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"
#include "data/player/Preferences.h"
#include "data/player/TaskReward.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_TASK_COLUMNS(X) \
    X(int32_t, type)           \
    X(std::string, taskKey)    \
    X(std::string, desc)       \
    X(int32_t, value)          \
    X(int32_t, joinId)         \
    X(int32_t, rewardType)     \
    X(int32_t, reward)
// clang-format on

// What a task reads of the player: the preferences document's counters and
// claims, and the profile's e-mail and mobile number from the info model
// (null where the model or its data is missing).
struct TaskPlayer {
    const Preferences* preferences = nullptr;
    const std::string* email = nullptr;
    const std::string* mobile = nullptr;
};

// A daily task or an achievement: reach `value` on the counter `taskKey`.
struct TaskVO : QuorelCore::Data::BaseVO {
    // Type 2 counts over the player's life; any other type is a daily task.
    static constexpr int32_t TypeAchievement = 2;

    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(TaskVO, BaseVO, BRIXEL_TASK_COLUMNS)

    bool isAchieve() const { return type == TypeAchievement; }
    TaskReward GetTaskRewardData() const { return TaskReward(rewardType, reward); }
    // The task's count: the life or daily counter of its key; for the account
    // and phone tasks 1 once the profile holds an e-mail or a mobile number.
    // Anything missing counts 0.
    int32_t GetRecord(const TaskPlayer& player) const;
    bool IsFinish(const TaskPlayer& player) const { return GetRecord(player) >= value; }
    int32_t IsFinishInt(const TaskPlayer& player) const { return IsFinish(player) ? 1 : 0; }
    // Whether the target `value` of this key has been claimed.
    bool IsClaim(const Preferences& preferences) const;
    // The English text of the Language row keyed by taskKey, with `value` for
    // its "{0}"; the key itself when the table has no such row.
    std::string GetName() const;
};

struct TaskVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_TASK_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class TaskVOModel : public QuorelCore::Data::BaseVOModel<TaskVOModel, TaskVO> {
  public:
    static constexpr std::string_view Head[] = {"id", BRIXEL_TASK_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "Task", "_Excel/通用配置表/R_任务表_A.xlsx", QuorelCore::Data::VOIdentifyType::All, Head};

    // Every task names its counter.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
