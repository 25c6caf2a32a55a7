#pragma once

#include <cstdint>

#include "core/module/BaseModel.h"

namespace ProjectApp {

// The exit popup's sums: the player's coins as dollars and the share of the cash-out goal.
class ExitToRetainModel : public QuorelCore::BaseModel {
  public:
    // The dollars that fill the bar.
    static constexpr double GoalDollars = 5.0;

    // Coins at 5,600 to the dollar over the currency's rate, to whole cents (halves to even).
    double CoinToDollar(double coins) const;
    // 0 to 100: the goal's share the dollars fill, to the nearest whole (halves to even).
    int32_t CalcDollarPercent(double dollars) const;

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
