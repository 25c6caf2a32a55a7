#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>
#include "devserver/CashOutService.h"
#include "devserver/PlayerStore.h"

#include "util/json/JsonFwd.h"

namespace DevServer {

// The PayPal and Amazon card cash-outs and the daily counters.
// - C2S_redeem_spec_coin with `mobile` null and a card's `item_id`: pays a "PpCard" row when the
//   row's `reward` is the `amount` and its `type` fits `redeem_type` (0 "PP", else "AWS"), the
//   request names a valid e-mail, the balance covers it and the row's rules allow it
//   (CardPayouts: the gift switch, `activeDays`, today's server-wide count of the card for the
//   entry of the login's IP country against that entry's `dailyRedeemLimit`), and neither road
//   has paid the row to the player. The debit, the record, the count and the payout are one
//   transaction. Success pushes the balance; a repeat of an accepted card cash-out (its reply
//   lost) answers success and pays nothing more; a refusal answers "CASH-OUT REFUSED: " +
//   reason. The records join the e-wallet ones in the history.
// - C2S_get_counter / C2S_add_counter {"type":"daily"}: a player's counters of the server day,
//   answered with S2C_get_counter. A "redeem_limit_" counter reads the server-wide count the
//   card cash-outs keep, and an add to it counts nothing, as the cash-out itself has counted.
class PpCardService {
  public:
    using Json = QuorelCore::Json;
    using Send = CashOutService::Send;

    static constexpr const char* Refused = CashOutService::Refused;
    static constexpr const char* CounterRefused = "COUNTER REFUSED: ";
    static constexpr const char* LimitPrefix = CardPayouts::LimitPrefix;

    PpCardService(PlayerStore& store, CashOutService& cashOut);

    // True when the request is this service's; its replies and pushes go to `send`.
    bool Handle(const std::string& type, const std::string& uid, const Json& data, int64_t now,
                const Send& send);

  private:
    // What a card cash-out names, read from its request.
    struct Request {
        double amount = 0;
        int64_t card = 0;
        std::string redeemType;
        std::string email;
        std::string country;
    };

    static bool IsCardCashOut(const Json& data);
    static std::string ReadRequest(const Json& data, Request& request);
    void Redeem(const std::string& uid, const Json& data, int64_t now, const Send& send);
    // Empty when the card may be paid; `limitName` is then the count it raises and `repeat`
    // tells a repeat of an accepted card cash-out.
    std::string Fault(const PlayerRecord& player, const Json& record, const Request& request,
                      int64_t now, std::string& limitName, bool& repeat) const;
    void Pay(PlayerRecord& player, Json record, const Request& request,
             const std::string& limitName, int64_t now, const Send& send);
    void Counter(const std::string& type, const std::string& uid, const Json& data, int64_t now,
                 const Send& send);

    static std::string PlayerCounterDocument(const std::string& uid, const std::string& name,
                                             int64_t now);

    PlayerStore& store_;
    CashOutService& cashOut_;
    CardPayouts& payouts_;
};

}  // namespace DevServer
