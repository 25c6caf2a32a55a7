/*
 * Tells what the current sign-in day offers and records its claim. The saved day counts from 1
 * and, less 1, indexes both the reward rows chosen by the gift switch and the saved list of
 * finished days. UpdateState marks a day and moves to the next, and CheckSignFinishAll can start
 * the round again. The list has to be filled by InitSignDates or CompleteSignDates before a claim
 * can be recorded.
 */
#include "activities/signin/SignInModel.h"

#include "data/player/PreferencesField.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/activity/NewSignsVariants.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "native/common/CommonGlobal.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

// A missing global object counts as switched off, which selects the second set of rows.
bool GiftSwitch() {
    CommonGlobal* global = CommonGlobal::Instance();
    return global != nullptr && global->GiftSwitch();
}

}  // namespace

PreferencesMgr* SignInModel::Prefs() {
    return PreferencesMgr::Instance();
}

std::vector<const Data::NewSignsVO*> SignInModel::GetVoList() const {
    const bool first = GiftSwitch();
    std::vector<const Data::NewSignsVO*> rows = Data::NewSignsVariants::Rows(first);
    // A short table is only logged and still returned, so callers must check their index against
    // its size.
    if (rows.size() < static_cast<std::size_t>(Days)) {
        LogUtil::LogWarningFormat(
            "[SignInModel]{0} has {1} rows, {2} needed: a day without a row "
            "pays nothing",
            first ? "NewSigns1" : "NewSigns2", rows.size(), Days);
    }
    return rows;
}

const Data::NewSignsVO* SignInModel::GetCurVo() const {
    const PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return nullptr;
    }
    // Day 1 reads row 0. A saved day of 0 gives -1, and a day past the last row is also out of
    // range; both return null, which the callers treat as no video, no interstitial and no reward.
    const int32_t index = prefs->curSignDay() - 1;
    const std::vector<const Data::NewSignsVO*> rows = GetVoList();
    if (index < 0 || index >= static_cast<int32_t>(rows.size())) {
        return nullptr;
    }
    return rows[static_cast<std::size_t>(index)];
}

bool SignInModel::IshasVideo() const {
    const Data::NewSignsVO* row = GetCurVo();
    return row != nullptr && row->video == 1;
}

bool SignInModel::IshasInterstitial() const {
    const Data::NewSignsVO* row = GetCurVo();
    return row != nullptr && row->interstitial == 1;
}

// Takes a position counted from 0, unlike the saved day. A position without a record reads as not
// finished.
int32_t SignInModel::GetState(int32_t index) const {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr || index < 0) {
        return 0;
    }
    const auto& list = prefs->Get(PreferencesField::finishSignsList);
    if (!list || index >= static_cast<int32_t>(list->size())) {
        return 0;
    }
    return (*list)[static_cast<std::size_t>(index)].isFinish ? 1 : 0;
}

// The type comes first and is converted to float to fit the pair; without a row both values are 0.
std::pair<float, float> SignInModel::GetRewardTypeAndValue() const {
    const Data::NewSignsVO* row = GetCurVo();
    if (row == nullptr) {
        return {0.0f, 0.0f};
    }
    return {static_cast<float>(row->rewardType), row->reward};
}

void SignInModel::UpdateState() {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return;
    }
    const int32_t index = prefs->curSignDay() - 1;
    const auto& list = prefs->Get(PreferencesField::finishSignsList);
    // Checked before anything is written, so the flag, the record and the day change together or
    // not at all.
    if (!list || index < 0 || index >= static_cast<int32_t>(list->size())) {
        LogUtil::LogWarningFormat("[SignInModel]Day {0} has no record: the claim is not recorded",
                                  prefs->curSignDay());
        return;
    }
    // This flag is set but not tested here, so callers must prevent a second claim; another call
    // would mark the following day.
    prefs->Set(PreferencesField::isFinishSignCurDay, true);
    (*list)[static_cast<std::size_t>(index)].isFinish = true;
    // On day 3, element 2 is marked and day 4 is stored.
    prefs->Set(PreferencesField::curSignDay, prefs->curSignDay() + 1);
    prefs->ImmediateSendSave();
    prefs->Save(PreferencesField::finishSignsList);
}

void SignInModel::InitSignDates() {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return;
    }
    // Only an empty list is filled here; a partly filled one is left to CompleteSignDates.
    if (prefs->Get(PreferencesField::finishSignsList)->empty()) {
        CompleteSignDates();
    }
}

void SignInModel::CompleteSignDates() {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return;
    }
    const auto& list = prefs->Get(PreferencesField::finishSignsList);
    if (list->size() >= static_cast<std::size_t>(Days)) {
        return;
    }
    // Existing entries keep their marks and new ones are appended. The number comes from the
    // current size, so an empty list starts at day 1 and a list of three continues with day 4.
    while (list->size() < static_cast<std::size_t>(Days)) {
        Data::FinishSigns sign;
        sign.day = static_cast<int32_t>(list->size()) + 1;
        sign.isFinish = false;
        list->push_back(sign);
    }
    prefs->Save(PreferencesField::finishSignsList);
}

void SignInModel::CheckSignFinishAll() {
    PreferencesMgr* prefs = Prefs();
    if (prefs == nullptr) {
        return;
    }
    const auto& list = prefs->Get(PreferencesField::finishSignsList);
    // One unfinished day ends the check. An empty list passes it and goes on to the setting below.
    for (const Data::FinishSigns& sign : *list) {
        if (!sign.isFinish) {
            return;
        }
    }
    if (Data::AppCommonVOStatic::IsNeedSignAgain != 1) {
        return;
    }
    // The list stays empty after this, so it must be filled again before the next claim of day 1.
    list->clear();
    prefs->Save(PreferencesField::finishSignsList);
    prefs->Set(PreferencesField::curSignDay, 1);
    prefs->ImmediateSendSave();
}

}  // namespace ProjectApp
