#pragma once

#include <cstdint>
#include <string_view>

#include "core/mgr/Singleton.h"

namespace QuorelCore {
class BaseModel;
}

namespace ProjectApp {

class PreferencesMgr;

// Progress of the achievement and daily tasks in the player's preferences. So far the records the
// start-up controller makes; claims and the task screen come with the task achievements.
// Main thread only.
class TaskAchievementGlobal : public QuorelCore::Singleton<TaskAchievementGlobal> {
  public:
    PreferencesMgr* preferencesMgr = nullptr;
    // The achievement-task configuration model.
    QuorelCore::BaseModel* taskModel = nullptr;

    void Init();
    // Keeps the larger of the stored and the new value under the task in the daily and the
    // lifetime counters, then saves both; nothing for a value of 0 or less.
    void RecordMaxValue(std::string_view key, int32_t value);
    // Adds the amount to the task's daily and lifetime counters (a missing counter starts at the
    // amount), then saves both.
    void SaveTaskOffset(std::string_view key, int32_t amount);
};

}  // namespace ProjectApp
