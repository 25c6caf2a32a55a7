/*
 * Reads the current level goal and the day tasks out of the preferences and the reward tables and
 * pays a goal's cash. The stored goal index selects the table row, and the goal checks build on
 * that lookup, so moving the index changes their answers together. Paying a goal asks for the
 * money first, then updates the stored total and index.
 */
#include "puzzle/rewards/LongTermRewardModel.h"

#include <algorithm>
#include <cstddef>

#include "data/state/PreferencesMgr.h"
#include "data/tables/rewards/BaseDayRewardVO.h"
#include "data/tables/rewards/LongDayRewardVariants.h"
#include "data/tables/rewards/LongTermRewardVOModel.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "util/text/StrExt.h"

namespace ProjectApp {

bool LongTermRewardModel::CheckDayTaskFnish() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs->GetPreferences() == nullptr) {
        return true;
    }
    const auto& list = prefs->Get(PreferencesField::dayTaskDateList);
    // A null list counts as finished, and so does an empty one, because all_of is true when there
    // is nothing to test.
    return list == nullptr || std::all_of(list->begin(), list->end(),
                                          [](const auto& task) { return task.finishState == 1; });
}

const Data::LongTermRewardVO* LongTermRewardModel::GetCurLongTermRewardVO() {
    const auto& rows = Data::LongTermRewardVOModel::Instance()->GetVOList();
    const int32_t index = PreferencesMgr::Instance()->longTermGpCardCurrentIndex();
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    // With 3 rows, indexes 0 to 2 give a row, and index 3, reached after the last payment, gives
    // null.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(index)];
}

bool LongTermRewardModel::CheckHaveRewardToCollect() {
    if (!BoardRewardGate::IsGiftSwitchOn()) {
        return false;
    }
    const Data::LongTermRewardVO* goal = GetCurLongTermRewardVO();
    return goal != nullptr && PreferencesMgr::Instance()->level() >= goal->level_complete;
}

bool LongTermRewardModel::InProgress() {
    return GetCurLongTermRewardVO() != nullptr;
}

bool LongTermRewardModel::CheckRewardFinish() {
    const int32_t rows = Data::LongTermRewardVOModel::Instance()->GetCount();
    if (rows == 0) {
        return true;
    }
    // With 3 rows, stored values up to 3 return false here; from 4 on, the collect check decides.
    if (PreferencesMgr::Instance()->popLongTermRewardIndex() < rows + 1) {
        return false;
    }
    return !CheckHaveRewardToCollect();
}

std::string LongTermRewardModel::GetCurCompleteScore() {
    const Data::LongTermRewardVO* goal = GetCurLongTermRewardVO();
    return goal != nullptr ? QuorelCore::StrExt::Format("{0}", goal->level_complete)
                           : std::string();
}

void LongTermRewardModel::FetchGpCardReward() {
    const Data::LongTermRewardVO* goal = GetCurLongTermRewardVO();
    if (goal == nullptr) {
        return;
    }
    const float reward = goal->reward;
    FetchGpCardReward(reward);
    PreferencesMgr& prefs = *PreferencesMgr::Instance();
    prefs.Set(PreferencesField::longTermGpCardCurrentReward,
              prefs.longTermGpCardCurrentReward() + reward);
    // Moving the index is what retires the goal: from here on GetCurLongTermRewardVO gives the
    // next row, so this must stay behind the reads of the old one.
    prefs.Set(PreferencesField::longTermGpCardCurrentIndex, prefs.longTermGpCardCurrentIndex() + 1);
}

void LongTermRewardModel::FetchGpCardReward(float amount) {
    WorldMoneyGate::PayCashReward(amount);
}

bool LongTermRewardModel::CheckAllDayTaskToHaveReward() {
    if (CheckHaveRewardToCollect()) {
        return true;
    }
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs->GetPreferences() == nullptr) {
        return false;
    }
    const auto& list = prefs->Get(PreferencesField::dayTaskDateList);
    if (list == nullptr) {
        return false;
    }
    const bool giftSwitch = BoardRewardGate::IsGiftSwitchOn();
    return std::any_of(list->begin(), list->end(), [giftSwitch](const auto& task) {
        // A finished, uncollected cash task counts only with the gift switch on; a task of another
        // kind counts either way.
        return task.finishState == 1 && task.getreward != 1 &&
               (giftSwitch || task.daytaskRewardType != Data::BaseDayRewardVO::RewardCash);
    });
}

std::vector<const Data::BaseDayRewardVO*> LongTermRewardModel::GetVoList() {
    return Data::LongDayRewardVariants::Rows(PreferencesMgr::Instance()->configFlag());
}

const Data::BaseDayRewardVO* LongTermRewardModel::GetVo(int index) {
    const std::vector<const Data::BaseDayRewardVO*> rows = GetVoList();
    // The vector is a local list of pointers. The row pointer itself is returned, never an address
    // inside the vector.
    return index >= 0 && static_cast<std::size_t>(index) < rows.size()
               ? rows[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace ProjectApp
