/*
 * Works out a task's progress, claim state and display name. Progress and claims each come from a
 * lifetime or a daily set, chosen by isAchieve(), and are looked up by taskKey. Validate therefore
 * insists on that key.
 */
#include "data/tables/activity/TaskVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/player/PreferencesTaskConst.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/app/LanguageVOModel.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp::Data {

namespace {

// Null and empty text both count as not set.
int32_t IsSet(const std::string* text) {
    return text != nullptr && !text->empty() ? 1 : 0;
}

}  // namespace

int32_t TaskVO::GetRecord(const TaskPlayer& player) const {
    if (player.preferences == nullptr) {
        return 0;
    }
    const auto& counters = isAchieve() ? player.preferences->life : player.preferences->daily;
    // Comes before the account keys, so without counters even a set email gives 0.
    if (counters == nullptr) {
        return 0;
    }
    // These two keys have no counter: progress is 1 once the text is set, else 0.
    if (taskKey == PreferencesTaskConst::Landing_account) {
        return IsSet(player.email);
    }
    if (taskKey == PreferencesTaskConst::Binding_phone) {
        return IsSet(player.mobile);
    }
    // A counter not yet recorded reads as 0, and find does not add it.
    auto found = counters->find(taskKey);
    return found == counters->end() ? 0 : found->second;
}

bool TaskVO::IsClaim(const Preferences& preferences) const {
    const auto& claims =
        isAchieve() ? preferences.claim_achievements : preferences.claim_dailytasks;
    if (claims == nullptr) {
        return false;
    }
    auto byKey = claims->find(taskKey);
    // Claims are kept as text per key: value 50 is looked up as "50", so tasks sharing a key are
    // claimed separately.
    return byKey != claims->end() &&
           byKey->second.contains(QuorelCore::TextFormat::Of("{0}", value));
}

std::string TaskVO::GetName() const {
    LogUtil::LogFormat("{0}", taskKey);
    const LanguageVO* row = LanguageVOModel::Instance()->GetVO(std::string_view(taskKey));
    // Without a language row the raw key is shown. Otherwise value fills the text: "Play {0}" with
    // 5 gives "Play 5".
    return row == nullptr ? taskKey : QuorelCore::TextFormat::Of(row->en, value);
}

void TaskVOModel::Validate() const {
    for (const TaskVO& row : GetVOList()) {
        QuorelCore::Data::VOCheck::That(!row.taskKey.empty(), static_cast<std::size_t>(row.index),
                                        TaskVOField::taskKey, "needs its counter's key");
    }
}

QuorelCore::Data::IVOModel* TaskVOModelInstance() {
    return TaskVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::TaskVOModel, ProjectApp::Data::TaskVO)
