/*
 * Reads the cash balance from the cached user info, decides whether another cash reward still fits
 * under the limits, and sends balance changes to the server as requests. A payment passes the
 * limit check, the local reward counts, SavePPSpecCoin and a UI event in that order. The cached
 * balance is not written here, so CurReward keeps its old value until the user info changes. The
 * counts live in PreferencesMgr, where the server's new-day event also resets several daily
 * values.
 */
#include "money/roads/GpCardCtrl.h"

#include <cctype>
#include <string>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/money/MMGpCardConstVOModel.h"
#include "data/tables/money/MMGpCardConstVOStatic.h"
#include "money/model/MMGlobal.h"
#include "money/model/MmGlobalCtrl.h"
#include "native/services/StatisticCtrl.h"
#include "net/protocol/C2S_update_spec_coin.h"
#include "net/protocol/RequestSender.h"
#include "net/protocol/S2C_info.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // std::tolower is undefined for negative arguments, which bytes above 127 give where char
        // is signed, hence the inner cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// The position's elements as text joined by "_" (MMGpCardConst_3_staticValue).
std::string JoinedPosition(const Protocol::ConfPos& position) {
    std::string joined;
    if (!position) {
        return joined;
    }
    for (const auto& element : *position) {
        // The separator depends on text already written, so there is no leading "_"; an empty
        // first element adds none either.
        if (!joined.empty()) {
            joined += '_';
        }
        joined += element.is_string() ? element.get<std::string>()
                                      : QuorelCore::SerializeUtil::Dump(element);
    }
    return joined;
}

}  // namespace

// A missing controller, missing user info and a missing SPEC_COIN all read as 0, so callers cannot
// tell an unknown balance from an empty one.
double GpCardCtrl::CurReward() {
    const MmGlobalCtrl* global = MmGlobalCtrl::instance();
    const Protocol::Basic* basic = global != nullptr ? global->basic() : nullptr;
    return basic != nullptr && basic->SPEC_COIN ? static_cast<double>(basic->SPEC_COIN->PP) : 0.0;
}

bool GpCardCtrl::TodayIsCanFetchReward() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    // Without preferences the count reads as 0, so the day's limit does not stop the reward.
    const int32_t today = prefs != nullptr ? prefs->gpCardTodayRewardCount() : 0;
    return MMGlobal::GiftSwitch() && CurReward() < Data::MMGpCardConstVOStatic::maxReward &&
           today < Data::MMGpCardConstVOStatic::dayLimitRewardCount;
}

bool GpCardCtrl::IsCanRewardCardOfCustomReward(float amount) {
    // The comparison is strict: with a maximum of 100 and a balance of 95, an amount of 4 passes
    // and an amount of 5 is refused.
    return TodayIsCanFetchReward() &&
           CurReward() + static_cast<double>(amount) < Data::MMGpCardConstVOStatic::maxReward;
}

void GpCardCtrl::OnInit() {
    s_instance = this;
}

void GpCardCtrl::OnDispose() {
    // Clearing only its own pointer keeps a late dispose from wiping out a newer instance that has
    // already registered.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void GpCardCtrl::SpecifiedFetchReward(float amount, std::string_view from, bool isFlyPayple) {
    if (!IsCanRewardCardOfCustomReward(amount)) {
        LogUtil::LogWarning(OutOfRewardWarning);
    }
    // The row is looked up before any count changes, so a missing row leaves the counts as they
    // were and sends neither request nor UI event.
    const Data::MMGpCardConstVO* row = Data::MMGpCardConstVOModel::Instance()->GetVO("rewardRange");
    if (row == nullptr) {
        LogUtil::LogError("[update_spec_coin]FetchReward config error");
        return;
    }
    if (amount > 0 && !isFlyPayple) {
        PreferencesMgr& prefs = *PreferencesMgr::Instance();
        // Both counts go up when the payment is requested, not when the server answers.
        prefs.Set(PreferencesField::gpCardTodayRewardCount, prefs.gpCardTodayRewardCount() + 1);
        prefs.Set(PreferencesField::gpCardRewardCount, prefs.gpCardRewardCount() + 1);
        if (StatisticCtrl* statistic = StatisticCtrl::Instance()) {
            statistic->PayPal_reward_success();
        }
    }
    SavePPSpecCoin(amount, *row, "staticValue", from, {});
    if (QuorelCore::UICtrlDispatcher* bus = QuorelCore::UICtrlDispatcher::Instance()) {
        bus->Dispatch(UICtrlMsg::UpdateUI_GiftCardUpdateFetchCount);
    }
}

void GpCardCtrl::SavePPSpecCoin(float change, const QuorelCore::Data::BaseVO& row,
                                std::string_view field, std::string_view from,
                                std::string_view detail) {
    Protocol::C2S_update_spec_coin request;
    request.data.change = change;
    request.data.conf_pos = PreferencesMgr::GetConfigPos(row, field);
    // conf_pos has to be filled before this line, because it supplies the fallback text. The
    // fallback keeps its own letter case; only a given `from` is lower-cased.
    request.data.from = from.empty() ? JoinedPosition(request.data.conf_pos) : Lower(from);
    if (!detail.empty()) {
        request.data.detail = Lower(detail);
    }
    QuorelCore::RequestSender::Send(request);
}

void GpCardCtrl::AddListener() {
    listeners.Add<&GpCardCtrl::OnServerNewDays>(ctrlDispatcher, CtrlMsg::ServerNewDays, this);
}

void GpCardCtrl::OnServerNewDays(const QuorelCore::Payload& /*payload*/) {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    prefs->Set(PreferencesField::maxCountInterstitial, 0);
    prefs->Set(PreferencesField::activeDayCount, 0);
    prefs->Set(PreferencesField::isCurDayAdd, false);
    prefs->Set(PreferencesField::superCount, 0);
    // This sets again the flag cleared just above, so with a threshold of 0 isCurDayAdd ends as
    // true and both day totals grow by one, for example from 4 to 5.
    if (Data::AppCommonVOStatic::ActiveCount == 0) {
        prefs->Set(PreferencesField::isCurDayAdd, true);
        prefs->Set(PreferencesField::activeDay, prefs->activeDay() + 1);
        prefs->Set(PreferencesField::activeCoinDay, prefs->activeCoinDay() + 1);
    }
    // The save is requested once, after the last change, so it covers them all.
    prefs->ImmediateSendSave();
}

}  // namespace ProjectApp
