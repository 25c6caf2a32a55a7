/*
 * Runs a raffle pool that fills with bought, free and house tickets and schedules its draw once
 * full. Handle runs Tick before it answers, so a due draw changes the state first. Draw queues
 * prizes in the raffle's own player entries, and Claim later moves the shown one into the player's
 * record. All raffle state is the one JSON document `state_`, written alone by Store, or in the
 * same save as a player's record when credit or cash changes hands.
 */
#include "devserver/RaffleService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "devserver/CashOutService.h"
#include "devserver/RequestFields.h"
#include "devserver/ServerLog.h"

namespace DevServer {
namespace {

using QuorelCore::Json;

constexpr const char* NoSuchPack = "RAFFLE NO SUCH PACK";
constexpr const char* DrawScheduled = "RAFFLE DRAW SCHEDULED";
constexpr const char* NotEnoughCredit = "NOT ENOUGH CREDIT";
constexpr const char* NoFreeTicket = "RAFFLE NO FREE TICKET";
constexpr const char* NoVideoTicket = "RAFFLE NO VIDEO TICKET";
constexpr const char* NothingToClaim = "RAFFLE NOTHING TO CLAIM";
constexpr const char* CashClosed =
    "RAFFLE CASH NOT PAID: the gift switch is off or the cash is full";
// The house's winners as the history names them.
constexpr const char* HouseNames[] = {"Putri", "Budi", "Sari", "Agus", "Dewi", "Rizky"};

// Fractions are cut, so 2.9 reads as 2; a missing key or a value that is not a number gives the
// fallback.
int64_t IntOf(const Json& object, const char* key, int64_t fallback = 0) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && found != object.end() && found->is_number() ? found->get<int64_t>()
                                                                             : fallback;
}

// Returns a reference, to the configured list or to a shared empty one, so callers can measure and
// loop without testing for a missing list.
const Json& ListOf(const Json& conf, const char* key) {
    static const Json empty = Json::array();
    const auto found = conf.is_object() ? conf.find(key) : conf.end();
    return conf.is_object() && found != conf.end() && found->is_array() ? *found : empty;
}

// A `reveal_time` of 0 means no draw is scheduled. `entries` maps each holder to a ticket count,
// and `fill` is their running sum.
Json NewPool(int64_t number) {
    return Json{{"no", number}, {"fill", 0}, {"reveal_time", 0}, {"entries", Json::object()}};
}

}  // namespace

// Takes up the stored raffle where it stood. When the document is no object, a first pool is made
// in memory and reaches the store with the next write.
RaffleService::RaffleService(const Json& conf, const Json& newPlayer, PlayerStore& store,
                             std::mt19937_64& random, double maxReward)
    : conf_(conf), newPlayer_(newPlayer), store_(store), random_(random), maxReward_(maxReward) {
    state_ = store_.Document(DocumentName);
    if (!state_.is_object()) {
        state_ =
            Json{{"pool", NewPool(1)}, {"history", Json::array()}, {"players", Json::object()}};
    }
}

bool RaffleService::Handle(const std::string& type, const std::string& uid, const Json& data,
                           int64_t now, const Send& send) {
    static const std::set<std::string, std::less<>> types = {
        "C2S_common_raffle_extra_info", "C2S_common_raffle_history",
        "C2S_common_raffle_pool_buy_ticket", "C2S_common_raffle_pool_free_ticket",
        "C2S_get_common_raffle_reward"};
    if (!types.contains(type)) {
        return false;
    }
    // Runs ahead of every branch, so a request that arrives after the reveal time sees the drawn
    // pool and its prizes, even if nothing came in between.
    Tick(now);
    if (type == "C2S_common_raffle_extra_info") {
        const Json info = ExtraInfo(uid, now);
        // Reading the info can create the player's entry or begin a new day for it, so it is
        // stored too.
        Store();
        send("S2C_common_raffle_extra_info", info, "");
    } else if (type == "C2S_common_raffle_history") {
        send("S2C_common_raffle_history", Json{{"history", state_["history"]}}, "");
    } else if (type == "C2S_common_raffle_pool_buy_ticket") {
        BuyTicket(uid, data, now, send);
    } else if (type == "C2S_common_raffle_pool_free_ticket") {
        FreeTicket(uid, data, now, send);
    } else {
        Claim(uid, now, send);
    }
    return true;
}

