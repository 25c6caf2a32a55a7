#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>
#include "devserver/PlayerStore.h"

#include "util/json/JsonFwd.h"

namespace DevServer {

// What the two roads that pay a "PpCard" row (the card cash-out and the e-wallet order) share:
// the rows, the rules a row sets (the gift switch, `activeDays`, today's server-wide count of
// the row for the entry of the login's IP country against its `dailyRedeemLimit`) and the one
// record of which rows each player has been paid, checked and written with the payment in one
// transaction whichever road pays.
class CardPayouts {
  public:
    using Json = QuorelCore::Json;

    static constexpr const char* CardRoad = "card";
    static constexpr const char* WalletRoad = "e-wallet";
    static constexpr const char* LimitPrefix = "redeem_limit_";

    CardPayouts(const Json& tables, const Json& newPlayer, PlayerStore& store);

    const Json* Row(int64_t id) const;
    // The road that paid this row to the player; empty when none has. `record` is the
    // player's cash-out document, whose lists name the rows paid before this record was kept.
    std::string PaidBy(const std::string& uid, int64_t card, const Json& record) const;
    // Empty when the row's rules let the player be paid now; `limitName` is then the count the
    // payment raises.
    std::string RowFault(const PlayerRecord& player, const Json& row, int64_t now,
                         std::string& limitName) const;
    // Writes the player, its ledger line, its cash-out document, the raised count and the
    // payout, all or none; PaidBefore when another request paid the row first.
    PayoutSave Pay(const CardPayout& payout, const PlayerRecord& player, const LedgerEntry& entry,
                   const NamedDocument& record, const std::string& limitName);

    // Today's count of a "redeem_limit_" counter, and the document that keeps it.
    int64_t Count(const std::string& document) const;
    static std::string LimitDocument(const std::string& name, int64_t now);

  private:
    std::string LimitFault(const Json& row, int64_t card, int64_t now,
                           std::string& limitName) const;

    Json cards_;
    std::string ipCountry_;
    PlayerStore& store_;
};

}  // namespace DevServer
