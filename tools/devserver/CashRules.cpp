#include "devserver/CashRules.h"

#include <array>
#include <string_view>

namespace DevServer {
namespace {

using QuorelCore::Json;

constexpr std::array<std::string_view, 3> DrawTables = {"MMGpCard1", "MMGpCard2", "MMPaypal"};
constexpr const char* DrawColumn = "rewardRange";
constexpr const char* FixedCashColumn = "staticValue";

bool IsPosition(const Json& position) {
    return position.is_array() && position.size() == 3 && position[0].is_string() &&
           position[1].is_number_integer() && position[2].is_string();
}

// The row of the const table with that key, with its index; null when there is none.
const Json* ConstRow(const Json& tables, std::string_view key, int64_t& index) {
    const auto rows = tables.find(CashRules::ConstTable);
    if (rows == tables.end() || !rows->is_array()) {
        return nullptr;
    }
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const Json& row = (*rows)[i];
        if (row.is_object() && row.value("key", std::string()) == key) {
            index = static_cast<int64_t>(i);
            return &row;
        }
    }
    return nullptr;
}

// The row's "staticValue" when it is a number.
template <class T>
T StaticNumber(const Json* row) {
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
    if (ConstRow(tables, FixedCashKey, index) != nullptr) {
        fixedCashRow_ = index;
    }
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
    if (table == ConstTable && column == FixedCashColumn && fixedCashRow_ >= 0 &&
        position[1].get<int64_t>() == fixedCashRow_) {
        return Source::FixedCash;
    }
    return Source::Other;
}

std::string CashRules::Check(const Json& basic, const Json& position, int64_t paidToday) const {
    const Source source = SourceOf(position);
    if (source == Source::Other) {
        return "cash is paid only from a reward table's rewardRange or the fixed cash cell";
    }
    const auto giftSwitch = basic.is_object() ? basic.find("gifts_switch") : basic.end();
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
    if (source == Source::Draw && paidToday + 1 > dayLimit_) {
        return "the day's " + std::to_string(dayLimit_) + " cash rewards are paid";
    }
    return "";
}

}  // namespace DevServer
