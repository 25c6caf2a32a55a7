/*
 * Judges whether a "PpCard" row may be paid to a player and writes the payment with its day count.
 * A caller finds the row with Row, asks PaidBy about an earlier payment, then calls RowFault,
 * which fills `limitName`, and hands that name to Pay. The day counts are kept in the store, not
 * in this object: LimitFault reads and Pay raises the same document, because both build its name
 * with LimitDocument.
 */
#include "devserver/CardPayouts.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "devserver/RequestFields.h"

namespace DevServer {
namespace {

using QuorelCore::Json;

constexpr int64_t SecondsPerDay = 86400;
constexpr const char* AllEntry = "ALL";

std::string Upper(std::string text) {
    // The cast target is chosen for a byte above 127: std::toupper is undefined for a negative
    // char, so the bytes are taken as unsigned.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Only a JSON integer counts: 3 is taken, while 3.0, "3" or a missing member gives `fallback`.
int64_t Whole(const Json& row, const char* key, int64_t fallback) {
    const Json* value = Member(row, key);
    return value != nullptr && value->is_number_integer() ? value->get<int64_t>() : fallback;
}

bool Lists(const Json& record, const char* key, int64_t id) {
    const Json* list = Member(record, key);
    return list != nullptr && list->is_array() &&
           std::any_of(list->begin(), list->end(), [id](const Json& item) {
               return item.is_number_integer() && item.get<int64_t>() == id;
           });
}

// A missing switch, or one that is not a JSON boolean, counts as off.
bool GiftSwitchOn(const Json& basic) {
    const Json* open = Member(basic, "gifts_switch");
    return open != nullptr && open->is_boolean() && open->get<bool>();
}

}  // namespace

CardPayouts::CardPayouts(const Json& tables, const Json& newPlayer, PlayerStore& store)
    : ipCountry_(Upper(newPlayer.value("ip_country", ""))), store_(store) {
    const Json* cards = Member(tables, "PpCard");
    // The rows are copied, so the pointers Row returns stay valid as long as this object, whatever
    // becomes of `tables`.
    cards_ = cards != nullptr && cards->is_array() ? *cards : Json::array();
}

const CardPayouts::Json* CardPayouts::Row(int64_t id) const {
    for (const Json& row : cards_) {
        if (Whole(row, "id", -1) == id) {
            return &row;
        }
    }
    return nullptr;
}

std::string CardPayouts::PaidBy(const std::string& uid, int64_t card, const Json& record) const {
    // The stored payout is asked first, as it names the road itself. The lists serve only rows
    // without one, and an id in both lists counts as paid by card.
    if (const std::optional<CardPayout> payout = store_.FindCardPayout(uid, card)) {
        return payout->road;
    }
    if (Lists(record, "cards", card)) {
        return CardRoad;
    }
    return Lists(record, "orders", card) ? WalletRoad : "";
}

// `limitName` is written only once LimitFault gets as far as the count, so it has no meaning after
// an earlier refusal.
std::string CardPayouts::RowFault(const PlayerRecord& player, const Json& row, int64_t now,
                                  std::string& limitName) const {
    if (!GiftSwitchOn(player.basic)) {
        return "the gift switch is off";
    }
    const int64_t activeDays = Whole(row, "activeDays", 0);
    if (player.loginDays < activeDays) {
        return "the account has " + std::to_string(player.loginDays) + " login days of " +
               std::to_string(activeDays);
    }
    return LimitFault(row, Whole(row, "id", -1), now, limitName);
}

// The entry of the login's IP country (its own, else "ALL"; "All" when the login names none, as
// the client keys it) and today's count against that entry's limit.
std::string CardPayouts::LimitFault(const Json& row, int64_t card, int64_t now,
                                    std::string& limitName) const {
    const Json* countries = Member(row, "redeemCountries");
    const Json* limits = Member(row, "dailyRedeemLimit");
    if (countries == nullptr || !countries->is_array() || limits == nullptr ||
        !limits->is_array()) {
        return "the card has no countries or limits";
    }
    const auto named = [countries](const std::string& name) {
        return std::find_if(countries->begin(), countries->end(), [&name](const Json& item) {
            return item.is_string() && item.get_ref<const std::string&>() == name;
        });
    };
    // With countries ["US", "ALL"], a login from "US" takes entry "US" and one from "FR" takes
    // "ALL".
    const std::string key = ipCountry_.empty() ? "All" : ipCountry_;
    const std::string entry = named(key) != countries->end() ? key : AllEntry;
    const auto found = named(entry);
    if (found == countries->end()) {
        return "the card is not offered in " + key;
    }
    // The two arrays run in parallel: with countries ["US", "ALL"] and limits [5, 20], "ALL" is at
    // index 1 and its limit is 20.
    const auto index = static_cast<std::size_t>(found - countries->begin());
    if (index >= limits->size() || !(*limits)[index].is_number_integer()) {
        return "the card has no limit for " + entry;
    }
    // The entry is put in capitals, so "All" and "ALL" raise one shared counter, such as
    // "redeem_limit_7_ALL" for card 7.
    limitName = std::string(LimitPrefix) + std::to_string(card) + "_" + Upper(entry);
    // With a limit of 3, counts 0, 1 and 2 pass and 3 is refused; a limit of 0 refuses every
    // payment.
    if (Count(LimitDocument(limitName, now)) >= (*limits)[index].get<int64_t>()) {
        return "today's limit of the card is reached";
    }
    return "";
}

// Checks none of the row's rules itself, so RowFault must have passed first. `payout.time` should
// be the `now` given to RowFault, or the count raised may belong to another day than the one
// checked.
PayoutSave CardPayouts::Pay(const CardPayout& payout, const PlayerRecord& player,
                            const LedgerEntry& entry, const NamedDocument& record,
                            const std::string& limitName) {
    const std::string limitDocument = LimitDocument(limitName, payout.time);
    const std::vector<NamedDocument> documents = {
        record, {limitDocument, Json{{"cnt", Count(limitDocument) + 1}}}};
    return store_.SavePayout(payout, {{&player, {entry}}}, documents);
}

int64_t CardPayouts::Count(const std::string& document) const {
    return Whole(store_.Document(document), "cnt", 0);
}

std::string CardPayouts::LimitDocument(const std::string& name, int64_t now) {
    // The day number is part of the name, so each day starts at 0 without a reset: 172799 falls in
    // day 1 and 172800 in day 2.
    return "card_limit:" + std::to_string(now / SecondsPerDay) + ":" + name;
}

}  // namespace DevServer
