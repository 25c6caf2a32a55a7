/*
 * Keeps the PayPal trial's online time for each player and answers the request to shorten the wait
 * by an ad and the request for friends' times. The total is the "online" seconds of the player's
 * stored record plus the running stay in online_, which Online opens and Offline closes into the
 * record. An ad cut adds to the same stored seconds, so every reader of the total sees it. Each
 * player's record is its own document, and the constructor first moves any records out of the
 * older shared one.
 */
#include "devserver/PayPalTrialService.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "devserver/RequestFields.h"
#include "devserver/ServerLog.h"

namespace DevServer {
namespace {

using QuorelCore::Json;

constexpr int64_t Day = 86400;

// Any JSON number is taken, with its fraction cut off; everything else reads as 0, so a missing
// setting or record member counts as 0.
int64_t IntOf(const Json& object, const char* key) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && found != object.end() && found->is_number() ? found->get<int64_t>()
                                                                             : 0;
}

// The client reads the counts as 32-bit numbers.
int64_t Clamped(int64_t value) {
    return std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max());
}

// The uids of the request, or none when they are not a list of strings.
std::optional<std::vector<std::string>> Uids(const Json& data) {
    const auto found = data.is_object() ? data.find("uids") : data.end();
    // An absent or null list is a valid request for no one, unlike a list of the wrong type. A
    // single item that is not a string refuses the whole list.
    if (!data.is_object() || found == data.end() || found->is_null()) {
        return std::vector<std::string>{};
    }
    if (!found->is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> uids;
    for (const Json& item : *found) {
        if (!item.is_string()) {
            return std::nullopt;
        }
        uids.push_back(item.get<std::string>());
    }
    return uids;
}

}  // namespace

PayPalTrialService::PayPalTrialService(const Json& conf, PlayerStore& store, FriendsOf friendsOf)
    : conf_(conf), store_(store), friendsOf_(std::move(friendsOf)) {
    MoveSharedDocument();
}

// Earlier servers kept every player's record in one document: each record moves to its own,
// all in one transaction, and the shared one is left empty.
void PayPalTrialService::MoveSharedDocument() {
    const Json shared = store_.Document(SharedDocumentName);
    const Json* players = Member(shared, "players");
    // After a successful move the shared map is empty, so later starts end here.
    if (players == nullptr || !players->is_object() || players->empty()) {
        return;
    }
    std::vector<NamedDocument> documents;
    for (const auto& [uid, record] : players->items()) {
        documents.push_back({PlayerDocumentName(uid), record});
    }
    // Emptying the shared document belongs to the same save: if it stayed full, the next start
    // would write the old records over newer ones.
    documents.push_back({SharedDocumentName, Json{{"players", Json::object()}}});
    if (!store_.Save(std::vector<PlayerWrite>{}, documents)) {
        Log("The PayPal trial's records stay in their shared document: the store failed");
    }
}

bool PayPalTrialService::Handle(const std::string& type, const std::string& uid, const Json& data,
                                int64_t now, const Send& send) {
    if (type == "C2S_paypaltrial_reduce_time") {
        ReduceTime(uid, now, send);
    } else if (type == "C2S_friends_info") {
        FriendsInfo(uid, data, now, send);
    } else {
        return false;
    }
    return true;
}

// The online time includes the running stay. A player who is not connected has a last_beat_time of
// 0, others the start of their stay.
Json PayPalTrialService::InfoPart(const std::string& uid, int64_t now) const {
    const Json record = Record(uid);
    const auto present = online_.find(uid);
    return Json{{"is_got", record.value("is_got", false)},
                {"last_ad_time", IntOf(record, "last_ad_time")},
                {"today_watchad_cnt", TodayCount(record, now)},
                {"valid_online_time", Clamped(ValidOnlineTime(uid, now))},
                {"last_beat_time", present != online_.end() ? present->second.since : 0}};
}

void PayPalTrialService::Online(const std::string& uid, int64_t now) {
    Presence& presence = online_[uid];
    // Only the connection that finds the count at zero starts the stay. With connections at 100
    // and 160, the stay runs from 100.
    if (presence.connections++ == 0) {
        presence.since = now;
    }
}

// The time of a stay is kept when the player's last connection ends; a store failure loses only
// that stay, never what was kept before.
void PayPalTrialService::Offline(const std::string& uid, int64_t now) {
    const auto found = online_.find(uid);
    // The count drops inside the test, so a connection that is not the last one ends here. An
    // Offline for an unknown player is ignored.
    if (found == online_.end() || --found->second.connections > 0) {
        return;
    }
    // A stay from 100 to 400 adds 300 seconds. A clock that was set back gives 0 and not a
    // negative stay.
    const int64_t stay = std::max<int64_t>(0, now - found->second.since);
    // The stay must be worked out before this, because erasing invalidates found. The entry has to
    // go, or ValidOnlineTime would count the stay a second time.
    online_.erase(found);
    Json record = Record(uid);
    record["online"] = IntOf(record, "online") + stay;
    store_.PutDocument({PlayerDocumentName(uid), record});
}