// Each server day brings the free ticket back, the day's video tickets and full prices.
Json& RaffleService::Player(const std::string& uid, int64_t now) {
    Json& player = state_["players"][uid];
    // Whole days since the epoch when `now` is Unix seconds, so the day turns at midnight UTC:
    // 172799 gives day 1, 172800 gives day 2.
    const int64_t day = now / 86400;
    if (!player.is_object()) {
        // The day before today makes the check below run at once, which gives a new player the
        // daily fields.
        player = Json{{"rank", 0},        {"last_reward", 0},      {"credit", 0},   {"USDs", 0},
                      {"reward_type", 0}, {"last_ad_buy_time", 0}, {"day", day - 1}};
    }
    // `last_ad_buy_time` is left alone, so the wait between video tickets carries over midnight.
    // The three counts belong to the first three shop packs.
    if (IntOf(player, "day") != day) {
        player["day"] = day;
        player["is_free"] = 1;
        player["ad_lefts"] = IntOf(conf_, "ad_cnt");
        player["cur_buy_cnt"] = Json::array({0, 0, 0});
    }
    return player;
}

Json RaffleService::ExtraInfo(const std::string& uid, int64_t now) {
    const Json& player = Player(uid, now);
    const Json& pool = state_["pool"];
    const Json& bought = player["cur_buy_cnt"];
    // A pack is added whole and can take the fill past the pool size, hence the upper bound.
    const double progress =
        std::clamp(static_cast<double>(IntOf(pool, "fill")) / PoolSize, 0.0, 1.0);
    // Prize positions show the second, the first and the third prize.
    const Json probability =
        Json{{"reward1", Chance(uid, 2)}, {"reward2", Chance(uid, 1)}, {"reward3", Chance(uid, 3)}};
    return Json{{"ticket", IntOf(pool["entries"], uid.c_str())},
                {"rank", IntOf(player, "rank")},
                {"progress", progress},
                {"is_free", IntOf(player, "is_free")},
                {"reveal_time", IntOf(pool, "reveal_time")},
                {"now", now},
                {"last_reward", IntOf(player, "last_reward")},
                {"credit", IntOf(player, "credit")},
                {"USDs", IntOf(player, "USDs")},
                {"reward_type", IntOf(player, "reward_type")},
                {"probability", probability},
                {"last_ad_buy_time", IntOf(player, "last_ad_buy_time")},
                {"ad_lefts", IntOf(player, "ad_lefts")},
                {"cur_buy_cnt0", bought.at(0)},
                {"cur_buy_cnt1", bought.at(1)},
                {"cur_buy_cnt2", bought.at(2)}};
}

// The discount is worked in single precision, as the client shows it.
int64_t RaffleService::PackPrice(int64_t position, int64_t bought) const {
    // `bought` is the count before this purchase, so the day's first pack costs the full price.
    // The position must lie in the shop list, or `at` throws.
    const Json& pack = ListOf(conf_, "shop").at(static_cast<size_t>(position));
    const float rate = static_cast<float>(RealOf(conf_, "sale_rate")) * static_cast<float>(bought);
    const float most = static_cast<float>(RealOf(conf_, "sale_max"));
    const double discount = rate > most ? most : rate;
    // Rounding up makes the precision matter: with a rate of 0.35, one pack bought, a maximum of
    // 0.5 and a price of 100, the float rate is slightly below 0.35, the product slightly above
    // 65, and the price 66. In double precision it would be 65.
    return static_cast<int64_t>(
        std::ceil((1.0 - discount) * static_cast<double>(IntOf(pack, "price"))));
}

