/*
 * Answers the requests that cash out a PP card and those that read or raise a daily counter. A
 * cash-out passes through ReadRequest, which checks the shape of the message, then Fault, which
 * checks it against the card row, earlier payments and the balance, and then Pay, which stores the
 * result through payouts_ and replies. Fault changes nothing stored, and Pay relies on what it has
 * checked. Counters are small documents whose names contain the day, so a new day starts with a
 * new document.
 */
#include "devserver/PpCardService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <vector>

#include "devserver/RequestFields.h"
#include "devserver/ServerLog.h"
#include "net/CheckMgr.h"

namespace DevServer {
namespace {

using QuorelCore::Json;

constexpr int64_t SecondsPerDay = 86400;
// Slack for comparing amounts held as doubles, used both for the requested amount and for the
// balance.
constexpr double Cent = 1e-4;
constexpr const char* Daily = "daily";

// Counter names become parts of stored document names.
bool IsCounterName(const std::string& text) {
    // regex_match has to cover the whole text, so a name is 1 to 64 characters long and cannot
    // contain the ":" that separates the parts of a document name.
    static const std::regex pattern("[A-Za-z0-9_-]{1,64}");
    return std::regex_match(text, pattern);
}

// A missing member, a text or a fractional number gives the fallback; so does 5.0, which JSON
// holds as a float.
int64_t Whole(const Json& row, const char* key, int64_t fallback) {
    const Json* value = Member(row, key);
    return value != nullptr && value->is_number_integer() ? value->get<int64_t>() : fallback;
}

}  // namespace

PpCardService::PpCardService(PlayerStore& store, CashOutService& cashOut)
    : store_(store), cashOut_(cashOut), payouts_(cashOut.Payouts()) {}

// True means the request was taken, even when it was refused or could not be stored. A
// C2S_redeem_spec_coin that is not for a card returns false, which leaves it to the caller.
bool PpCardService::Handle(const std::string& type, const std::string& uid, const Json& data,
                           int64_t now, const Send& send) {
    if (type == "C2S_redeem_spec_coin" && IsCardCashOut(data)) {
        Redeem(uid, data, now, send);
        return true;
    }
    if (type == "C2S_get_counter" || type == "C2S_add_counter") {
        Counter(type, uid, data, now, send);
        return true;
    }
    return false;
}

// The cards' cash-out names no number and a card; the e-wallet roads name a number or no card.
bool PpCardService::IsCardCashOut(const Json& data) {
    const Json* item = Member(data, "item_id");
    return data.is_object() && Member(data, "mobile") == nullptr && item != nullptr &&
           item->is_number_integer() && item->get<int64_t>() != CashOutService::TimedPayoutItem;
}

// Returns the reason for a refusal, or an empty string. `request` is filled only after the last
// check, so a refused message leaves it as it was.
std::string PpCardService::ReadRequest(const Json& data, Request& request) {
    const Json* amount = Member(data, "amount");
    const Json* wallet = Member(data, "type");
    const Json* redeemType = Member(data, "redeem_type");
    const Json* email = Member(data, "redeem_email");
    const Json* country = Member(data, "country");
    if (amount == nullptr || !amount->is_number()) {
        return "the amount is not a number";
    }
    if (wallet == nullptr || !wallet->is_string() || wallet->get<std::string>() != "PP") {
        return "a card is paid from the PP balance";
    }
    if (redeemType == nullptr || !redeemType->is_string() ||
        (redeemType->get<std::string>() != "PP" && redeemType->get<std::string>() != "AWS")) {
        return "the redeem_type is neither PP nor AWS";
    }
    // Only the type is checked here; Fault looks at the form of the address after it has dealt
    // with repeats.
    if (email == nullptr || !email->is_string()) {
        return "the e-mail address is not valid";
    }
    if (country != nullptr && !country->is_string()) {
        return "the country is not a text";
    }
    request.amount = amount->get<double>();
    // Dereferenced without a check because IsCardCashOut has already required a whole-number
    // item_id; ReadRequest must not be called without it.
    request.card = Member(data, "item_id")->get<int64_t>();
    request.redeemType = redeemType->get<std::string>();
    request.email = email->get<std::string>();
    request.country = country != nullptr ? country->get<std::string>() : "US";
    return "";
}

void PpCardService::Redeem(const std::string& uid, const Json& data, int64_t now,
                           const Send& send) {
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        return;
    }
    Request request;
    Json record = cashOut_.Record(uid);
    std::string limitName;
    bool repeat = false;
    std::string fault = ReadRequest(data, request);
    if (fault.empty()) {
        fault = Fault(*player, record, request, now, limitName, repeat);
    }
    if (!fault.empty()) {
        Log("Refused card cash-out " + std::to_string(request.card) + ": " + fault);
        send("S2C_redeem_spec_coin", Json::object(), std::string(Refused) + fault);
        return;
    }
    // A repeat of a card paid by this same road is answered as a success, with a change of 0 and
    // the present balance, and writes nothing. A client that sends the request again thus sees the
    // paid state without a second charge.
    if (repeat) {
        Log("Card cash-out " + std::to_string(request.card) + " by " + uid + " again: paid before");
        send("S2C_redeem_spec_coin", Json::object(), "");
        send("S2C_update_spec_coin",
             CashOutService::SpecCoinPush(0.0, CashOutService::Balance(player->basic)), "");
        return;
    }
    Pay(*player, std::move(record), request, limitName, now, send);
}

