/*
 * Pays both sides when a player enters a friend's invite code, and keeps the commissions that
 * friends bring their inviter until they are collected. Handle serves the client's requests,
 * Command adds pending commission, and InfoPart builds the views the client reads. All of them
 * share state_, the in-memory form of one stored document. A change is made on a copy of it,
 * saved, and moved into state_ only if the save succeeded, so a failed save leaves memory as it
 * was. Info parts are therefore built after that move.
 */
#include "devserver/InviteService.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace DevServer {
namespace {

using QuorelCore::Json;

// These sources mark the ledger lines: the first for the player who entered a code, the second for
// the inviter, the third for collected commission.
constexpr const char* InvitedSource = "invited";
constexpr const char* InviteSource = "invite";
constexpr const char* CollectSource = "invite_wakeup_collect";
// The most commission one control line may add.
constexpr int64_t MostCommission = 1'000'000'000;

// The flush makes each line appear at once, even when the output goes to a pipe or a file and
// would be buffered.
void Log(const std::string& line) {
    std::printf("[DevServer]%s\n", line.c_str());
    std::fflush(stdout);
}

// Any JSON number is accepted, and a fraction is cut off: 2.9 reads as 2. An absent member,
// another type or a non-object gives the fallback.
int64_t IntOf(const Json& object, const char* key, int64_t fallback = 0) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && found != object.end() && found->is_number() ? found->get<int64_t>()
                                                                             : fallback;
}

double RealOf(const Json& object, const char* key) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && found != object.end() && found->is_number() ? found->get<double>()
                                                                             : 0.0;
}

std::string TextOf(const Json& object, const char* key) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && found != object.end() && found->is_string()
               ? found->get<std::string>()
               : std::string();
}

// The member when it is an object or array; an empty object otherwise.
const Json& Part(const Json& object, const std::string& key) {
    // The fallback is static because a reference is returned; this also lets calls be nested, as
    // in Part(Part(state_, "inviters"), uid).
    static const Json none = Json::object();
    const auto found = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && found != object.end() && (found->is_object() || found->is_array())
               ? *found
               : none;
}

// The client reads these counts as 32-bit numbers.
int64_t Clamped(int64_t value) {
    // For example, 3000000000 becomes 2147483647 and -5 becomes 0. This is for values that are
    // shown; the stored amounts stay unclamped.
    return std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max());
}

// Adds up one friend's additions: {"c1": 100, "c4": 250} gives 350. Entries that are not integers
// count as 0.
int64_t Sum(const Json& amounts) {
    int64_t sum = 0;
    if (amounts.is_object()) {
        for (const auto& [key, amount] : amounts.items()) {
            sum += amount.is_number_integer() ? amount.get<int64_t>() : 0;
        }
    }
    return sum;
}

}  // namespace

InviteService::InviteService(const Json& conf, PlayerStore& store, Push push)
    : conf_(conf), store_(store), push_(std::move(push)) {
    // A missing or ill-typed document starts as an empty one. The two maps are made here so that
    // later code can index them by uid; the repaired form reaches the store with the next
    // successful change.
    state_ = store_.Document(DocumentName);
    if (!state_.is_object()) {
        state_ = Json::object();
    }
    for (const char* key : {"inviterOf", "inviters"}) {
        if (!state_[key].is_object()) {
            state_[key] = Json::object();
        }
    }
}

// False means the type is not an invitation request. A refused request still counts as handled.
bool InviteService::Handle(const std::string& type, const std::string& uid, const Json& data,
                           int64_t now, const Send& send) {
    if (type == "C2S_invited") {
        Invited(uid, data, now, send);
    } else if (type == "C2S_invite_wakeup") {
        // Waking friends up is a message to them that this server has no road for.
        send("S2C_invite_wakeup", Json::object(), "");
    } else if (type == "C2S_invite_wakeup_collect") {
        Collect(uid, now, send);
    } else {
        return false;
    }
    return true;
}

