#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "util/json/JsonFwd.h"

namespace DevServer {

// The server's own limits on paying cash, on top of the cell check of BalanceRules: the player's
// gift switch, the balance at which cash stops (MMGpCardConst "maxReward") and the cash rewards
// a server day allows (MMGpCardConst "dayLimitRewardCount"). Positive cash is paid only from a
// reward table's "rewardRange" (a draw) or from the fixed cash cell, the "staticValue" of the
// MMGpCardConst row "rewardRange"; both count toward the day's rewards.
class CashRules {
  public:
    static constexpr const char* ConstTable = "MMGpCardConst";
    static constexpr const char* FixedCashKey = "rewardRange";

    enum class Source { Draw, FixedCash, Other };

    explicit CashRules(const QuorelCore::Json& tables);

    // What the position [table, row, column] names.
    Source SourceOf(const QuorelCore::Json& position) const;
    // Empty when a positive cash change may be paid, else why not. `basic` is the player's
    // record, `paidToday` the counted cash rewards of this server day.
    std::string Check(const QuorelCore::Json& basic, const QuorelCore::Json& position,
                      int64_t paidToday) const;

    double MaxReward() const { return maxReward_; }
    int64_t DayLimit() const { return dayLimit_; }

  private:
    double maxReward_ = 0;
    int64_t dayLimit_ = 0;
    // The row index of the fixed cash cell; -1 when the table has none.
    int64_t fixedCashRow_ = -1;
};

}  // namespace DevServer
