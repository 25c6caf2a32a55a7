/*
 * Answers the e-wallet cash-out requests and the forfeit of the timed balance. Handle picks the
 * request; RedeemSpecCoin reads it into an Order, Fault judges it and fills in the amount and the
 * count's name, and Pay debits and stores. Each request works on its own copies of the player and
 * the cash-out document, which are saved together before success is sent. Balances are read and
 * written through Balance and SetBalance, which keep them on the cash step.
 */
#include "devserver/CashOutService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "devserver/CashAmount.h"
#include "devserver/RequestFields.h"
#include "devserver/ServerLog.h"

namespace DevServer {
namespace {

using QuorelCore::Json;

constexpr int64_t SecondsPerDay = 86400;
// The tolerance of the price checks: one unit of CashAmount, a ten-thousandth of a dollar.
constexpr double Cent = 1e-4;
constexpr const char* Wallet = "PP";

bool GiftSwitchOn(const Json& basic) {
    const Json* open = Member(basic, "gifts_switch");
    return open != nullptr && open->is_boolean() && open->get<bool>();
}

// The static value of a const table's row, or `fallback` when the row or its number is missing.
int64_t StaticValue(const Json& tables, const char* table, const char* key, int64_t fallback) {
    const Json* rows = Member(tables, table);
    if (rows == nullptr || !rows->is_array()) {
        return fallback;
    }
    for (const Json& row : *rows) {
        const Json* name = Member(row, "key");
        const Json* value = Member(row, "staticValue");
        // A row with the right key but no whole number is passed over, and the search goes on to
        // later rows.
        if (name != nullptr && name->is_string() && name->get<std::string>() == key &&
            value != nullptr && value->is_number_integer()) {
            return value->get<int64_t>();
        }
    }
    return fallback;
}

}  // namespace

// A player without a wallet, or with a value that is not a number, has a balance of 0.
double CashOutService::Balance(const Json& basic) {
    const Json* wallet = Member(basic, "SPEC_COIN");
    const Json* value = wallet != nullptr ? Member(*wallet, Wallet) : nullptr;
    return value != nullptr && value->is_number() ? Exact(value->get<double>()) : 0.0;
}

void CashOutService::SetBalance(Json& basic, double value) {
    // Indexing creates the member when it is missing, as null, which the next check turns into a
    // full wallet. An existing wallet keeps its other entries.
    Json& wallet = basic["SPEC_COIN"];
    if (!wallet.is_object()) {
        wallet = Json{{"PP", 0.0}, {"GP", 0.0}};
    }
    wallet[Wallet] = Exact(value);
}

// The round trip removes binary noise: 0.30000000000000004 becomes 3000 units and comes back as
// 0.3.
double CashOutService::Exact(double dollars) {
    const std::optional<CashAmount> amount = CashAmount::FromDollars(dollars);
    return amount ? amount->Dollars() : 0.0;
}

// `change` is signed, negative for a payment, while `after` is the whole new balance and not a
// difference.
CashOutService::Json CashOutService::SpecCoinPush(double change, double after) {
    return Json{{"type", Wallet},
                {"change", Exact(change)},
                {"spec_coin", Exact(after)},
                {"switch_open", false}};
}

CashOutService::CashOutService(const Json& tables, const Json& newPlayer, PlayerStore& store)
    : activeDays_(StaticValue(tables, "MMPaypalConst", "ActiveTime", 2)),
      store_(store),
      payouts_(tables, newPlayer, store) {}

bool CashOutService::Handle(const std::string& type, const std::string& uid, const Json& data,
                            int64_t now, const Send& send) {
    if (type == "C2S_redeem_spec_coin") {
        RedeemSpecCoin(uid, data, now, send);
        return true;
    }
    if (type == "C2S_redeem_history") {
        History(uid, data, send);
        return true;
    }
    if (type == "C2S_update_spec_coin") {
        // Only a forfeit is taken here. Any other balance update returns false with nothing sent
        // or changed, so the caller still has to answer it.
        std::optional<PlayerRecord> player = store_.Find(uid);
        if (player && IsForfeit(*player, data, now)) {
            Forfeit(*player, data, now, send);
            return true;
        }
    }
    return false;
}

void CashOutService::RedeemSpecCoin(const std::string& uid, const Json& data, int64_t now,
                                    const Send& send) {
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        return;
    }
    const Json* amountMember = Member(data, "amount");
    const Json* itemMember = Member(data, "item_id");
    const Json* mobileMember = Member(data, "mobile");
    std::string fault;
    if (amountMember == nullptr || !amountMember->is_number()) {
        fault = "the amount is not a number";
    } else if (itemMember != nullptr && !itemMember->is_number_integer()) {
        fault = "the item_id is not a whole number";
    } else if (mobileMember != nullptr && !mobileMember->is_string()) {
        fault = "the mobile is not a text";
    }
    Order order;
    // The values are read only after their types were checked, since `get` throws on a wrong type.
    // A request without `item_id` asks for the timed payout.
    if (fault.empty()) {
        order.item = itemMember != nullptr ? itemMember->get<int64_t>() : TimedPayoutItem;
        order.amount = amountMember->get<double>();
        order.mobile = mobileMember != nullptr ? mobileMember->get<std::string>() : "";
    }
    Json record = Record(uid);
    if (fault.empty()) {
        fault = Fault(*player, record, now, order);
    }
    if (!fault.empty()) {
        Log("Refused redeem_spec_coin " + std::to_string(order.item) + ": " + fault);
        send("S2C_redeem_spec_coin", Json::object(), Refused + fault);
        return;
    }
    const double before = Balance(player->basic);
    // A negative amount marks a repeat of a cash-out already paid: the client gets success and a
    // change of 0 with its present balance, and nothing is stored.
    if (order.paid < 0) {
        send("S2C_redeem_spec_coin", Json::object(), "");
        send("S2C_update_spec_coin", SpecCoinPush(0.0, before), "");
        return;
    }
    if (Pay(*player, record, order, now, send)) {
        send("S2C_redeem_spec_coin", Json::object(), "");
        // Pay has already debited `player`, so this Balance is the new one.
        send("S2C_update_spec_coin", SpecCoinPush(-order.paid, Balance(player->basic)), "");
    }
}

