/*
 * Stores task progress and claims in the player's preferences and tells whether a task now shown
 * is finished. Progress goes under one key into both a daily and a lifetime counter, while claims
 * are filed per task key and goal. Init looks up the preferences and the config model once and has
 * to come first: until then the recording methods return without effect and FinishTaskDetect
 * answers false.
 */
#include "activities/tasks/TaskAchievementGlobal.h"

#include <algorithm>
#include <string>

#include "activities/tasks/TaskAchievementConfigModel.h"
#include "core/module/ModuleMgr.h"
#include "data/state/PreferencesMgr.h"
#include "net/session/InfoModel.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

// With 5 stored, a value of 3 leaves 5 and a value of 8 stores 8. Each counter is compared by
// itself, so once the daily one has been cleared, a 3 gives 3 for the day while the lifetime
// counter stays at 5.
void KeepMax(Data::Preferences::Counters& counters, std::string_view key, int32_t value) {
    auto [entry, added] = counters.try_emplace(std::string(key), value);
    if (!added) {
        entry->second = std::max(entry->second, value);
    }
}

// The goal's text is the inner key, so a claim of goal 10 under "k" lands at claims["k"]["10"].
// try_emplace leaves an existing entry alone, so repeating a claim keeps the reward stored first.
void AddClaim(Data::Preferences::TaskClaims& claims, std::string_view key, int32_t value,
              const Data::TaskReward& reward) {
    claims[std::string(key)].try_emplace(QuorelCore::TextFormat::Of("{0}", value), reward);
}

// Amounts add up: a missing counter given 2 and then 3 ends at 5. The sum has to fit in int32_t.
void AddOffset(Data::Preferences::Counters& counters, std::string_view key, int32_t amount) {
    auto [entry, added] = counters.try_emplace(std::string(key), amount);
    if (!added) {
        entry->second += amount;
    }
}

}  // namespace

void TaskAchievementGlobal::Init() {
    preferencesMgr = PreferencesMgr::Instance();
    // The module manager must exist by this call. A model of another type gives null here, which
    // FinishTaskDetect checks for.
    taskModel = dynamic_cast<TaskAchievementConfigModel*>(
        QuorelCore::ModuleMgr::Instance()->GetModel("TaskAchievementConfigModel"));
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

void TaskAchievementGlobal::SaveClaimDailyTask(std::string_view key, int32_t value,
                                               const Data::TaskReward& reward) {
    if (preferencesMgr == nullptr || preferencesMgr->GetPreferences() == nullptr) {
        return;
    }
    AddClaim(*preferencesMgr->Get(PreferencesField::claim_dailytasks), key, value, reward);
    preferencesMgr->Save(PreferencesField::claim_dailytasks);
}

void TaskAchievementGlobal::SaveClaimAchievementTask(std::string_view key, int32_t value,
                                                     const Data::TaskReward& reward) {
    if (preferencesMgr == nullptr || preferencesMgr->GetPreferences() == nullptr) {
        return;
    }
    AddClaim(*preferencesMgr->Get(PreferencesField::claim_achievements), key, value, reward);
    preferencesMgr->Save(PreferencesField::claim_achievements);
}

// The result borrows: its pointers lead into the preferences document and the profile, so use it
// at once and do not keep it while either may change. Contact fields the profile lacks stay null.
Data::TaskPlayer TaskAchievementGlobal::Player() const {
    Data::TaskPlayer player;
    // Falling back to the singleton lets task rows read progress even before Init has run.
    const PreferencesMgr* preferences =
        preferencesMgr != nullptr ? preferencesMgr : PreferencesMgr::Instance();
    player.preferences = preferences != nullptr ? preferences->GetPreferences() : nullptr;
    QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance();
    const auto* info = registry != nullptr
                           ? dynamic_cast<const InfoModel*>(registry->GetModel("InfoModel"))
                           : nullptr;
    if (info != nullptr && info->infoData && info->infoData->personal) {
        const Protocol::Personal& personal = *info->infoData->personal;
        player.email = personal.email ? &*personal.email : nullptr;
        player.mobile = personal.mobile ? &*personal.mobile : nullptr;
    }
    return player;
}

bool TaskAchievementGlobal::FinishTaskDetect() const {
    if (taskModel == nullptr) {
        return false;
    }
    // One snapshot of the player serves all rows, and the search ends at the first finished one.
    // An empty dictionary gives false.
    const Data::TaskPlayer player = Player();
    for (const auto& [kind, rows] : taskModel->TaskDic) {
        for (const auto& [key, row] : rows.entries) {
            if (row.IsFinish(player)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace ProjectApp
