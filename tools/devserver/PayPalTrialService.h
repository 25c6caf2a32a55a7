#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include "devserver/PlayerStore.h"

#include "util/json/JsonFwd.h"

namespace DevServer {

// The server side of the PayPal trial. The server counts each player's online time itself, from
// the moment a connection logs in to the moment the player's last connection ends, and keeps it
// with the player's adverts in a stored document of that player's own, so that what a
// disconnect writes does not grow with the number of players. An advert's time cut is granted only
// within the cool-down, the daily limit and the threshold of the configuration's "paypal_trial"; a
// refused cut changes nothing. Owned by the server's I/O thread.
class PayPalTrialService {
  public:
    using Json = QuorelCore::Json;
    // One message to the requesting client.
    using Send = std::function<void(std::string_view type, const Json& data, std::string_view err)>;
    // The uids of the players this player invited.
    using FriendsOf = std::function<std::vector<std::string>(const std::string& uid)>;

    // Each player's record is the document "paypal_trial:" + uid; "paypal_trial" held them all
    // before and is read once, at start, to move them.
    static constexpr const char* SharedDocumentName = "paypal_trial";
    static constexpr const char* BadUids = "UIDS MUST BE A LIST OF STRINGS";
    static constexpr const char* StoreFailed = "SERVER STORE FAILED";

    // Statuses of a refused time cut.
    static constexpr int32_t CoolingDown = 1;
    static constexpr int32_t DailyLimitReached = 2;
    static constexpr int32_t BelowThreshold = 3;
    static constexpr int32_t NotSaved = 4;

    PayPalTrialService(const Json& conf, PlayerStore& store, FriendsOf friendsOf);

    // True when the request is one of the trial's; its replies go to `send`.
    bool Handle(const std::string& type, const std::string& uid, const Json& data, int64_t now,
                const Send& send);
    // The info part "paypal_trial".
    Json InfoPart(const std::string& uid, int64_t now) const;
    // A connection of the player logged in, or one that had logged in ended.
    void Online(const std::string& uid, int64_t now);
    void Offline(const std::string& uid, int64_t now);
    // Seconds counted so far: the stored time and the running connection time.
    int64_t ValidOnlineTime(const std::string& uid, int64_t now) const;

  private:
    struct Presence {
        int connections = 0;
        int64_t since = 0;
    };

    void ReduceTime(const std::string& uid, int64_t now, const Send& send);
    void FriendsInfo(const std::string& uid, const Json& data, int64_t now, const Send& send);
    // The refusal status of a cut now; 0 when it is allowed.
    int32_t CutRefusal(const std::string& uid, int64_t now) const;
    int32_t TodayCount(const Json& record, int64_t now) const;
    void MoveSharedDocument();
    Json Record(const std::string& uid) const;
    static std::string PlayerDocumentName(const std::string& uid);
    const Json& Conf() const;
    // Hours of the configuration in whole seconds.
    int64_t Seconds(const char* hoursKey) const;

    Json conf_;
    PlayerStore& store_;
    FriendsOf friendsOf_;
    std::map<std::string, Presence> online_;
};

}  // namespace DevServer
