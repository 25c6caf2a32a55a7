#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>
#include "devserver/PlayerStore.h"

#include "util/json/JsonFwd.h"

namespace DevServer {

// Which player each store purchase (its package and order) was granted to, and until when. A
// purchase grants once: to the first player who verifies it, for one period. The same player's
// replay while the period runs is answered with what was granted; a replay after it, or another
// player's, grants nothing.
class StoreTokens {
  public:
    using Json = QuorelCore::Json;

    // How a verified purchase may be used now.
    struct Use {
        // Why it grants nothing; empty when it may be granted or answered.
        std::string fault;
        // The purchase was granted to this player before and its period still runs.
        bool granted = false;
    };

    explicit StoreTokens(PlayerStore& store) : store_(store) {}

    Use Check(const std::string& uid, const std::string& packageName, const std::string& orderId,
              int64_t now) const;
    // The record of a grant, to be written with the player's new item.
    static NamedDocument Grant(const std::string& uid, const std::string& packageName,
                               const std::string& orderId, const std::string& productId,
                               int64_t expire);

  private:
    static std::string DocumentName(const std::string& packageName, const std::string& orderId);

    PlayerStore& store_;
};

}  // namespace DevServer
