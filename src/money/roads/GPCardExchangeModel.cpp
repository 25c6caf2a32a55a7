/*
 * Keeps the next row id, today's count and the collected total in the player's preferences, and
 * decides from them whether another card may be offered. Values are read and written through
 * PreferencesMgr on each call, so the model holds no copy of its own. CanAddGooglePlayCard is the
 * gate, the Add methods record a gain, and the new-day listener clears the count. The Add methods
 * do not ask the gate, so callers have to.
 */
#include "money/roads/GPCardExchangeModel.h"

#include <string>

#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/app/DormantSwitches.h"
#include "data/tables/money/GPCardVOModel.h"
#include "native/common/CommonGlobal.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {
namespace {

// May be null: the getters then return their defaults, and the setters drop the value without a
// message.
PreferencesMgr* Prefs() {
    return PreferencesMgr::Instance();
}

size_t CardRows() {
    const Data::GPCardVOModel* table = Data::GPCardVOModel::Instance();
    // A missing table counts as zero rows, so the gate refuses the starting id of 1.
    return table != nullptr ? table->GetVOList().size() : 0;
}

}  // namespace

int32_t GPCardExchangeModel::GooglePlayCardID() const {
    const PreferencesMgr* prefs = Prefs();
    const int32_t id = prefs != nullptr ? prefs->googlePlayCardID() : 0;
    // Missing preferences give 1 as well. The first AddGooglePlayCard therefore stores 2.
    return id == 0 ? 1 : id;
}

void GPCardExchangeModel::SetGooglePlayCardID(int32_t id) {
    if (PreferencesMgr* prefs = Prefs()) {
        prefs->Set(PreferencesField::googlePlayCardID, id);
    }
}

int32_t GPCardExchangeModel::TodayAddGPCardCount() const {
    const PreferencesMgr* prefs = Prefs();
    return prefs != nullptr ? prefs->todayGooglePlayCardRewardCount() : 0;
}

void GPCardExchangeModel::SetTodayAddGPCardCount(int32_t count) {
    if (PreferencesMgr* prefs = Prefs()) {
        prefs->Set(PreferencesField::todayGooglePlayCardRewardCount, count);
    }
}

float GPCardExchangeModel::TotalGooglePlayCard() const {
    const PreferencesMgr* prefs = Prefs();
    return prefs != nullptr ? prefs->totalGooglePlayCardReward() : 0.0f;
}

void GPCardExchangeModel::SetTotalGooglePlayCard(float total) {
    if (PreferencesMgr* prefs = Prefs()) {
        prefs->Set(PreferencesField::totalGooglePlayCardReward, total);
    }
}

bool GPCardExchangeModel::IsGooglePlayCardVisable() const {
    const CommonGlobal* global = CommonGlobal::Instance();
    return global != nullptr && global->GiftSwitch() && DormantSwitches::GooglePlayCardUI;
}

bool GPCardExchangeModel::CanAddGooglePlayCard() const {
    if (!IsGooglePlayCardVisable()) {
        return false;
    }
    const int32_t id = GooglePlayCardID();
    // The id has to stay below the row count: with 10 rows, 9 passes and 10 is refused. The cast
    // keeps the comparison signed.
    if (id >= static_cast<int32_t>(CardRows())) {
        LogUtil::Log("[GPCardCongratulationUICtrl] CanAddGooglePlayCard  GooglePlayCardID:" +
                     std::to_string(id) + ", reach max return false");
        return false;
    }
    const int32_t count = TodayAddGPCardCount();
    // The comparison is strict: a maximum of 3 would let through counts 0, 1 and 2.
    if (count < Data::AppCommonVOStatic::gpCardRewardDailyMaxCount) {
        return true;
    }
    LogUtil::Log("[GPCardCongratulationUICtrl] CanAddGooglePlayCard  TodayAddGPCardCount:" +
                 std::to_string(count) + ", reach max return false");
    return false;
}

void GPCardExchangeModel::AddGooglePlayCard(float value) {
    // For example, a value of 0.5 takes total 1.5, id 1 and count 0 to total 2.0, id 2 and count
    // 1.
    SetTotalGooglePlayCard(TotalGooglePlayCard() + value);
    SetGooglePlayCardID(GooglePlayCardID() + 1);
    SetTodayAddGPCardCount(TodayAddGPCardCount() + 1);
}

void GPCardExchangeModel::AddGooglePlayCardFromOtherModule(float value) {
    SetTotalGooglePlayCard(TotalGooglePlayCard() + value);
    // Gains from other modules use up the same daily limit as cards of the table.
    SetTodayAddGPCardCount(TodayAddGPCardCount() + 1);
}

void GPCardExchangeModel::OnNewDay(const QuorelCore::Payload& /*payload*/) {
    // The total and the row id carry over to the new day.
    SetTodayAddGPCardCount(0);
}

void GPCardExchangeModel::AddListener() {
    // The reset depends on this message; the model compares no dates itself.
    listeners.Add<&GPCardExchangeModel::OnNewDay>(ctrlDispatcher, CtrlMsg::ServerNewDays, this);
}

}  // namespace ProjectApp
