/*
 * Builds the chest rules by starting from the struct's built-in values and overwriting only those
 * for which the table holds a usable one. Each value is judged separately, so one bad entry costs
 * a warning and leaves the others in force.
 */
#include "activities/offers/SpecialChestRules.h"

#include <string_view>
#include <vector>

#include "data/tables/SpecialOfferBoxVOStatic.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {
namespace {

using Static = Data::SpecialOfferBoxVOStatic;

// into must already hold the fallback, which is kept and logged when value is 0 or less: 0 for a
// 600 second default leaves 600.
void Positive(std::string_view name, int32_t value, int32_t& into) {
    if (value > 0) {
        into = value;
        return;
    }
    LogUtil::LogWarningFormat("[SpecialChestUICtrl]{0} {1} is not positive; {2} is used", name,
                              value, into);
}

void CoinRange(std::string_view name, const std::vector<int32_t>& range, int32_t& lo, int32_t& hi) {
    // The upper end is exclusive, so equal ends would leave nothing to draw: {100, 500} passes,
    // {100, 100} does not. The size is tested first, and further entries are ignored.
    if (range.size() >= 2 && range[0] >= 0 && range[0] < range[1]) {
        lo = range[0];
        hi = range[1];
        return;
    }
    LogUtil::LogWarningFormat("[SpecialChestUICtrl]{0} is no range of coins; [{1}, {2}) is used",
                              name, lo, hi);
}

}  // namespace

SpecialChestRules SpecialChestRules::FromTable() {
    SpecialChestRules rules;
    Positive("FreeRewardRefreshTime", Static::FreeRewardRefreshTime, rules.freeRefreshTime);
    Positive("VideoRewardRefreshTime", Static::VideoRewardRefreshTime, rules.videoRefreshTime);
    // Zero is allowed here, unlike for the refresh times.
    if (Static::VideoRewardMaxCount >= 0) {
        rules.videoMaxCount = Static::VideoRewardMaxCount;
    } else {
        LogUtil::LogWarningFormat(
            "[SpecialChestUICtrl]VideoRewardMaxCount {0} is negative; {1} "
            "is used",
            Static::VideoRewardMaxCount, rules.videoMaxCount);
    }
    CoinRange("FreeReward", Static::FreeReward, rules.freeRewardMin, rules.freeRewardMax);
    CoinRange("VideoCoinReward", Static::VideoCoinReward, rules.videoCoinMin, rules.videoCoinMax);
    const std::vector<float>& cash = Static::VideoPpkReward;
    // Equal ends are fine for cash, so {5, 5} is a fixed amount, but the minimum must be above 0.
    if (cash.size() >= 2 && cash[0] > 0 && cash[0] <= cash[1]) {
        rules.videoPpkMin = cash[0];
        rules.videoPpkMax = cash[1];
    } else {
        LogUtil::LogWarning(
            "[SpecialChestUICtrl]VideoPpkReward is no range of cash; [3, 10] is "
            "used");
    }
    // Both ends count as valid chances; a NaN fails the comparisons and so leaves the default in
    // place.
    if (Static::VideoRewardProbability >= 0.0f && Static::VideoRewardProbability <= 1.0f) {
        rules.videoProbability = Static::VideoRewardProbability;
    } else {
        LogUtil::LogWarningFormat(
            "[SpecialChestUICtrl]VideoRewardProbability {0} is outside "
            "[0, 1]; 0.8 is used",
            Static::VideoRewardProbability);
    }
    return rules;
}

}  // namespace ProjectApp