// The debit, the record line and, for an order, the row's payout and count, in one transaction.
// False after answering a failure.
bool CashOutService::Pay(PlayerRecord& player, Json& record, const Order& order, int64_t now,
                         const Send& send) {
    // OrderFault tolerates a balance up to about one Cent short of the price; the clamp makes the
    // remainder 0 instead of a negative balance.
    const double after = std::max(0.0, Balance(player.basic) - order.paid);
    SetBalance(player.basic, after);
    if (order.item == TimedPayoutItem) {
        // This mark lets TimedFault recognise a repeat; without it a balance earned later could be
        // paid out again.
        record["timed"] = "paid";
    }
    record["records"].push_back(Json{{"time", now},
                                     {"status", 0},
                                     {"coins", 0},
                                     {"amount", order.paid},
                                     {"country", "US"},
                                     {"currency", "USD"},
                                     {"redeem_type", Wallet},
                                     {"item_id", order.item},
                                     {"mobile", order.mobile}});
    const LedgerEntry entry{"spec_coin", -order.paid, "cash_out", after, now};
    const NamedDocument document{DocumentName(player.uid), record};
    // The timed payout belongs to no card row, so it has no payout record and raises no day count.
    if (order.item == TimedPayoutItem) {
        if (!store_.Save(player, &entry, &document)) {
            send("S2C_redeem_spec_coin", Json::object(), "SERVER STORE FAILED");
            return false;
        }
        return true;
    }
    // The payout record marks the row as paid; the document's "orders" list is not extended here.
    // PaidBy finds the record on the next request.
    const CardPayout payout{player.uid, order.item, CardPayouts::WalletRoad, now};
    const PayoutSave saved = payouts_.Pay(payout, player, entry, document, order.limitName);
    // OrderFault found the row unpaid, but another request may have paid it since. The store
    // decides at the moment of writing, and then nothing of this payment is kept.
    if (saved == PayoutSave::PaidBefore) {
        Log("Refused redeem_spec_coin " + std::to_string(order.item) + ": paid meanwhile");
        send("S2C_redeem_spec_coin", Json::object(),
             std::string(Refused) + "the card was paid already");
        return false;
    }
    if (saved != PayoutSave::Saved) {
        send("S2C_redeem_spec_coin", Json::object(), "SERVER STORE FAILED");
        return false;
    }
    return true;
}