void RaffleService::BuyTicket(const std::string& uid, const Json& data, int64_t now,
                              const Send& send) {
    const Json& shop = ListOf(conf_, "shop");
    const auto found = data.is_object() ? data.find("price_type") : data.end();
    const bool integer = data.is_object() && found != data.end() && found->is_number_integer();
    // A missing or non-integer position becomes -1, which the range check refuses.
    const int64_t position = integer ? found->get<int64_t>() : -1;
    std::optional<PlayerRecord> record = store_.Find(uid);
    const auto refuse = [&](const std::string& err) {
        Log("Refused raffle purchase: " + err);
        send("S2C_common_raffle_pool_buy_ticket", Json::object(), err);
    };
    // Besides the shop's size, position 2 is the limit because a player has just three purchase
    // counts. The check must precede PackPrice and the count lookup, which both index by position.
    if (position < 0 || position >= static_cast<int64_t>(shop.size()) || position > 2) {
        return refuse(NoSuchPack);
    }
    // Once the draw is scheduled, no pack is sold until the draw has opened a new pool.
    if (IntOf(state_["pool"], "reveal_time") != 0) {
        return refuse(DrawScheduled);
    }
    Json& player = Player(uid, now);
    const int64_t bought = player["cur_buy_cnt"].at(static_cast<size_t>(position)).get<int64_t>();
    const int64_t price = PackPrice(position, bought);
    const int64_t credit = record ? IntOf(record->basic, "credit") : 0;
    if (!record || credit < price) {
        return refuse(NotEnoughCredit);
    }
    // Copied after Player has run, so putting it back undoes the purchase but keeps a new day's
    // reset. Restoring it invalidates references into `state_`, such as `player`, so they must not
    // be used afterwards.
    const Json before = state_;
    record->basic["credit"] = credit - price;
    player["cur_buy_cnt"][static_cast<size_t>(position)] = bought + 1;
    AddTickets(uid, IntOf(shop.at(static_cast<size_t>(position)), "tickets"), now);
    const LedgerEntry entry{"credit", static_cast<double>(-price), "raffle",
                            static_cast<double>(credit - price), now};
    // Built after the count and tickets have changed, so the save holds debit, ledger entry and
    // tickets together. With 100 coins and a price of 30, the entry holds -30 and 70.
    const NamedDocument document{DocumentName, state_};
    if (!store_.Save(*record, &entry, &document)) {
        state_ = before;
        return refuse("SERVER STORE FAILED");
    }
    send("S2C_update_credit", Json{{"credit", credit - price}}, "");
    send("S2C_common_raffle_pool_buy_ticket", Json::object(), "");
}

void RaffleService::FreeTicket(const std::string& uid, const Json& data, int64_t now,
                               const Send& send) {
    const auto ad = data.is_object() ? data.find("ad") : data.end();
    // Only a JSON true asks for a video ticket; anything else asks for the daily free one.
    const bool video = data.is_object() && ad != data.end() && ad->is_boolean() && ad->get<bool>();
    Json& player = Player(uid, now);
    std::string err;
    if (video) {
        // The configured wait is in minutes: a last video ticket at 1000 and a wait of 5 allow the
        // next at 1300. A new player's 0 leaves no wait in practice.
        const int64_t due = IntOf(player, "last_ad_buy_time") + IntOf(conf_, "ad_wait_time") * 60;
        if (IntOf(player, "ad_lefts") <= 0 || now < due) {
            err = NoVideoTicket;
        } else {
            player["ad_lefts"] = IntOf(player, "ad_lefts") - 1;
            player["last_ad_buy_time"] = now;
        }
    } else if (IntOf(player, "is_free") != 1) {
        err = NoFreeTicket;
    } else {
        player["is_free"] = 0;
    }
    if (err.empty()) {
        // Both kinds give one ticket. No player record changes, so storing the raffle document is
        // enough.
        AddTickets(uid, 1, now);
        if (!Store()) {
            err = "SERVER STORE FAILED";
        }
    }
    if (!err.empty()) {
        Log("Refused raffle ticket: " + err);
    }
    send("S2C_common_raffle_pool_free_ticket", Json::object(), err);
}