// Checks the code, works out both payments on the local records, and writes both players and the
// invitation in one save. Messages go out only after that save, so no client is told of coins that
// were not stored.
void InviteService::Invited(const std::string& uid, const Json& data, int64_t now,
                            const Send& send) {
    const std::string code = TextOf(data, "code");
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        return;
    }
    std::optional<std::string> inviterUid;
    std::string refusal;
    // The first matching reason is the one reported. The last test also fills inviterUid, so it is
    // set whenever no refusal was found. Either the player's own flag or an entry in inviterOf is
    // enough to count as already invited.
    if (code.empty()) {
        refusal = EmptyCode;
    } else if (IntOf(player->personal, "invited") == 1 || Part(state_, "inviterOf").contains(uid)) {
        refusal = AlreadyInvited;
    } else if (code == player->inviteCode) {
        refusal = OwnCode;
    } else if (!(inviterUid = store_.UidOfInviteCode(code))) {
        refusal = UnknownCode;
    }
    std::optional<PlayerRecord> inviter;
    // A code can lead to a uid whose record is not found; the client gets the same answer as for
    // an unknown code.
    if (refusal.empty() && !(inviter = store_.Find(*inviterUid))) {
        refusal = UnknownCode;
    }
    if (!refusal.empty()) {
        Log("Refused C2S_invited: " + refusal);
        send("S2C_invited", Json(), refusal);
        return;
    }
    const Json& invite = Part(conf_, "invite");
    // Negative settings count as 0, so an invitation cannot take coins away. Missing settings pay
    // nothing.
    const int64_t reward = std::max<int64_t>(0, IntOf(invite, "invited_credit"));
    const int64_t inviterCoins = std::max<int64_t>(0, IntOf(invite, "credit"));
    // Both branches make a temporary, and binding it to a const reference keeps it alive to the
    // end of the function. A switch that is not a boolean counts as off.
    const Json& giftSwitch =
        inviter->basic.is_object() ? inviter->basic.value("gifts_switch", Json()) : Json();
    const bool giftOn = giftSwitch.is_boolean() && giftSwitch.get<bool>();
    const double inviterUsd = giftOn ? std::max(0.0, RealOf(invite, "USD")) : 0.0;

    player->personal["invited"] = 1;
    const int64_t credit = IntOf(player->basic, "credit") + reward;
    player->basic["credit"] = credit;
    const int64_t inviterCredit = IntOf(inviter->basic, "credit") + inviterCoins;
    inviter->basic["credit"] = inviterCredit;
    const double usd = inviter->basic.value("USD", 0.0) + inviterUsd;
    // Each ledger line holds the change and the balance after it: 100 coins plus a payment of 50
    // gives a line with 50 and 150.
    std::vector<LedgerEntry> inviterLines{{"credit", static_cast<double>(inviterCoins),
                                           InviteSource, static_cast<double>(inviterCredit), now}};
    // Without a cash payment the inviter's USD member is left untouched and gets no ledger line.
    if (inviterUsd > 0) {
        inviter->basic["USD"] = usd;
        inviterLines.push_back({"usd", inviterUsd, InviteSource, usd, now});
    }

    // The invitation is entered twice, once from friend to inviter for later lookups by friend,
    // and once in the inviter's own list. record points into next, so it must not be used after
    // next is moved away.
    Json next = state_;
    next["inviterOf"][uid] = *inviterUid;
    Json& record = Inviter(next, *inviterUid);
    record["friends"].push_back(uid);
    record["credit"] = IntOf(record, "credit") + inviterCoins;
    const NamedDocument document{DocumentName, next};
    // The writes hold pointers to the two local records, so both balances must be final before
    // this point and the records must live until Save returns.
    const std::vector<PlayerWrite> writes{{&*player,
                                           {{"credit", static_cast<double>(reward), InvitedSource,
                                             static_cast<double>(credit), now}}},
                                          {&*inviter, inviterLines}};
    if (!store_.Save(writes, &document)) {
        send("S2C_invited", Json(), StoreFailed);
        return;
    }
    // From here on memory matches the store. The inviter's info below is read from state_ and
    // would lack the new friend if this came later.
    state_ = std::move(next);
    Log("Invited " + uid + " by " + *inviterUid);
    send("S2C_update_credit", Json{{"credit", credit}}, "");
    send("S2C_invited", Json{{"invited", 1}, {"credit", reward}}, "");
    // The requesting client is answered through send; the inviter is another player and is reached
    // through push_.
    push_(inviter->uid, "S2C_update_credit", Json{{"credit", inviterCredit}});
    if (inviterUsd > 0) {
        push_(inviter->uid, "S2C_update_usd", Json{{"usd", usd}});
    }
    PushInfo(*inviter, now);
}

