/*
 * Serves the next reward row and saves the moved cursor in the same call; the overload taking an
 * id leaves the cursor alone. The flag is read afresh on each lookup, so a saved id can meet the
 * other table after it changes.
 */
#include "puzzle/rewards/SuperEliminationModel.h"

#include "data/state/PreferencesMgr.h"
#include "data/tables/rewards/SuperRewardVariants.h"

namespace ProjectApp {

const Data::BaseSuperRewardVO* SuperEliminationModel::GetSuperRewardVO() {
    PreferencesMgr& prefs = *PreferencesMgr::Instance();
    const Data::SuperRewardStep step =
        Data::SuperRewardVariants::Next(prefs.configFlag(), prefs.curSuperRewardId());
    prefs.Set(PreferencesField::curSuperRewardId, step.nextId);
    return step.row;
}

const Data::BaseSuperRewardVO* SuperEliminationModel::GetSuperRewardVO(int32_t id) {
    return Data::SuperRewardVariants::GetVO(PreferencesMgr::Instance()->configFlag(), id);
}

void SuperEliminationModel::ResetSuperRewardId() {
    PreferencesMgr::Instance()->Set(PreferencesField::curSuperRewardId, 1);
}

}  // namespace ProjectApp