void RaffleService::Claim(const std::string& uid, int64_t now, const Send& send) {
    Json& player = Player(uid, now);
    std::optional<PlayerRecord> record = store_.Find(uid);
    // `last_reward` is 1 while a prize is shown and unclaimed; only that prize can be claimed, one
    // per request.
    if (!record || IntOf(player, "last_reward") != 1) {
        send("S2C_get_common_raffle_reward", Json::object(), NothingToClaim);
        return;
    }
    const Json before = state_;
    // Type 2 pays coins, every other type cash. Kept in a variable because ShowNextPrize may
    // overwrite the type before the push is chosen.
    const bool coins = IntOf(player, "reward_type") == 2;
    LedgerEntry entry;
    Json push;
    if (coins) {
        const int64_t after = IntOf(record->basic, "credit") + IntOf(player, "credit");
        record->basic["credit"] = after;
        entry = {"credit", static_cast<double>(IntOf(player, "credit")), "raffle",
                 static_cast<double>(after), now};
        push = Json{{"credit", after}};
    } else {
        const Json* giftSwitch = Member(record->basic, "gifts_switch");
        const double held = CashOutService::Balance(record->basic);
        // A missing or non-boolean switch counts as off. The limit is held against the balance
        // before the prize: with a limit of 100, a holder of 99 is still paid 10, and a holder of
        // 100 is refused.
        if (giftSwitch == nullptr || !giftSwitch->is_boolean() || !giftSwitch->get<bool>() ||
            held >= maxReward_) {
            // The prize stays to be claimed once cash may be paid again.
            state_ = before;
            send("S2C_get_common_raffle_reward", Json::object(), CashClosed);
            return;
        }
        const double change = static_cast<double>(IntOf(player, "USDs"));
        const double after = CashOutService::Exact(held + change);
        CashOutService::SetBalance(record->basic, after);
        entry = {"spec_coin", change, "raffle", after, now};
        push =
            Json{{"type", "PP"}, {"change", change}, {"spec_coin", after}, {"switch_open", false}};
    }
    // Must follow the reading of the amounts, which it overwrites, and precede the document below,
    // so that the payment and the prize's removal are saved together.
    ShowNextPrize(player);
    const NamedDocument document{DocumentName, state_};
    if (!store_.Save(*record, &entry, &document)) {
        state_ = before;
        send("S2C_get_common_raffle_reward", Json::object(), "SERVER STORE FAILED");
        return;
    }
    send(coins ? "S2C_update_credit" : "S2C_update_spec_coin", push, "");
    send("S2C_get_common_raffle_reward", Json::object(), "");
}

// A full pool schedules its draw.
void RaffleService::AddTickets(const std::string& uid, int64_t tickets, int64_t now) {
    // Changes memory only; the caller stores the state. A reveal time already set is kept, so
    // later tickets do not put the draw off.
    Json& pool = state_["pool"];
    pool["entries"][uid] = IntOf(pool["entries"], uid.c_str()) + tickets;
    pool["fill"] = IntOf(pool, "fill") + tickets;
    if (IntOf(pool, "fill") >= PoolSize && IntOf(pool, "reveal_time") == 0) {
        pool["reveal_time"] = now + RevealDelaySeconds;
        Log("Raffle pool " + std::to_string(IntOf(pool, "no")) + " full: draw at " +
            std::to_string(now + RevealDelaySeconds));
    }
}

void RaffleService::Tick(int64_t now) {
    const int64_t due = IntOf(state_["pool"], "reveal_time");
    // Draw puts in a new pool whose reveal time is 0, so a scheduled draw runs once, however late
    // the call comes.
    if (due != 0 && now >= due) {
        Draw(now);
        Store();
    }
}