// Pays all pending commission of this player in one sum, and moves it friend by friend into the
// collected totals.
void InviteService::Collect(const std::string& uid, int64_t now, const Send& send) {
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        return;
    }
    const int64_t pending = Pending(InviterOf(uid));
    // Having nothing to collect is not an error: the reply is the same as for a success, and
    // nothing is written.
    if (pending <= 0) {
        send("S2C_invite_wakeup_collect", Json::object(), "");
        return;
    }
    Json next = state_;
    Json& record = Inviter(next, uid);
    Json& commission = record["commission"];
    // A friend with 100 collected and pending {"c1": 30, "c2": 20} ends at 150. The loop reads
    // "pending" and writes only its sibling "commission", so the map being walked does not change.
    for (const auto& [friendUid, amounts] : Part(record, "pending").items()) {
        commission[friendUid] = IntOf(commission, friendUid.c_str()) + Sum(amounts);
    }
    // Emptied in the same save that pays the coins; otherwise the next collect would pay them
    // again.
    record["pending"] = Json::object();
    record["total"] = IntOf(record, "total") + pending;
    const int64_t credit = IntOf(player->basic, "credit") + pending;
    player->basic["credit"] = credit;
    const LedgerEntry line{"credit", static_cast<double>(pending), CollectSource,
                           static_cast<double>(credit), now};
    const NamedDocument document{DocumentName, next};
    if (!store_.Save(*player, &line, &document)) {
        send("S2C_invite_wakeup_collect", Json::object(), StoreFailed);
        return;
    }
    state_ = std::move(next);
    // The new balance goes first, then the reply, then the info parts. Those are built from the
    // replaced state_, so they show nothing pending any more.
    send("S2C_update_credit", Json{{"credit", credit}}, "");
    send("S2C_invite_wakeup_collect", Json::object(), "");
    send("S2C_info",
         Json{{"invite_wakeup", InfoPart(*player, "invite_wakeup", now)},
              {"rank_commision", InfoPart(*player, "rank_commision", now)}},
         "");
}

// Splits the argument at its first two spaces: "commission 42 500" has them at 10 and 13, which
// gives the uid "42" and the amount text "500". The amount is filed under that friend's inviter.
std::string InviteService::Command(std::string_view argument, int64_t /*now*/) {
    const std::string usage = "error: invite needs commission, an invited UID and an amount";
    const std::string text(argument);
    const std::size_t first = text.find(' ');
    // Without a first space the search is skipped, because npos + 1 wraps to 0 and would search
    // from the start again.
    const std::size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
    if (text.substr(0, first) != "commission" || second == std::string::npos) {
        return usage;
    }
    const std::string friendUid = text.substr(first + 1, second - first - 1);
    int64_t amount = 0;
    try {
        std::size_t used = 0;
        const std::string number = text.substr(second + 1);
        amount = std::stoll(number, &used);
        // stoll stops at the first character that is no digit, so "12x" uses 2 of 3 characters and
        // is refused. Text without a number, or one too large, throws and ends in the same usage
        // answer.
        if (used != number.size()) {
            return usage;
        }
    } catch (const std::exception&) {
        return usage;
    }
    if (amount <= 0 || amount > MostCommission) {
        return "error: the amount must be 1 to " + std::to_string(MostCommission);
    }
    const Json& inviterOf = Part(state_, "inviterOf");
    // found points into state_, not into the copy made below, so it stays valid until state_ is
    // replaced at the end.
    const auto found = inviterOf.find(friendUid);
    if (found == inviterOf.end() || !found->is_string()) {
        return "error: " + friendUid + " was invited by no one";
    }
    Json next = state_;
    // Each addition keeps a key of its own, so the friend's row lists them apart.
    const int64_t serial = IntOf(next, "serial") + 1;
    // The serial belongs to the whole document and is not reset by a collect, so a key is not
    // given out twice. After serial 6 the next addition is stored as "c7".
    next["serial"] = serial;
    Inviter(next, found->get<std::string>())["pending"][friendUid]["c" + std::to_string(serial)] =
        amount;
    // Only the document is written: no balance changes until the inviter collects.
    if (!store_.PutDocument({DocumentName, next})) {
        return "error: the store failed";
    }
    state_ = std::move(next);
    return "ok";
}

// The player argument supplies the uid and the invite code; the figures come from state_. A player
// who has invited no one gets empty lists and zeros.
Json InviteService::InfoPart(const PlayerRecord& player, const std::string& name,
                             int64_t now) const {
    const Json& record = InviterOf(player.uid);
    if (name == "invite") {
        Json friends = Part(record, "friends").is_array() ? Part(record, "friends") : Json::array();
        // A braced list is evaluated from left to right, so the size is read before friends is
        // moved from. Keep the count ahead of the move.
        return Json{{"code", player.inviteCode},
                    {"count", Clamped(static_cast<int64_t>(friends.size()))},
                    {"credit", Clamped(IntOf(record, "credit"))},
                    {"friends", std::move(friends)},
                    {"history", Json::array()},
                    {"tasks", nullptr}};
    }
    if (name == "invite_wakeup") {
        return Json{{"can_wakeup", Pending(record) > 0}, {"summary", Summary(player.uid, now)}};
    }
    if (name == "rank_commision") {
        return Commissions(player.uid);
    }
    if (name == "SPEC_COIN_records") {
        return SpecCoinRecords(player);
    }
    return Json();
}