// To be called only after Fault returned an empty text without setting `repeat`: the row is
// dereferenced and its reward is taken to be a whole number.
void PpCardService::Pay(PlayerRecord& player, Json record, const Request& request,
                        const std::string& limitName, int64_t now, const Send& send) {
    const double paid = static_cast<double>(Whole(*payouts_.Row(request.card), "reward", 0));
    // Fault lets the balance fall short by up to Cent, so the difference can be slightly negative:
    // 9.99995 less 10 would leave -0.00005, which is stored as 0.
    const double after = std::max(0.0, CashOutService::Balance(player.basic) - paid);
    // Changes just the copy in memory; if the save below fails, that copy is dropped with the
    // request.
    CashOutService::SetBalance(player.basic, after);
    record["records"].push_back(Json{{"time", now},
                                     {"status", 0},
                                     {"coins", 0},
                                     {"amount", paid},
                                     {"country", request.country},
                                     {"currency", "USD"},
                                     {"redeem_type", request.redeemType},
                                     {"item_id", request.card},
                                     {"redeem_email", request.email}});
    const CardPayout payout{player.uid, request.card, CardPayouts::CardRoad, now};
    // The change is negative, so the store's sums of gains leave it out.
    const LedgerEntry entry{"spec_coin", -paid, "card_cash_out", after, now};
    const PayoutSave saved = payouts_.Pay(
        payout, player, entry, {CashOutService::DocumentName(player.uid), record}, limitName);
    // Fault found the card unpaid, yet the store found its payout row present. Unlike a repeat,
    // this is answered with an error.
    if (saved == PayoutSave::PaidBefore) {
        Log("Refused card cash-out " + std::to_string(request.card) + ": paid meanwhile");
        send("S2C_redeem_spec_coin", Json::object(),
             std::string(Refused) + "the card was paid already");
        return;
    }
    if (saved != PayoutSave::Saved) {
        send("S2C_redeem_spec_coin", Json::object(), "SERVER STORE FAILED");
        return;
    }
    // The success replies leave only after Saved was returned: first the answer to the request,
    // then the push with the change and the new balance.
    Log("Card cash-out " + std::to_string(request.card) + " by " + player.uid);
    send("S2C_redeem_spec_coin", Json::object(), "");
    send("S2C_update_spec_coin", CashOutService::SpecCoinPush(-paid, after), "");
}

