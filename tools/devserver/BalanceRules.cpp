/*
 * Judges reported balance changes against the design tables. A report names a cell as [table, row,
 * column], which Cell resolves for the checks, number lookups and caps, while the cell catalogue
 * tells reward columns from price columns. The constructor mends some coin ranges before anything
 * is looked up; the lookups themselves are const. Check answers with an empty string for an
 * allowed change and otherwise with the reason, and DailyCapOf names the cap a payment falls
 * under, without counting payments itself.
 */
#include "devserver/BalanceRules.h"

#include <cmath>
#include <map>

namespace DevServer {
namespace {

using QuorelCore::Json;

// Cash is sent as single precision: a cell of 0.3 arrives as 0.30000001.
bool Same(double a, double b) {
    // The margin is 0.00001 plus a millionth of b (of 1 when b is smaller): about 0.000011 at 0.3
    // and 0.05 at 50000, so neighbouring whole amounts of that size still differ.
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)) + 1e-5;
}

// Both ends belong to the range, with the margin of Same: an upper end of 0.3 still admits
// 0.30000001.
bool Within(double amount, double lo, double hi) {
    return (amount >= lo || Same(amount, lo)) && (amount <= hi || Same(amount, hi));
}

bool IsRange(const Json& cell) {
    return cell.is_array() && cell.size() == 2 && cell[0].is_number() && cell[1].is_number();
}

// The other column of a min/max pair ("minCoins" and "maxCoins"), if any.
std::optional<std::pair<std::string, std::string>> PairOf(const std::string& column) {
    // Only the prefix is looked at, so a column like "minutes" yields a pair too; Fits therefore
    // uses a pair only when the row has both columns as numbers.
    if (column.size() > 3 && (column.rfind("min", 0) == 0 || column.rfind("max", 0) == 0)) {
        const std::string rest = column.substr(3);
        return std::make_pair("min" + rest, "max" + rest);
    }
    return std::nullopt;
}

}  // namespace

BalanceRules::BalanceRules(Json tables, std::set<std::string> bandedTables, CellCatalogue cells)
    : tables_(std::move(tables)), banded_(std::move(bandedTables)), cells_(std::move(cells)) {
    MendCoinRanges();
}

std::set<std::string> BalanceRules::DefaultBandedTables() {
    return {"SuperNew1", "SuperNew2"};
}

// Returns the whole row, not the cell, because callers also need neighbouring columns such as the
// other end of a min/max pair. On failure the result is null and `fault` says why. The pointer
// leads into tables_ and must not outlive it.
const Json* BalanceRules::Cell(const Json& position, std::string& table, int64_t& row,
                               std::string& column, std::string& fault) const {
    if (!position.is_array() || position.size() != 3 || !position[0].is_string() ||
        !position[1].is_number_integer() || !position[2].is_string()) {
        fault = "conf_pos must be [table, row, column]";
        return nullptr;
    }
    table = position[0].get<std::string>();
    row = position[1].get<int64_t>();
    column = position[2].get<std::string>();
    const auto rows = tables_.find(table);
    if (rows == tables_.end() || !rows->is_array()) {
        fault = "no table " + table;
        return nullptr;
    }
    // Compared as a signed number before the cast below, so a negative row cannot turn into a huge
    // index.
    if (row < 0 || row >= static_cast<int64_t>(rows->size())) {
        fault = "no row " + std::to_string(row) + " in " + table;
        return nullptr;
    }
    const Json& rowObject = (*rows)[static_cast<std::size_t>(row)];
    if (!rowObject.contains(column)) {
        fault = "no column " + column + " in " + table;
        return nullptr;
    }
    return &rowObject;
}

// The row must contain `column`, as this const lookup cannot add it. With minCoins 10 and maxCoins
// 20, naming either column allows 15; a number without such a pair allows just itself, and a
// two-number array its range. Other cells allow nothing.
bool BalanceRules::Fits(const Json& rowObject, const std::string& column, double amount) const {
    const Json& cell = rowObject[column];
    if (cell.is_number()) {
        if (const auto pair = PairOf(column)) {
            const auto lo = rowObject.find(pair->first);
            const auto hi = rowObject.find(pair->second);
            if (lo != rowObject.end() && hi != rowObject.end() && lo->is_number() &&
                hi->is_number()) {
                return Within(amount, lo->get<double>(), hi->get<double>());
            }
        }
        return Same(amount, cell.get<double>());
    }
    if (IsRange(cell)) {
        return Within(amount, cell[0].get<double>(), cell[1].get<double>());
    }
    return false;
}

