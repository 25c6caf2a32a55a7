#include "activities/tasks/TaskAchievementGlobal.h"

#include <algorithm>
#include <string>

#include "core/module/ModuleMgr.h"
#include "data/state/PreferencesMgr.h"

namespace ProjectApp {

namespace {

void KeepMax(Data::Preferences::Counters& counters, std::string_view key, int32_t value) {
    auto [entry, added] = counters.try_emplace(std::string(key), value);
    if (!added) {
        entry->second = std::max(entry->second, value);
    }
}

void AddOffset(Data::Preferences::Counters& counters, std::string_view key, int32_t amount) {
    auto [entry, added] = counters.try_emplace(std::string(key), amount);
    if (!added) {
        entry->second += amount;
    }
}

}  // namespace

void TaskAchievementGlobal::Init() {
    preferencesMgr = PreferencesMgr::Instance();
    taskModel = QuorelCore::ModuleMgr::Instance()->GetModel("TaskAchievementConfigModel");
}

void TaskAchievementGlobal::RecordMaxValue(std::string_view key, int32_t value) {
    if (value <= 0 || preferencesMgr == nullptr || preferencesMgr->GetPreferences() == nullptr) {
        return;
    }
    KeepMax(*preferencesMgr->Get(PreferencesField::daily), key, value);
    KeepMax(*preferencesMgr->Get(PreferencesField::life), key, value);
    preferencesMgr->Save(PreferencesField::daily);
    preferencesMgr->Save(PreferencesField::life);
}

void TaskAchievementGlobal::SaveTaskOffset(std::string_view key, int32_t amount) {
    if (preferencesMgr == nullptr || preferencesMgr->GetPreferences() == nullptr) {
        return;
    }
    AddOffset(*preferencesMgr->Get(PreferencesField::daily), key, amount);
    AddOffset(*preferencesMgr->Get(PreferencesField::life), key, amount);
    preferencesMgr->Save(PreferencesField::daily);
    preferencesMgr->Save(PreferencesField::life);
}

}  // namespace ProjectApp
