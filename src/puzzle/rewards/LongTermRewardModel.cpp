#include "puzzle/rewards/LongTermRewardModel.h"

#include <algorithm>

#include "data/state/PreferencesMgr.h"

namespace ProjectApp {

bool LongTermRewardModel::CheckDayTaskFnish() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs->GetPreferences() == nullptr) {
        return true;
    }
    const auto& list = prefs->Get(PreferencesField::dayTaskDateList);
    return list == nullptr || std::all_of(list->begin(), list->end(),
                                          [](const auto& task) { return task.finishState == 1; });
}

}  // namespace ProjectApp