// Gives table row indexes in ascending order; rows that are not objects are skipped without
// shifting the numbering. An unknown table gives an empty list.
std::vector<int64_t> BalanceRules::RewardRowsFitting(const std::string& table,
                                                     double amount) const {
    std::vector<int64_t> fitting;
    const auto rows = tables_.find(table);
    if (rows == tables_.end() || !rows->is_array()) {
        return fitting;
    }
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const Json& row = (*rows)[i];
        if (!row.is_object()) {
            continue;
        }
        for (const std::string& column : cells_.RewardColumns(table, row)) {
            if (row.contains(column) && Fits(row, column, amount)) {
                fitting.push_back(static_cast<int64_t>(i));
                // One fitting column is enough, so a row is listed once even if several fit.
                break;
            }
        }
    }
    return fitting;
}

std::string BalanceRules::Check(const Json& position, const std::string& from,
                                double change) const {
    const double amount = std::fabs(change);
    // NaN must stop here: it compares false with everything and would slip past the sign tests
    // below.
    if (!std::isfinite(change) || amount == 0) {
        return "no change";
    }
    // Without a position only a gain can pass, and it needs some reward cell in the table `from`
    // that allows the amount.
    if (position.is_null()) {
        if (change < 0) {
            return "a spend must name its price cell";
        }
        const auto rows = tables_.find(from);
        if (rows == tables_.end() || !rows->is_array()) {
            return "no table " + from;
        }
        return RewardRowsFitting(from, amount).empty() ? "no reward cell of " + from + " allows it"
                                                       : "";
    }
    std::string table;
    std::string column;
    std::string fault;
    int64_t row = 0;
    const Json* rowObject = Cell(position, table, row, column, fault);
    if (rowObject == nullptr) {
        return fault;
    }
    const std::optional<CellCatalogue::Kind> kind = cells_.KindOf(table, column, *rowObject);
    const std::string cell = table + " row " + std::to_string(row) + " " + column;
    if (!kind) {
        return cell + " is neither a reward nor a price";
    }
    // The sign has to agree with the cell's kind because Fits sees only the absolute amount: a
    // spend of 50 would otherwise match a reward of 50.
    if (change > 0 && *kind != CellCatalogue::Kind::Reward) {
        return cell + " is a price: it justifies no gain";
    }
    if (change < 0 && *kind != CellCatalogue::Kind::Price) {
        return cell + " is a reward: it justifies no spend";
    }
    if (Fits(*rowObject, column, amount)) {
        return "";
    }
    // In a banded table the row before may justify the amount as well: a report naming row 2
    // passes with an amount of row 1. Row 0 has no predecessor, hence the test.
    if (banded_.contains(table) && row > 0) {
        const Json& previous = tables_[table][static_cast<std::size_t>(row - 1)];
        if (previous.contains(column) && Fits(previous, column, amount)) {
            return "";
        }
    }
    return cell + " does not allow " + std::to_string(amount);
}

std::optional<double> BalanceRules::Number(const Json& position, int dayIndex,
                                           std::string& fault) const {
    std::string table;
    std::string column;
    int64_t row = 0;
    const Json* rowObject = Cell(position, table, row, column, fault);
    if (rowObject == nullptr) {
        return std::nullopt;
    }
    const Json& cell = (*rowObject)[column];
    if (cell.is_number()) {
        return cell.get<double>();
    }
    if (cell.is_array() && !cell.empty()) {
        // The day picks the array element and is held within it: for three elements, day 7 reads
        // the last and a negative day the first.
        const std::size_t at =
            std::min<std::size_t>(static_cast<std::size_t>(std::max(dayIndex, 0)), cell.size() - 1);
        if (cell[at].is_number()) {
            return cell[at].get<double>();
        }
    }
    fault = table + " row " + std::to_string(row) + " " + column + " is not a number";
    return std::nullopt;
}

// --- Daily caps

