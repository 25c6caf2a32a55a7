#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "util/json/JsonFwd.h"

namespace DevServer {

// The server's own limits on paying cash, on top of the cell check of BalanceRules: the player's
// gift switch, the balance at which cash stops (MMGpCardConst "maxReward") and the cash rewards
// a server day allows (MMGpCardConst "dayLimitRewardCount"). Positive cash is paid only from a
// reward table's "rewardRange" (a draw) or from the fixed cash cell, the "staticValue" of the
// MMGpCardConst row "rewardRange"; both count toward the day's rewards and stop at its limit.
// A draw must name the table and row in force for the player: MMPaypal while the timed cash mode
// runs (the preferences' isOpenThisModel 1 and newTime below MMPaypalConst "ActiveTime" days),
// else MMGpCard1 above MMGpCardConst "ppkConfigValue" and MMGpCard2 at or below it; the row is the
// first whose `level` is at or above the balance, or, below AppCommon "gpGetFreeRewardByMax",
// any row from 1 up to it (declined offers step down the table, never to row 0).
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
                      int64_t paidToday,
                      const QuorelCore::Json& preferences = QuorelCore::Json::object()) const;
    // The name of the reward table in force.
    std::string TableInForce(const QuorelCore::Json& preferences, double balance) const;

    double MaxReward() const { return maxReward_; }
    int64_t DayLimit() const { return dayLimit_; }

  private:
    // Empty when the draw's position names a row in force.
    std::string RowInForceFault(const QuorelCore::Json& position,
                                const QuorelCore::Json& preferences, double balance) const;

    double maxReward_ = 0;
    double ppkConfigValue_ = 0;
    double freeRewardByMax_ = 0;
    int64_t activeSeconds_ = 0;
    // Each draw table's row levels in file order.
    std::map<std::string, std::vector<float>> levels_;
    int64_t dayLimit_ = 0;
    // The row index of the fixed cash cell; -1 when the table has none.
    int64_t fixedCashRow_ = -1;
};

}  // namespace DevServer
