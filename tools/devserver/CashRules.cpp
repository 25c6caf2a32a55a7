/*
 * Decides whether a positive cash change may be paid, using limits read once from the design
 * tables. The constructor copies those limits and each draw table's levels into members, and the
 * const methods work from the copies, so changed tables need a new object. Check passes a payment
 * through its gates in order: the kind of cell, the gift switch, the balance, the day's count and,
 * for a draw, the row in force. The first gate that fails returns its reason as text.
 */
#include "devserver/CashRules.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace DevServer {
namespace {

using QuorelCore::Json;

// TableInForce returns these same names as literals, so a table added or renamed here must be
// changed there too.
constexpr std::array<std::string_view, 3> DrawTables = {"MMGpCard1", "MMGpCard2", "MMPaypal"};
// The same text as FixedCashKey, but here it names a column of a draw table; there it is the key
// of a constants row.
constexpr const char* DrawColumn = "rewardRange";
constexpr const char* FixedCashColumn = "staticValue";

// The get<> calls on a position throw on a wrong type, so SourceOf tests the shape first. The row
// is not bounded here: ["MMPaypal", -4, "rewardRange"] passes, and RowInForceFault refuses the -4.
bool IsPosition(const Json& position) {
    return position.is_array() && position.size() == 3 && position[0].is_string() &&
           position[1].is_number_integer() && position[2].is_string();
}

// The row of the const table with that key, with its index; null when there is none.
const Json* ConstRow(const Json& tables, std::string_view key, int64_t& index,
                     std::string_view table = CashRules::ConstTable) {
    const auto rows = tables.find(table);
    if (rows == tables.end() || !rows->is_array()) {
        return nullptr;
    }
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const Json& row = (*rows)[i];
        if (row.is_object() && (row.value("key", std::string()) == key ||
                                row.value("staticKey", std::string()) == key)) {
            // Written on a hit alone: after a miss `index` keeps its earlier value, so test the
            // returned pointer before using it.
            index = static_cast<int64_t>(i);
            return &row;
        }
    }
    return nullptr;
}

// The row's "staticValue" when it is a number.
template <class T>
T StaticNumber(const Json* row) {
    // A missing row, a missing cell and a non-number all give zero. For the two main limits that
    // blocks payment: a balance of 0 is already at a maxReward of 0, and a first reward exceeds a
    // dayLimit of 0.
    if (row == nullptr) {
        return T{};
    }
    const auto value = row->find(FixedCashColumn);
    return value != row->end() && value->is_number() ? value->get<T>() : T{};
}

}  // namespace

CashRules::CashRules(const Json& tables) {
    int64_t index = -1;
    maxReward_ = StaticNumber<double>(ConstRow(tables, "maxReward", index));
    dayLimit_ = StaticNumber<int64_t>(ConstRow(tables, "dayLimitRewardCount", index));
    // `index` may still hold the row of an earlier lookup, so it is kept only when this lookup
    // succeeds; otherwise fixedCashRow_ stays -1.
    if (ConstRow(tables, FixedCashKey, index) != nullptr) {
        fixedCashRow_ = index;
    }
    ppkConfigValue_ = StaticNumber<double>(ConstRow(tables, "ppkConfigValue", index));
    freeRewardByMax_ =
        StaticNumber<double>(ConstRow(tables, "gpGetFreeRewardByMax", index, "AppCommon"));
    // The cell counts days while newTime is compared as seconds: 3 days become 3 * 86400 = 259200.
    activeSeconds_ =
        StaticNumber<int64_t>(ConstRow(tables, "ActiveTime", index, "MMPaypalConst")) * 86400;
    for (std::string_view draw : DrawTables) {
        // The entry is made before the table is looked up, so a missing table leaves an empty list
        // and levels_.at in RowInForceFault cannot throw for a name from TableInForce.
        std::vector<float>& levels = levels_[std::string(draw)];
        const auto rows = tables.find(draw);
        if (rows == tables.end() || !rows->is_array()) {
            continue;
        }
        for (const Json& row : *rows) {
            const Json level = row.is_object() ? row.value("level", Json()) : Json();
            // A row without a numeric level still takes a slot, because a position's row number
            // indexes this list; skipping it would shift every later row.
            levels.push_back(level.is_number() ? level.get<float>() : 0.0f);
        }
    }
}