double RaffleService::Chance(const std::string& who, int rank) const {
    std::set<std::string> taken;
    // A rank without a configured prize has no chance. The search starts with nobody having won
    // yet.
    return rank <= static_cast<int>(ListOf(conf_, "reward").size()) ? Chance(who, rank, taken)
                                                                    : 0.0;
}

// Over every holder that may take each earlier prize, by its share of the tickets left.
double RaffleService::Chance(const std::string& who, int rank, std::set<std::string>& taken) const {
    const Json& entries = state_["pool"]["entries"];
    double total = 0;
    for (const auto& [uid, tickets] : entries.items()) {
        // Holders who have already won are left out, as their tickets no longer count. `who` is
        // never among them, because the loop below skips it.
        total += taken.contains(uid) ? 0.0 : tickets.get<double>();
    }
    // Nobody is left to win, and the shares below would divide by zero.
    if (total <= 0) {
        return 0.0;
    }
    if (rank == 1) {
        return static_cast<double>(IntOf(entries, who.c_str())) / total;
    }
    // With A holding 2 tickets and B and C 1 each, A's chance of the second prize is 1/4 * 2/3 for
    // B winning first plus the same for C, so 1/3. Each rank adds a level of recursion over the
    // remaining holders, so the third prize costs far more than the second.
    double sum = 0;
    for (const auto& [uid, tickets] : entries.items()) {
        if (uid == who || taken.contains(uid) || tickets.get<double>() <= 0) {
            continue;
        }
        taken.insert(uid);
        sum += tickets.get<double>() / total * Chance(who, rank - 1, taken);
        // Must undo the insert, or the next holder's turn would count this one as a winner too.
        taken.erase(uid);
    }
    return sum;
}

// The first three prizes go by ticket, one to a holder; every other player holding tickets
// takes the consolation prize when there is one.
void RaffleService::Draw(int64_t now) {
    Json& pool = state_["pool"];
    // Prizes are drawn from this copy; winners are marked in `taken` and no ticket count is
    // changed.
    const Json entries = pool["entries"];
    const Json& rewards = ListOf(conf_, "reward");
    std::set<std::string> taken;
    std::string firstWinner;
    for (size_t rank = 1; rank <= 3 && rank <= rewards.size(); ++rank) {
        int64_t total = 0;
        for (const auto& [uid, tickets] : entries.items()) {
            total += taken.contains(uid) ? 0 : tickets.get<int64_t>();
        }
        if (total <= 0) {
            break;
        }
        // Each ticket is one number, walked off holder by holder. With A holding 2 and B 3, the
        // pick is 0 to 4: 1 falls to -1 at A, who wins, while 2 reaches 0 at A and -3 at B, who
        // wins.
        int64_t pick = std::uniform_int_distribution<int64_t>(0, total - 1)(random_);
        for (const auto& [uid, tickets] : entries.items()) {
            if (taken.contains(uid)) {
                continue;
            }
            pick -= tickets.get<int64_t>();
            if (pick < 0) {
                taken.insert(uid);
                firstWinner = rank == 1 ? uid : firstWinner;
                // A house win uses up the prize: no player is awarded it, and the house is out of
                // the later ranks.
                if (uid != House) {
                    Award(Player(uid, now), static_cast<int64_t>(rank), rewards.at(rank - 1));
                }
                break;
            }
        }
    }
    for (const auto& [uid, tickets] : entries.items()) {
        if (uid == House || taken.contains(uid) || tickets.get<int64_t>() <= 0) {
            continue;
        }
        Json& player = Player(uid, now);
        if (rewards.size() > 3) {
            Award(player, 4, rewards.at(3));
        } else if (IntOf(player, "last_reward") != 1) {
            player["rank"] = 0;
        }
    }
    // A draw with no winner and no house tickets leaves no history entry.
    if (!firstWinner.empty() || entries.contains(House)) {
        state_["history"].push_back(
            HistoryEntry(firstWinner, IntOf(entries, firstWinner.c_str()), now));
    }
    Log("Raffle pool " + std::to_string(IntOf(pool, "no")) + " drawn");
    // Comes last, as HistoryEntry and the log line still read the old pool's number. It also
    // clears tickets, fill and reveal time.
    pool = NewPool(IntOf(pool, "no") + 1);
}

