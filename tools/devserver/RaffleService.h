#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include "devserver/PlayerStore.h"

#include "util/json/JsonFwd.h"

namespace DevServer {

// The server raffle: one pool at a time that players fill with tickets (packs bought with
// coins, a free ticket a day, video tickets every `ad_wait_time` minutes). When the pool is
// full its draw is scheduled; at that time the prizes of `reward` are drawn by ticket (the
// house's tickets fill what players did not buy), each winner's prize is kept until claimed
// (a prize won while an earlier one waits queues behind it and is shown once that is claimed),
// the draw joins the history and a new pool opens. The state is one stored document, written
// in the same transaction as any balance it changes. Owned by the server's I/O thread.
class RaffleService {
  public:
    using Json = QuorelCore::Json;
    // One message to the requesting client.
    using Send = std::function<void(std::string_view type, const Json& data, std::string_view err)>;

    static constexpr int64_t PoolSize = 100;
    static constexpr int64_t RevealDelaySeconds = 120;
    static constexpr const char* DocumentName = "raffle";
    static constexpr const char* House = "";

    // A cash prize is paid only while the player's gift switch is on and the cash balance is
    // below `maxReward`, as every other cash.
    RaffleService(const Json& conf, const Json& newPlayer, PlayerStore& store,
                  std::mt19937_64& random, double maxReward);

    // True when the request is the raffle's; its replies (and balance pushes) go to `send`.
    bool Handle(const std::string& type, const std::string& uid, const Json& data, int64_t now,
                const Send& send);
    // "fill", "reveal" or "free": answered "ok" or "error: ...".
    std::string Command(std::string_view argument, int64_t now);
    // Runs a draw that has fallen due.
    void Tick(int64_t now);

  private:
    Json& Player(const std::string& uid, int64_t now);
    Json ExtraInfo(const std::string& uid, int64_t now);
    void BuyTicket(const std::string& uid, const Json& data, int64_t now, const Send& send);
    void FreeTicket(const std::string& uid, const Json& data, int64_t now, const Send& send);
    void Claim(const std::string& uid, int64_t now, const Send& send);
    // The discounted price of a pack, as the client computes it.
    int64_t PackPrice(int64_t position, int64_t bought) const;
    void AddTickets(const std::string& uid, int64_t tickets, int64_t now);
    void Draw(int64_t now);
    // The chance that `who` takes the prize of `rank` (1 first) in a draw by ticket without
    // two prizes for one holder.
    double Chance(const std::string& who, int rank) const;
    double Chance(const std::string& who, int rank, std::set<std::string>& taken) const;
    static void Award(Json& player, int64_t rank, const Json& prize);
    static void ShowNextPrize(Json& player);
    Json HistoryEntry(const std::string& winner, int64_t tickets, int64_t now);
    bool Store();

    Json conf_;
    Json newPlayer_;
    PlayerStore& store_;
    std::mt19937_64& random_;
    double maxReward_ = 0;
    Json state_;
};

}  // namespace DevServer
