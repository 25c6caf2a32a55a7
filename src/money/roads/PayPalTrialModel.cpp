/*
 * Holds the trial's limits beside the player's progress and derives from both whether the trial is
 * open and may be shown for redeeming. On Game_Start the handler takes the trial's settings from
 * the login data, and ApplyConf copies them into the model, turning two of the hour values into
 * seconds. The checks compare those fields with the friend list, the online time and the server
 * clock on each call, so no result is cached.
 */
#include "money/roads/PayPalTrialModel.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/Conf.h"
#include "net/session/LoginModel.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

int32_t PayPalTrialModel::CurrentCoolingCount() const {
    // Gives 1 once the stamp is reached: a stamp of 1000 gives 0 at time 990 and 1 at time 1000.
    // Without a clock the time reads as 0, so a positive stamp still counts as cooling.
    return PayPalCoolingTimeStamp - ServerNow() <= 0 ? 1 : 0;
}

int32_t PayPalTrialModel::CurrentFriendsCount() const {
    return FriendInfos ? static_cast<int32_t>(FriendInfos->size()) : 0;
}

bool PayPalTrialModel::hasReachMinAdCoolingTime() const {
    // Compares the online time still missing with the threshold. With 7200 seconds required and a
    // threshold of 3600, 3600 seconds played gives true and 3000 gives false, as 4200 are missing.
    return AdCanReduceTimeThreshold >= RequireOnlineTime - PlayerValidOnlineTime;
}

bool PayPalTrialModel::IsPayPalTrialFuctionOpen() const {
    const CommonGlobal* global = CommonGlobal::Instance();
    // An amount of 0 closes the trial, as does a missing CommonGlobal.
    return !IsPayPalTrialRedeemed && global != nullptr && global->GiftSwitch() &&
           PayPalTrialUSD > 0;
}

bool PayPalTrialModel::CanPayPalTrialShowInRedeemUI() const {
    return !IsPayPalTrialRedeemed && IsPayPalTrialFuctionOpen() && CurrentCoolingCount() > 0 &&
           CurrentFriendsCount() >= RequireFriendsCount;
}

void PayPalTrialModel::ApplyConf(const Protocol::PayPalTrialConf& conf) {
    AdCoolingSeconds = conf.ads_cooldown_time;
    AdDailyLimitCount = conf.ads_daily_limit;
    PayPalTrialUSD = conf.first_redeem_usd;
    // Kept in the conf's own unit, unlike the two values converted below.
    AdReduceHour = conf.ads_reduce_time;
    RequireFriendsCount = conf.require_friends_count;
    RequireOnlineTime = HoursToSeconds(conf.require_online_time);
    AdCanReduceTimeThreshold = HoursToSeconds(conf.ads_cooling_time_threshold);
}

int32_t PayPalTrialModel::HoursToSeconds(float hours) {
    const float seconds = hours * 60.0f * 60.0f;
    // A server value past what the counters hold is taken as their limit rather than overflowing.
    if (std::isnan(seconds)) {
        return 0;
    }
    // The largest int32_t becomes 2147483648 as a float, one more than fits, so the test needs >=
    // to keep that value from the cast.
    if (seconds >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (seconds <= static_cast<float>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    // The cast drops any fraction of a second; 1.5 hours gives 5400.
    return static_cast<int32_t>(seconds);
}

int64_t PayPalTrialModel::ServerNow() {
    const QuorelCore::DateTimeMgr* clock = QuorelCore::DateTimeMgr::Instance();
    return clock != nullptr ? clock->GetServerCurrTimestamp() : 0;
}

void PayPalTrialModel::AddListener() {
    listeners.Add<&PayPalTrialModel::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
}

void PayPalTrialModel::OnGameStart(const QuorelCore::Payload& /*arg*/) {
    const auto* login = moduleMgr != nullptr
                            ? dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"))
                            : nullptr;
    // A missing module manager, a missing model and one of another type all end as null here.
    // Returning early leaves the model's current limits unchanged.
    if (login == nullptr || !login->loginData || !login->loginData->conf ||
        !login->loginData->conf->paypal_trial) {
        return;
    }
    const Protocol::PayPalTrialConf& conf = *login->loginData->conf->paypal_trial;
    LogUtil::Log("[" + std::string(TypeName) +
                 "] OnGameStart() conf:" + QuorelCore::SerializeUtil::ToJson(conf));
    ApplyConf(conf);
}

}  // namespace ProjectApp