Json InviteService::SpecCoinRecords(const PlayerRecord& player) const {
    Json friends = Json::array();
    for (const Json& friendUid : Part(InviterOf(player.uid), "friends")) {
        if (friendUid.is_string()) {
            friends.push_back(FriendItem(friendUid.get<std::string>()));
        }
    }
    const Json& giftSwitch =
        player.basic.is_object() ? player.basic.value("gifts_switch", Json()) : Json();
    const bool giftOn = giftSwitch.is_boolean() && giftSwitch.get<bool>();
    const bool priced = RealOf(Part(Part(conf_, "spec_coins"), "PP"), "switch_max") > 0;
    // Counted here because friends is moved into the result below.
    const int64_t count = Clamped(static_cast<int64_t>(friends.size()));
    // No redemption is made here, and an invitation is recorded only once the friend enters the
    // code: nobody is still being invited.
    return Json{{"PP",
                 {{"switch_open", giftOn && priced},
                  {"switch_cnt", 0},
                  {"switch_coins", 0},
                  {"friend_cnt", count},
                  {"friends", std::move(friends)},
                  {"pre_friend_cnt", 0},
                  {"pre_friends", Json::array()}}}};
}

// A uid that the store does not find still gets its row, with empty nick and icon, so the list
// keeps its length.
Json InviteService::FriendItem(const std::string& friendUid) const {
    const std::optional<PlayerRecord> friendPlayer = store_.Find(friendUid);
    const Json personal = friendPlayer ? friendPlayer->personal : Json::object();
    return Json{{"uid", friendUid},
                {"nick", TextOf(personal, "nick")},
                {"icon", TextOf(personal, "icon")},
                {"type", 1}};
}

// Works on the state it is given, not on state_, so callers pass their copy. Indexing inserts the
// uid when it is absent; code that only reads uses InviterOf, which adds nothing.
Json& InviteService::Inviter(Json& state, const std::string& uid) const {
    Json& record = state["inviters"][uid];
    if (!record.is_object()) {
        record = Json{{"friends", Json::array()},
                      {"credit", 0},
                      {"total", 0},
                      {"commission", Json::object()},
                      {"pending", Json::object()}};
    }
    return record;
}

// The empty fallback makes every figure read from it 0 and every list empty.
const Json& InviteService::InviterOf(const std::string& uid) const {
    static const Json none = Json::object();
    const Json& record = Part(Part(state_, "inviters"), uid);
    return record.is_object() ? record : none;
}

// A friend who logged in on this server day counts as active.
Json InviteService::Summary(const std::string& uid, int64_t now) const {
    const Json& record = InviterOf(uid);
    int64_t count = 0;
    int64_t active = 0;
    for (const Json& friendUid : Part(record, "friends")) {
        if (friendUid.is_string()) {
            ++count;
            const std::optional<PlayerRecord> friendPlayer =
                store_.Find(friendUid.get<std::string>());
            // Dividing the seconds by 86400 gives the day number: 200000 is day 2. A friend whose
            // record is not found is counted but is not active.
            active += friendPlayer && friendPlayer->lastDay == now / 86400 ? 1 : 0;
        }
    }
    return Json{{"count", Clamped(count)},
                {"credit", Clamped(IntOf(record, "credit"))},
                {"total", Clamped(IntOf(record, "total"))},
                {"pending", Clamped(Pending(record))},
                {"active", Clamped(active)}};
}

// One row for each friend, in the order they were invited. The pending part is passed on as the
// map of single additions, while the collected part is one clamped number.
Json InviteService::Commissions(const std::string& uid) const {
    const Json& record = InviterOf(uid);
    Json rows = Json::array();
    for (const Json& friendUid : Part(record, "friends")) {
        if (!friendUid.is_string()) {
            continue;
        }
        const std::string id = friendUid.get<std::string>();
        const std::optional<PlayerRecord> friendPlayer = store_.Find(id);
        const Json personal = friendPlayer ? friendPlayer->personal : Json::object();
        const Json& pending = Part(record, "pending");
        rows.push_back(Json{{"uid", id},
                            {"nick", TextOf(personal, "nick")},
                            {"icon", TextOf(personal, "icon")},
                            {"commission", Clamped(IntOf(Part(record, "commission"), id.c_str()))},
                            {"pending_commission", Part(pending, id)}});
    }
    return rows;
}

// Left unclamped because Collect pays this sum; Summary clamps it for display.
int64_t InviteService::Pending(const Json& record) const {
    int64_t sum = 0;
    for (const auto& [friendUid, amounts] : Part(record, "pending").items()) {
        sum += Sum(amounts);
    }
    return sum;
}

// Call this after state_ has been replaced, since both parts are read from it.
void InviteService::PushInfo(const PlayerRecord& inviter, int64_t now) {
    push_(inviter.uid, "S2C_info",
          Json{{"invite", InfoPart(inviter, "invite", now)},
               {"invite_wakeup", InfoPart(inviter, "invite_wakeup", now)}});
}

}  // namespace DevServer