std::string CashOutService::Fault(const PlayerRecord& player, const Json& record, int64_t now,
                                  Order& order) const {
    // This comes before the test for a repeat, so even a repeat needs its number.
    if (order.mobile.empty()) {
        return order.item == TimedPayoutItem ? "no number is bound" : "an order needs its number";
    }
    return order.item == TimedPayoutItem ? TimedFault(player, record, now, order)
                                         : OrderFault(player, record, now, order);
}

// "timed" has three states: absent means still payable, "paid" makes this a repeat, and anything
// else, such as "forfeited", refuses for good. The state is tested before the switch and the age,
// so a repeat succeeds even after the switch was turned off.
std::string CashOutService::TimedFault(const PlayerRecord& player, const Json& record, int64_t now,
                                       Order& order) const {
    const Json* timed = Member(record, "timed");
    if (timed != nullptr && timed->is_string() && timed->get<std::string>() == "paid") {
        order.paid = -1;
        return "";
    }
    if (timed != nullptr) {
        return "the timed balance was forfeited";
    }
    if (!GiftSwitchOn(player.basic)) {
        return "the gift switch is off";
    }
    if (!PastPeriod(player, now)) {
        return "the account is younger than " + std::to_string(activeDays_) + " days";
    }
    const double balance = Balance(player.basic);
    if (balance <= 0) {
        return "the balance is empty";
    }
    // The whole balance is paid; the amount the request names is not compared with it.
    order.paid = balance;
    return "";
}

std::string CashOutService::OrderFault(const PlayerRecord& player, const Json& record, int64_t now,
                                       Order& order) const {
    const Json* row = payouts_.Row(order.item);
    if (row == nullptr) {
        return "no card " + std::to_string(order.item);
    }
    // Earlier payment is tested before price, balance and limit. A repeated order must succeed
    // although the first one lowered the balance or used up the day's count.
    const std::string paidBy = payouts_.PaidBy(player.uid, order.item, record);
    if (paidBy == CardPayouts::WalletRoad) {
        order.paid = -1;
        return "";
    }
    if (!paidBy.empty()) {
        return "the card was paid as a card cash-out";
    }
    const Json* reward = Member(*row, "reward");
    const double price = reward != nullptr && reward->is_number() ? reward->get<double>() : 0.0;
    // A client's single-precision number is slightly off: 19.99 arrives as about 19.9899998, well
    // within the tolerance.
    if (std::fabs(order.amount - price) > Cent) {
        return "the amount is not the card's reward " + std::to_string(price);
    }
    if (Balance(player.basic) + Cent < price) {
        return "the balance does not cover it";
    }
    const std::string rowFault = payouts_.RowFault(player, *row, now, order.limitName);
    if (!rowFault.empty()) {
        return rowFault;
    }
    // The table's price is paid, not the request's amount, so the tolerated difference never
    // reaches the balance.
    order.paid = price;
    return "";
}

namespace {

// The client fills a source it was given empty with its cell's position joined by "_"
// ("MMGpCardConst_2_staticValue"): on the wire that is the empty source too.
bool SourceLeftEmpty(const Json& data) {
    const Json* from = Member(data, "from");
    if (from == nullptr) {
        return true;
    }
    if (!from->is_string()) {
        return false;
    }
    const std::string& text = from->get_ref<const std::string&>();
    if (text.empty()) {
        return true;
    }
    const Json* position = Member(data, "conf_pos");
    if (position == nullptr || !position->is_array() || position->empty()) {
        return false;
    }
    std::string joined;
    // The position ["MMGpCardConst", 2, "staticValue"] joins to "MMGpCardConst_2_staticValue", and
    // a `from` with just that text counts as empty. A part that is neither text nor a whole number
    // cannot be joined, so the source then counts as filled.
    for (const Json& part : *position) {
        if (!joined.empty()) {
            joined += "_";
        }
        if (part.is_string()) {
            joined += part.get<std::string>();
        } else if (part.is_number_integer()) {
            joined += std::to_string(part.get<int64_t>());
        } else {
            return false;
        }
    }
    return text == joined;
}

}  // namespace

