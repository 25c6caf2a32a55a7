/*
 * Holds the list of table cells that may justify a balance change and answers lookups against it.
 * Default fills the list through Add, grouping entries by table name; KindOf and RewardColumns
 * then scan one table's entries and use Applies to match those tied to a row key. A table or
 * column that was not added yields no kind and no reward columns.
 */
#include "devserver/CellCatalogue.h"

namespace DevServer {

using QuorelCore::Json;

CellCatalogue CellCatalogue::Default() {
    CellCatalogue cells;
    // Lists the column for a pair of tables that differ in their last digit: "CoinTask" gives
    // CoinTask1 and CoinTask2.
    const auto both = [&](const std::string& table, const std::string& column) {
        cells.Add(table + "1", column, Kind::Reward);
        cells.Add(table + "2", column, Kind::Reward);
    };
    // Coins: the level chest, the big-clear chest, the random chest, the day tasks of the
    // long-term reward, the sign-in days and the daily tasks.
    both("PassNewCoin", "reward");
    both("SuperNew", "coin");
    both("RandomChest", "minCoins");
    both("RandomChest", "maxCoins");
    both("LongDayReward", "dayreward");
    both("NewSigns", "reward");
    both("CoinTask", "reward");
    // These rows share one value column with other constants, so each is listed by its key; an
    // entry without a key would make every row of the table a reward.
    for (const char* key : {"bigRewardRange", "spinRewardRange", "specialChestRange"}) {
        cells.Add("OtherRewardConst", "staticValue", Kind::Reward, key);
    }
    cells.Add("AppCommon", "staticValue", Kind::Reward, "GoldBlockReward");
    // Cash: the draws of the three reward tables, the fixed cash cell and the level goals.
    for (const char* table : {"MMGpCard1", "MMGpCard2", "MMPaypal"}) {
        cells.Add(table, "rewardRange", Kind::Reward);
    }
    // The cell that CashRules classes as FixedCash; the key here must stay equal to
    // CashRules::FixedCashKey.
    cells.Add("MMGpCardConst", "staticValue", Kind::Reward, "rewardRange");
    cells.Add("LongTermReward", "reward", Kind::Reward);
    // Prices: the prop bought in a level and the prop shop's goods.
    cells.Add("AppCommon", "staticValue", Kind::Price, "PropConsumeCredit");
    // No row key is given, so the price applies to every row of the shop table.
    cells.Add("PropRedeem", "Coins", Kind::Price);
    return cells;
}

void CellCatalogue::Add(const std::string& table, const std::string& column, Kind kind,
                        const std::string& rowKey) {
    // Appends without looking for duplicates, so the order of the calls decides which entry KindOf
    // meets first.
    entries_[table].push_back(Entry{column, kind, rowKey});
}

bool CellCatalogue::Applies(const Entry& entry, const Json& row) {
    // An entry without a row key matches before the row is looked at, so it applies even when the
    // row is not an object.
    if (entry.rowKey.empty()) {
        return true;
    }
    if (!row.is_object()) {
        return false;
    }
    // A row may carry its key under either name; a value that is not a string is passed over and
    // the other name is still tried.
    for (const char* keyColumn : {"staticKey", "key"}) {
        const auto key = row.find(keyColumn);
        if (key != row.end() && key->is_string() && key->get<std::string>() == entry.rowKey) {
            return true;
        }
    }
    return false;
}

std::optional<CellCatalogue::Kind> CellCatalogue::KindOf(const std::string& table,
                                                         const std::string& column,
                                                         const Json& row) const {
    const auto found = entries_.find(table);
    if (found == entries_.end()) {
        return std::nullopt;
    }
    // The first matching entry wins. AppCommon's staticValue is listed twice, and the row decides:
    // GoldBlockReward gives Reward, PropConsumeCredit gives Price, and any other key gives none.
    for (const Entry& entry : found->second) {
        if (entry.column == column && Applies(entry, row)) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

std::vector<std::string> CellCatalogue::RewardColumns(const std::string& table,
                                                      const Json& row) const {
    std::vector<std::string> columns;
    const auto found = entries_.find(table);
    if (found == entries_.end()) {
        return columns;
    }
    // Keeps the order of the Add calls, and a column listed twice for the same row would appear
    // twice.
    for (const Entry& entry : found->second) {
        if (entry.kind == Kind::Reward && Applies(entry, row)) {
            columns.push_back(entry.column);
        }
    }
    return columns;
}

}  // namespace DevServer