// For example, 3600 stored seconds and a stay begun 120 seconds ago give 3720.
int64_t PayPalTrialService::ValidOnlineTime(const std::string& uid, int64_t now) const {
    int64_t seconds = IntOf(Record(uid), "online");
    const auto present = online_.find(uid);
    if (present != online_.end()) {
        seconds += std::max<int64_t>(0, now - present->second.since);
    }
    return seconds;
}

// The status carries the outcome, 0 for a cut that was stored; the error text stays empty even for
// a refusal.
void PayPalTrialService::ReduceTime(const std::string& uid, int64_t now, const Send& send) {
    int32_t status = CutRefusal(uid, now);
    if (status == 0) {
        Json record = Record(uid);
        record["online"] = IntOf(record, "online") + Seconds("ads_reduce_time");
        // The count must be read before ad_day changes. With 3 ads on day 5, the first ad on day 6
        // gives 0 + 1; with ad_day set first it would give 4.
        record["ad_count"] = TodayCount(record, now) + 1;
        record["ad_day"] = now / Day;
        record["last_ad_time"] = now;
        if (!store_.PutDocument({PlayerDocumentName(uid), record})) {
            status = NotSaved;
        }
    }
    if (status != 0) {
        Log("Refused C2S_paypaltrial_reduce_time: status " + std::to_string(status));
    }
    send("S2C_paypaltrial_reduce_time", Json{{"status", status}}, "");
}

// Changes nothing; the first reason that applies is returned, and 0 allows the cut.
int32_t PayPalTrialService::CutRefusal(const std::string& uid, int64_t now) const {
    const Json record = Record(uid);
    const int64_t lastAd = IntOf(record, "last_ad_time");
    // A last_ad_time of 0 means no ad yet and skips the wait. This setting is compared in seconds,
    // while those read through Seconds are in hours.
    if (lastAd > 0 && now - lastAd < IntOf(Conf(), "ads_cooldown_time")) {
        return CoolingDown;
    }
    // Without a configured limit this compares with 0 and refuses every cut.
    if (TodayCount(record, now) >= IntOf(Conf(), "ads_daily_limit")) {
        return DailyLimitReached;
    }
    // With 10 hours required and 30000 seconds online, 6000 remain; a threshold of 2 hours is
    // 7200, so the cut is refused. An equal value is refused too.
    const int64_t remaining = Seconds("require_online_time") - ValidOnlineTime(uid, now);
    if (remaining <= Seconds("ads_cooling_time_threshold")) {
        return BelowThreshold;
    }
    return 0;
}

// Answers only for the caller's own friends, in the order asked. Other uids are dropped without an
// error.
void PayPalTrialService::FriendsInfo(const std::string& uid, const Json& data, int64_t now,
                                     const Send& send) {
    const std::optional<std::vector<std::string>> asked = Uids(data);
    if (!asked) {
        Log(std::string("Refused C2S_friends_info: ") + BadUids);
        send("S2C_friends_info", Json(), BadUids);
        return;
    }
    const std::vector<std::string> invited = friendsOf_(uid);
    const std::set<std::string> friends(invited.begin(), invited.end());
    std::set<std::string> listed;
    Json result = Json::array();
    for (const std::string& friendUid : *asked) {
        // The insert reports false for a uid already listed, so a repeated one yields a single
        // row.
        if (!friends.contains(friendUid) || !listed.insert(friendUid).second) {
            continue;
        }
        const std::optional<PlayerRecord> player = store_.Find(friendUid);
        const Json personal = player ? player->personal : Json::object();
        result.push_back(Json{{"uid", friendUid},
                              {"valid_online_time", Clamped(ValidOnlineTime(friendUid, now))},
                              {"icon", TextOf(personal, "icon")},
                              {"nick", TextOf(personal, "nick")}});
    }
    send("S2C_friends_info", Json{{"status", "ok"}, {"result", std::move(result)}}, "");
}

// The stored count is valid only for its own day, so a new day starts at 0 without anything being
// reset.
int32_t PayPalTrialService::TodayCount(const Json& record, int64_t now) const {
    return IntOf(record, "ad_day") == now / Day ? static_cast<int32_t>(IntOf(record, "ad_count"))
                                                : 0;
}

// A player without a stored record gets an empty object, which callers can read as zeros and fill
// in.
Json PayPalTrialService::Record(const std::string& uid) const {
    Json record = store_.Document(PlayerDocumentName(uid));
    return record.is_object() ? record : Json::object();
}

std::string PayPalTrialService::PlayerDocumentName(const std::string& uid) {
    return std::string(SharedDocumentName) + ":" + uid;
}

const Json& PayPalTrialService::Conf() const {
    static const Json none = Json::object();
    const auto found = conf_.is_object() ? conf_.find("paypal_trial") : conf_.end();
    return conf_.is_object() && found != conf_.end() && found->is_object() ? *found : none;
}

// The settings are in hours and may be fractions: 1.5 gives 5400. Parts of a second are cut off.
int64_t PayPalTrialService::Seconds(const char* hoursKey) const {
    return static_cast<int64_t>(RealOf(Conf(), hoursKey) * 3600.0);
}

}  // namespace DevServer