// The forfeit is the enrolled player's empty-source spend once the period is over.
bool CashOutService::IsForfeit(const PlayerRecord& player, const Json& data, int64_t now) const {
    // A change of 0 or more is no forfeit, and enrolment needs the whole number 1; a boolean true
    // does not count.
    const Json* change = Member(data, "change");
    if (!SourceLeftEmpty(data) || change == nullptr || !change->is_number() ||
        change->get<double>() >= 0) {
        return false;
    }
    const Json* enrolled = Member(player.preferences, "isOpenThisModel");
    return enrolled != nullptr && enrolled->is_number_integer() && enrolled->get<int64_t>() == 1 &&
           PastPeriod(player, now);
}

void CashOutService::Forfeit(PlayerRecord& player, const Json& data, int64_t now,
                             const Send& send) {
    // Read before the wallet is emptied, as the ledger line and the failure answer both need the
    // old balance.
    const double before = Balance(player.basic);
    SetBalance(player.basic, 0.0);
    Json record = Record(player.uid);
    const Json* timed = Member(record, "timed");
    // An earlier "paid" stays, so a repeat of that payout still answers success. Otherwise the new
    // mark makes TimedFault refuse the timed payout from now on.
    if (timed == nullptr) {
        record["timed"] = "forfeited";
    }
    const LedgerEntry entry{"spec_coin", -before, "", 0.0, now};
    const NamedDocument document{DocumentName(player.uid), record};
    if (!store_.Save(player, &entry, &document)) {
        send("S2C_update_spec_coin", SpecCoinPush(0.0, before), "SERVER STORE FAILED");
        return;
    }
    Log("Forfeit of " + std::to_string(before) + " by " + player.uid);
    // The push echoes the client's change while the ledger holds the real loss: with a balance of
    // 12.5 and a change of -10, the ledger says -12.5 and the push -10 with 0 left. IsForfeit must
    // have passed first, as it proves that "change" is there and is a number.
    send("S2C_update_spec_coin", SpecCoinPush(Member(data, "change")->get<double>(), 0.0), "");
}

void CashOutService::History(const std::string& uid, const Json& data, const Send& send) {
    const Json* type = Member(data, "type");
    // A request without a type means "PP"; for another kind the answer repeats the kind with an
    // empty list.
    const std::string kind = type != nullptr && type->is_string() ? type->get<std::string>() : "PP";
    Json records = Json::array();
    if (kind == Wallet) {
        const Json record = Record(uid);
        // Indexing a const Json needs the key to exist, which Record guarantees for "records".
        for (const Json& line : record["records"]) {
            // The fields are erased from a copy and so stay in the stored document; erasing a key
            // that a line lacks does nothing.
            Json shown = line;
            shown.erase("item_id");
            shown.erase("mobile");
            shown.erase("redeem_email");
            records.push_back(std::move(shown));
        }
    }
    send("S2C_redeem_history", Json{{"type", kind}, {"records", records}}, "");
}

bool CashOutService::PastPeriod(const PlayerRecord& player, int64_t now) const {
    // The period runs from the second of registration, not by calendar days: with 2 days it is
    // over at 172800 seconds, but not at 172799.
    return now - player.regTime >= activeDays_ * SecondsPerDay;
}

// Gives callers a document they can append to and loop over unchecked: a missing or malformed one
// becomes an object with both arrays. The repair is made in the returned copy and reaches the
// store only if the caller saves it.
CashOutService::Json CashOutService::Record(const std::string& uid) {
    Json record = store_.Document(DocumentName(uid));
    if (!record.is_object()) {
        record = Json::object();
    }
    if (!record["orders"].is_array()) {
        record["orders"] = Json::array();
    }
    if (!record["records"].is_array()) {
        record["records"] = Json::array();
    }
    return record;
}

}  // namespace DevServer