namespace {

constexpr const char* CoinRangeTable = "OtherRewardConst";

// Ranges that stand in, by key, for unusable ones in the table. Rows with other keys are left as
// they are.
const std::map<std::string, std::pair<double, double>>& BuiltInCoinRanges() {
    static const std::map<std::string, std::pair<double, double>> ranges = {
        {"bigRewardRange", {0, 50000}},
        {"spinRewardRange", {0, 10000}},
        {"coinAllRewardRange", {0, 50000}},
        {"specialChestRange", {0, 10000}},
    };
    return ranges;
}

}  // namespace

// Runs in the constructor, so later lookups see only the mended cells. Each replacement leaves a
// warning; a missing table is passed over.
void BalanceRules::MendCoinRanges() {
    auto rows = tables_.find(CoinRangeTable);
    if (rows == tables_.end() || !rows->is_array()) {
        return;
    }
    for (Json& row : *rows) {
        if (!row.is_object() || !row.contains("key") || !row["key"].is_string()) {
            continue;
        }
        const auto builtIn = BuiltInCoinRanges().find(row["key"].get<std::string>());
        if (builtIn == BuiltInCoinRanges().end()) {
            continue;
        }
        // A row without staticValue gains a null here, which is no range and so is replaced like a
        // malformed one.
        Json& cell = row["staticValue"];
        // The low end must be strictly lower: [0, 0] and [500, 100] are both replaced.
        if (IsRange(cell) && cell[0].get<double>() < cell[1].get<double>()) {
            continue;
        }
        warnings_.push_back("OtherRewardConst " + builtIn->first +
                            " is not a range with its low end below its high end: [" +
                            std::to_string(builtIn->second.first) + ", " +
                            std::to_string(builtIn->second.second) + "] is used");
        cell = Json::array({builtIn->second.first, builtIn->second.second});
    }
}

// The first row with the key decides: if its value is not an integer, the fallback is returned
// without looking further.
int64_t BalanceRules::SpinConst(const std::string& key, int64_t fallback) const {
    const auto rows = tables_.find("MMSpinConst");
    if (rows == tables_.end() || !rows->is_array()) {
        return fallback;
    }
    for (const Json& row : *rows) {
        if (row.is_object() && row.value("staticKey", Json()) == key) {
            const Json& value = row.value("staticValue", Json());
            return value.is_number_integer() ? value.get<int64_t>() : fallback;
        }
    }
    return fallback;
}

// Unlike SpinConst, this passes over a matching row whose value is not a number and keeps
// searching; it also accepts fractions.
double BalanceRules::Constant(const std::string& table, const std::string& key,
                              double fallback) const {
    const auto rows = tables_.find(table);
    if (rows == tables_.end() || !rows->is_array()) {
        return fallback;
    }
    for (const Json& row : *rows) {
        if (row.is_object() && row.value("staticKey", Json()) == key &&
            row.value("staticValue", Json()).is_number()) {
            return row["staticValue"].get<double>();
        }
    }
    return fallback;
}

// Recognises a constant by the key in its row, not by row number, so the order of the table's rows
// does not matter. A position that does not resolve is simply no match.
bool BalanceRules::NamesConstant(const Json& position, const std::string& table,
                                 const std::string& key) const {
    std::string named;
    std::string column;
    std::string fault;
    int64_t row = 0;
    const Json* rowObject = Cell(position, named, row, column, fault);
    return rowObject != nullptr && named == table && column == "staticValue" &&
           rowObject->value("staticKey", Json()) == key;
}

int64_t BalanceRules::SpecialChestPaymentsPerDay() const {
    constexpr int64_t Day = 86400;
    const auto positive = [](double value, int64_t fallback) {
        // Anything below 1 takes the fallback, since 0.5 would be cut to 0 and then divide the day
        // below.
        return value >= 1 ? static_cast<int64_t>(value) : fallback;
    };
    const int64_t free = positive(Constant("SpecialOfferBox", "FreeRewardRefreshTime", 600), 600);
    const int64_t video =
        positive(Constant("SpecialOfferBox", "VideoRewardRefreshTime", 3600), 3600);
    const double held = Constant("SpecialOfferBox", "VideoRewardMaxCount", 10);
    const int64_t most = held >= 0 ? static_cast<int64_t>(held) : 10;
    // With the fallback values this is 1 + 144 + 10 + 24 = 179 payments.
    return 1 + Day / free + most + Day / video;
}