// A prize joins the player's unclaimed ones; the first of them is the one shown and claimed.
void RaffleService::Award(Json& player, int64_t rank, const Json& prize) {
    // The value goes to `credit` or `USDs` according to the type, and the other is 0.
    const bool coins = IntOf(prize, "type") == 2;
    Json won = Json{{"rank", rank},
                    {"reward_type", IntOf(prize, "type")},
                    {"credit", coins ? IntOf(prize, "value") : 0},
                    {"USDs", coins ? 0 : IntOf(prize, "value")}};
    if (!player["waiting"].is_array()) {
        player["waiting"] = Json::array();
    }
    player["waiting"].push_back(std::move(won));
    // A prize already on show stays, and the new one queues behind it in order of winning.
    if (IntOf(player, "last_reward") != 1) {
        ShowNextPrize(player);
    }
}

// The shown prize is claimed: the next unclaimed one, when there is one, takes its place.
void RaffleService::ShowNextPrize(Json& player) {
    // Call it only when no prize is shown or the shown one has been paid, since its fields are
    // overwritten. With nothing waiting, only the flag is cleared and the last prize's values
    // remain.
    Json& waiting = player["waiting"];
    if (!waiting.is_array() || waiting.empty()) {
        player["last_reward"] = 0;
        return;
    }
    for (const char* key : {"rank", "reward_type", "credit", "USDs"}) {
        player[key] = waiting.front()[key];
    }
    player["last_reward"] = 1;
    waiting.erase(waiting.begin());
}

// Reads the pool's number from `state_`, so it must run before the drawn pool is replaced.
Json RaffleService::HistoryEntry(const std::string& winner, int64_t tickets, int64_t now) {
    const int64_t number = IntOf(state_["pool"], "no");
    const Json& rewards = ListOf(conf_, "reward");
    Json entry = Json{{"NO", number},
                      {"name", ""},
                      {"icon", ""},
                      {"country", newPlayer_.value("country", "ID")},
                      {"revealed_time", now},
                      {"ticket", tickets},
                      {"price", rewards.empty() ? 0 : IntOf(rewards.at(0), "value")}};
    if (winner == House) {
        // The pool number picks one of six names in turn: 7 % 6 is 1, the second name.
        entry["name"] = HouseNames[static_cast<size_t>(number) % std::size(HouseNames)];
        return entry;
    }
    std::optional<PlayerRecord> record = store_.Find(winner);
    const Json personal = record ? record->personal : Json::object();
    const std::string nick = personal.is_object() ? personal.value("nick", "") : "";
    // A winner without a nick or a record is named by the start of the id: "a1b2c3" becomes
    // "Player a1b2".
    entry["name"] = nick.empty() ? "Player " + winner.substr(0, 4) : nick;
    entry["icon"] = personal.is_object() ? personal.value("icon", "") : "";
    return entry;
}

// "fill" tops the pool up with house tickets and so schedules the draw, doing nothing when it is
// already full. "reveal" draws at once, whatever the reveal time. "free" reaches only players
// already in the raffle state. An unknown argument returns before anything is stored.
std::string RaffleService::Command(std::string_view argument, int64_t now) {
    Json& pool = state_["pool"];
    if (argument == "fill") {
        const int64_t missing = PoolSize - IntOf(pool, "fill");
        if (missing > 0) {
            AddTickets(House, missing, now);
        }
    } else if (argument == "reveal") {
        Draw(now);
    } else if (argument == "free") {
        for (auto& [uid, player] : state_["players"].items()) {
            player["is_free"] = 1;
        }
    } else {
        return "error: raffle needs fill, reveal or free";
    }
    return Store() ? "ok" : "error: the store failed";
}

bool RaffleService::Store() {
    return store_.PutDocument({DocumentName, state_});
}

}  // namespace DevServer
