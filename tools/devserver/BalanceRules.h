#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/CellCatalogue.h"
#include "util/json/JsonFwd.h"

namespace DevServer {

// The server's check of a balance change against its own copy of the design
// tables. A position [VOName, row index, column] names one cell, which must be
// a reward cell for a gain and a price cell for a spend (CellCatalogue): a
// number v allows |change| = v; a range [lo, hi] allows lo <= |change| <= hi,
// both ends included; a min/max column pair (minCoins, maxCoins) is the range
// of its row. In a banded table the previous row's range is allowed too, as
// its rows are reported after the band was raised. Without a position the
// change must be a gain that fits a reward cell of some row of the table
// `from` names. No multiple of a cell is allowed.
class BalanceRules {
  public:
    // Table name to its JSON array of rows.
    explicit BalanceRules(QuorelCore::Json tables,
                          std::set<std::string> bandedTables = DefaultBandedTables(),
                          CellCatalogue cells = CellCatalogue::Default());

    static std::set<std::string> DefaultBandedTables();

    // Empty when the change fits, else why it does not.
    std::string Check(const QuorelCore::Json& position, const std::string& from,
                      double change) const;
    // The rows of `table` with a reward cell that allows `amount`, in file order.
    std::vector<int64_t> RewardRowsFitting(const std::string& table, double amount) const;
    // The number in the named cell (a cap); for a list, the entry at `dayIndex`
    // (the last one past its end). None, with `fault`, when there is none.
    std::optional<double> Number(const QuorelCore::Json& position, int dayIndex,
                                 std::string& fault) const;

    // --- Daily caps: cells whose payments a server day allows only so many times ---
    // The sign-in (NewSigns1 and NewSigns2 together) pays one day's claim a day; the lucky spin's
    // coins (OtherRewardConst "bigRewardRange" and "spinRewardRange" together) at most 5 + 86400 /
    // spinRewardRefreshTime + spinVideoRewardMaxCount times (MMSpinConst); a daily task's reward
    // cell (CoinTask1, CoinTask2) twice its row's `total`; the special chests' coins
    // ("specialChestRange") SpecialChestPaymentsPerDay times; the day tasks of the long-term reward
    // (LongDayReward1, LongDayReward2) once per coin row. By sum: the random chests' coins are paid
    // while the day's sum is below the first row's `coinLimit`, and the gold blocks' while it is
    // below AppCommon "GoldBlockLimit" plus one board of gold blocks.
    struct DailyCap {
        std::string group;
        int64_t limit = 0;
        // The limit is on the day's sum of the payments, not on their number.
        bool bySum = false;
    };
    // `from` names the table of a report without a position.
    std::optional<DailyCap> DailyCapOf(const QuorelCore::Json& position,
                                       const std::string& from = "") const;
    // Why a coin range of OtherRewardConst was replaced by its built-in value; one line each.
    const std::vector<std::string>& Warnings() const { return warnings_; }
    // The special chests' coins a day: the free chest full at the day's start and once per
    // refresh, the video openings held at the start and one per refresh.
    int64_t SpecialChestPaymentsPerDay() const;

  private:
    // The staticValue of the row of `table` whose staticKey is `key`, or `fallback`.
    double Constant(const std::string& table, const std::string& key, double fallback) const;
    // Whether `position` names the staticValue of the row of `table` whose staticKey is `key`.
    bool NamesConstant(const QuorelCore::Json& position, const std::string& table,
                       const std::string& key) const;

    const QuorelCore::Json* Cell(const QuorelCore::Json& position, std::string& table, int64_t& row,
                                 std::string& column, std::string& fault) const;
    bool Fits(const QuorelCore::Json& rowObject, const std::string& column, double amount) const;
    std::optional<DailyCap> TableCap(const std::string& table) const;

    // Coin ranges whose low end is not below the high end take their built-in value.
    void MendCoinRanges();
    int64_t SpinConst(const std::string& key, int64_t fallback) const;

    QuorelCore::Json tables_;
    std::set<std::string> banded_;
    CellCatalogue cells_;
    std::vector<std::string> warnings_;
};

}  // namespace DevServer
