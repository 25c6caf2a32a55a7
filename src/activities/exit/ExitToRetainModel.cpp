/*
 * Converts coins to dollars and dollars to a bar percentage for the exit popup.
 */
#include "activities/exit/ExitToRetainModel.h"

#include <cmath>

#include "money/model/MMCtrl.h"
#include "native/common/CommonGlobal.h"

namespace ProjectApp {

double ExitToRetainModel::CoinToDollar(double coins) const {
    return MMCtrl::CoinsToDollars(coins, CommonGlobal::Instance()->UseRate());
}

int32_t ExitToRetainModel::CalcDollarPercent(double dollars) const {
    if (dollars >= GoalDollars) {
        return 100;
    }
    if (dollars <= 0) {
        return 0;
    }
    // Rounding can reach 100 just short of the goal: 4.98 / 5 * 100 = 99.6 gives 100, while 1.25
    // gives 25.
    return static_cast<int32_t>(std::nearbyint(dollars / GoalDollars * 100.0));
}

}  // namespace ProjectApp