// Caps that follow the table whatever its row: a report without a position counts under them too.
std::optional<BalanceRules::DailyCap> BalanceRules::TableCap(const std::string& table) const {
    if (table == "NewSigns1" || table == "NewSigns2") {
        // Both tables share one cap name, so together they allow one payment a day.
        return DailyCap{"sign_in", 1};
    }
    const auto rows = tables_.find(table);
    const bool hasRows = rows != tables_.end() && rows->is_array() && !rows->empty();
    if ((table == "RandomChest1" || table == "RandomChest2") && hasRows) {
        const Json& first = (*rows)[0];
        const Json limit = first.is_object() ? first.value("coinLimit", Json()) : Json();
        // A coinLimit that is missing or not a number gives a limit of 0 rather than no cap.
        return DailyCap{"random_chest", limit.is_number() ? limit.get<int64_t>() : 0, true};
    }
    if ((table == "LongDayReward1" || table == "LongDayReward2") && hasRows) {
        int64_t coinRows = 0;
        for (const Json& row : *rows) {
            // Only rows of dayrewardType 0 add to the limit: five rows with two of that type allow
            // 2. The cap name holds the table, so the two tables count apart.
            coinRows += row.is_object() && row.value("dayrewardType", Json()) == 0 ? 1 : 0;
        }
        return DailyCap{"day_task:" + table, coinRows};
    }
    return std::nullopt;
}

std::optional<BalanceRules::DailyCap> BalanceRules::DailyCapOf(const Json& position,
                                                               const std::string& from) const {
    if (position.is_null()) {
        return TableCap(from);
    }
    std::string table;
    std::string column;
    std::string fault;
    int64_t row = 0;
    const Json* rowObject = Cell(position, table, row, column, fault);
    if (rowObject == nullptr) {
        // An unresolved position gives the same empty result as a cell without a cap; the reason
        // is dropped here, while Check reports it.
        return std::nullopt;
    }
    // Asked before the cell rules, so a report on these tables falls under the same cap with or
    // without a position.
    if (std::optional<DailyCap> cap = TableCap(table)) {
        return cap;
    }
    const Json key = rowObject->value("key", Json());
    if (table == CoinRangeTable && (key == "bigRewardRange" || key == "spinRewardRange")) {
        int64_t refresh = SpinConst("spinRewardRefreshTime", 5400);
        // A refresh time of zero or less must be replaced before it divides the day. With all
        // fallbacks the limit is 5 + 16 + 50 = 71, shared by both ranges.
        refresh = refresh > 0 ? refresh : 5400;
        const int64_t videos = std::max<int64_t>(0, SpinConst("spinVideoRewardMaxCount", 50));
        return DailyCap{"lucky_spin", 5 + 86400 / refresh + videos};
    }
    // A daily task's reward allows twice its row's `total`: a doubled collect is two payments of
    // the single reward, and the server cannot tell it from two plain ones.
    if ((table == "CoinTask1" || table == "CoinTask2") && column == "reward") {
        const auto total = rowObject->find("total");
        // A total of 3 allows 6 payments; a missing or non-integer total allows none. The row
        // number in the cap name keeps each task's count separate.
        const int64_t allowed =
            total != rowObject->end() && total->is_number_integer() ? 2 * total->get<int64_t>() : 0;
        return DailyCap{"task_reward:" + table + ":" + std::to_string(row), allowed};
    }
    if (NamesConstant(position, "OtherRewardConst", "specialChestRange")) {
        return DailyCap{"special_chest", SpecialChestPaymentsPerDay()};
    }
    if (NamesConstant(position, "AppCommon", "GoldBlockReward")) {
        // Gold blocks are placed while the day's gold coins are below the limit, up to a whole
        // board of them at once.
        constexpr int64_t BoardCells = 100;
        // A negative reward counts as 0, so it cannot pull the cap below the limit. With a reward
        // of 100 and a limit of 10000 the cap is 10000 + 100 * 100 = 20000.
        const double reward = std::max(0.0, Constant("AppCommon", "GoldBlockReward", 0));
        const double limit = Constant("AppCommon", "GoldBlockLimit", 10000);
        return DailyCap{"gold_block", static_cast<int64_t>(limit + BoardCells * reward), true};
    }
    return std::nullopt;
}

}  // namespace DevServer
