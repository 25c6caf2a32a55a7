#pragma once

#include <cstdint>
#include <string_view>

#include "core/mgr/Singleton.h"
#include "data/player/TaskReward.h"
#include "data/tables/activity/TaskVOModel.h"

namespace ProjectApp {

class PreferencesMgr;
class TaskAchievementConfigModel;

// Progress and claims of the daily tasks and achievements in the player's preferences. Every
// change is queued with the delayed save, so a burst of changes goes out in one upload.
// Main thread only.
class TaskAchievementGlobal : public QuorelCore::Singleton<TaskAchievementGlobal> {
  public:
    PreferencesMgr* preferencesMgr = nullptr;
    TaskAchievementConfigModel* taskModel = nullptr;

    void Init();
    // Keeps the larger of the stored and the new value under the task in the daily and the
    // lifetime counters, then saves both; nothing for a value of 0 or less.
    void RecordMaxValue(std::string_view key, int32_t value);
    // Adds the amount to the task's daily and lifetime counters (a missing counter starts at the
    // amount), then saves both.
    void SaveTaskOffset(std::string_view key, int32_t amount);
    void SaveTask(std::string_view key, int32_t amount) { SaveTaskOffset(key, amount); }
    // Records the claim of the task's goal `value` unless it is recorded already; the claims are
    // queued for saving either way.
    void SaveClaimDailyTask(std::string_view key, int32_t value, const Data::TaskReward& reward);
    void SaveClaimAchievementTask(std::string_view key, int32_t value,
                                  const Data::TaskReward& reward);
    // True when any current row of either kind has reached its goal.
    bool FinishTaskDetect() const;
    // What the rows read of the player: the preferences and the profile's e-mail and mobile.
    Data::TaskPlayer Player() const;
};

}  // namespace ProjectApp
