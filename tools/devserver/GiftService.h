#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include "devserver/PlayerStore.h"

#include "util/json/JsonFwd.h"

namespace DevServer {

// The gift-card shop of the server: the countries it serves and their cards from the server
// catalogue, and the redeem of a card for coins. A redeem takes the card's price from the
// server balance and files a gift record (status 0, processing) in the player's gifts, both in
// one transaction. Owned by the server's I/O thread.
class GiftService {
  public:
    using Json = QuorelCore::Json;
    using Send = std::function<void(std::string_view type, const Json& data, std::string_view err)>;

    static constexpr const char* Refused = "REDEEM REFUSED: ";

    // `catalogue`: {"countries": [codes], "cards": {code: [{provider, gifts: [...]}]}}.
    GiftService(const Json& catalogue, PlayerStore& store);

    // True when the request is the shop's; its replies and the balance push go to `send`.
    bool Handle(const std::string& type, const std::string& uid, const Json& data, int64_t now,
                const Send& send);
    // The player's gift records, oldest first, as the user info carries them.
    Json Records(const std::string& uid) const;

  private:
    Json CardList(const Json& data) const;
    void Redeem(const std::string& uid, const Json& data, int64_t now, const Send& send);
    // The card of that id with its country and provider; null when the catalogue has none.
    Json FindCard(int64_t id) const;
    static std::string ContactFault(const Json& data);
    static std::string DocumentName(const std::string& uid);

    Json catalogue_;
    PlayerStore& store_;
};

}  // namespace DevServer