// Returns the reason for a refusal, or an empty string when the card may be paid or, with `repeat`
// set, was already paid by this road. The order of the checks matters: the row must be known to be
// well formed before its reward is used.
std::string PpCardService::Fault(const PlayerRecord& player, const Json& record,
                                 const Request& request, int64_t now, std::string& limitName,
                                 bool& repeat) const {
    const Json* row = payouts_.Row(request.card);
    if (row == nullptr) {
        return "no card " + std::to_string(request.card);
    }
    const Json* reward = Member(*row, "reward");
    if (reward == nullptr || !reward->is_number_integer()) {
        return "the card has no reward";
    }
    // For a reward of 10, an amount of 10.00005 passes and 10.01 is refused. The sum paid later is
    // the row's reward, not the client's amount.
    if (std::fabs(request.amount - reward->get<double>()) > Cent) {
        return "the amount is not the card's reward " + std::to_string(reward->get<int64_t>());
    }
    // A row without a whole-number type counts as 0 and so as PP; any other number means AWS.
    const std::string cardType = Whole(*row, "type", 0) == 0 ? "PP" : "AWS";
    if (request.redeemType != cardType) {
        return "the card is redeemed as " + cardType;
    }
    // Comes before the address, balance and limit checks, because after the first payment the
    // balance may no longer cover the card and a repeat would be refused instead of confirmed.
    const std::string paidBy = payouts_.PaidBy(player.uid, request.card, record);
    if (paidBy == CardPayouts::CardRoad) {
        repeat = true;
        return "";
    }
    if (!paidBy.empty()) {
        return "the card was paid by an e-wallet order";
    }
    if (!ProjectApp::CheckMgr::IsEmail(request.email)) {
        return "the e-mail address is not valid";
    }
    if (CashOutService::Balance(player.basic) + Cent < reward->get<double>()) {
        return "the balance does not cover it";
    }
    // Receives `limitName`, which Redeem hands on to Pay so that it reaches the payout's save.
    return payouts_.RowFault(player, *row, now, limitName);
}

// Both request types are answered with S2C_get_counter, refusals included. An add without "cnt"
// raises the counter by 1; a "cnt" that is given must be a whole number of at least 1.
void PpCardService::Counter(const std::string& type, const std::string& uid, const Json& data,
                            int64_t now, const Send& send) {
    const Json* name = Member(data, "name");
    const Json* kind = Member(data, "type");
    const Json* add = Member(data, "cnt");
    std::string fault;
    if (name == nullptr || !name->is_string() || !IsCounterName(name->get<std::string>())) {
        fault = "the name is not a counter name";
    } else if (kind == nullptr || !kind->is_string() || kind->get<std::string>() != Daily) {
        fault = "only daily counters are kept";
    } else if (type == "C2S_add_counter" && add != nullptr &&
               (!add->is_number_integer() || add->get<int64_t>() < 1)) {
        fault = "the cnt is not a positive whole number";
    }
    if (!fault.empty()) {
        Log("Refused " + type + ": " + fault);
        send("S2C_get_counter", Json::object(), std::string(CounterRefused) + fault);
        return;
    }
    const std::string counter = name->get<std::string>();
    // rfind with position 0 tests whether the name starts with the prefix. Such a counter's
    // document is named without the uid, and an add request for it changes nothing: the client
    // just gets the present count.
    const bool cardLimit = counter.rfind(LimitPrefix, 0) == 0;
    const std::string document = cardLimit ? CardPayouts::LimitDocument(counter, now)
                                           : PlayerCounterDocument(uid, counter, now);
    int64_t count = payouts_.Count(document);
    if (type == "C2S_add_counter" && !cardLimit) {
        // A stored count of 3 with a cnt of 2 is written back as 5. The reply carries the new
        // count only if the document was saved.
        count += add != nullptr ? add->get<int64_t>() : 1;
        if (!store_.PutDocument(NamedDocument{document, Json{{"cnt", count}}})) {
            send("S2C_get_counter", Json::object(), "SERVER STORE FAILED");
            return;
        }
    }
    send("S2C_get_counter", Json{{"name", counter}, {"cnt", count}}, "");
}

// With `now` at 172805, player "u1" and name "ads", this gives "counter:2:u1:ads". Nothing is
// reset at midnight: the next day uses another name and the old document stays.
std::string PpCardService::PlayerCounterDocument(const std::string& uid, const std::string& name,
                                                 int64_t now) {
    return "counter:" + std::to_string(now / SecondsPerDay) + ":" + uid + ":" + name;
}

}  // namespace DevServer