std::string CashRules::TableInForce(const Json& preferences, double balance) const {
    // Reads a whole-number preference; an absent or non-integer one counts as 0, which leaves the
    // timed mode off when isOpenThisModel is missing.
    const auto whole = [&](const char* key) {
        const auto found = preferences.is_object() ? preferences.find(key) : preferences.end();
        return preferences.is_object() && found != preferences.end() && found->is_number_integer()
                   ? found->get<int64_t>()
                   : 0;
    };
    if (whole("isOpenThisModel") == 1 && whole("newTime") < activeSeconds_) {
        return "MMPaypal";
    }
    // The client compares in single precision.
    return static_cast<float>(balance) > static_cast<float>(ppkConfigValue_) ? "MMGpCard1"
                                                                             : "MMGpCard2";
}

// Needs a position that SourceOf has classed as a draw, since the parts are read here without a
// type check.
std::string CashRules::RowInForceFault(const Json& position, const Json& preferences,
                                       double balance) const {
    const std::string table = TableInForce(preferences, balance);
    if (position[0].get<std::string>() != table) {
        return "the draws come from " + table + " now";
    }
    const std::vector<float>& levels = levels_.at(table);
    const auto first = std::find_if(levels.begin(), levels.end(), [&](float level) {
        return level >= static_cast<float>(balance);
    });
    // Also reached when the table was missing or empty, as its list then has no levels.
    if (first == levels.end()) {
        return "the balance is above every row of " + table;
    }
    const auto i = static_cast<int64_t>(first - levels.begin());
    const int64_t row = position[1].get<int64_t>();
    const bool stepsDown =
        i >= 1 && static_cast<float>(balance) < static_cast<float>(freeRewardByMax_);
    // With levels 10, 20, 30, 40 and a balance of 25, i is 2. Below freeRewardByMax_ rows 1 and 2
    // are accepted, otherwise row 2 alone. A balance of 5 gives i = 0, and then row 0 is the one
    // row accepted.
    const int64_t lowest = i == 0 ? 0 : (stepsDown ? 1 : i);
    if (row < lowest || row > i) {
        return table + " row " + std::to_string(row) + " is not in force";
    }
    return "";
}

CashRules::Source CashRules::SourceOf(const Json& position) const {
    if (!IsPosition(position)) {
        return Source::Other;
    }
    const std::string table = position[0].get<std::string>();
    const std::string column = position[2].get<std::string>();
    for (std::string_view draw : DrawTables) {
        if (table == draw && column == DrawColumn) {
            return Source::Draw;
        }
    }
    // The test for >= 0 matters: without it a position naming row -1 would match the -1 that
    // stands for no fixed cash row.
    if (table == ConstTable && column == FixedCashColumn && fixedCashRow_ >= 0 &&
        position[1].get<int64_t>() == fixedCashRow_) {
        return Source::FixedCash;
    }
    return Source::Other;
}

std::string CashRules::Check(const Json& basic, const Json& position, int64_t paidToday,
                             const Json& preferences) const {
    const Source source = SourceOf(position);
    if (source == Source::Other) {
        return "cash is paid only from a reward table's rewardRange or the fixed cash cell";
    }
    const auto giftSwitch = basic.is_object() ? basic.find("gifts_switch") : basic.end();
    // A missing or non-boolean switch counts as off. Passing this test also proves that `basic` is
    // an object, which the wallet lookup below relies on.
    if (giftSwitch == basic.end() || !giftSwitch->is_boolean() || !giftSwitch->get<bool>()) {
        return "the gift switch is off";
    }
    double balance = 0;
    const auto wallet = basic.find("SPEC_COIN");
    if (wallet != basic.end() && wallet->is_object()) {
        balance = wallet->value("PP", 0.0);
    }
    if (balance >= maxReward_) {
        return "the balance " + std::to_string(balance) + " is at or above maxReward " +
               std::to_string(maxReward_);
    }
    // Counts the reward now asked for: with a limit of 5, paidToday 4 passes and 5 is refused.
    if (paidToday + 1 > dayLimit_) {
        return "the day's " + std::to_string(dayLimit_) + " cash rewards are paid";
    }
    // The fixed cash cell has no row in force to match, so it is done once the shared limits pass.
    return source == Source::Draw ? RowInForceFault(position, preferences, balance) : "";
}

}  // namespace DevServer
