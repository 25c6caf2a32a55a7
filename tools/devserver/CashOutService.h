#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include "devserver/CardPayouts.h"
#include "devserver/PlayerStore.h"

#include "util/json/JsonFwd.h"

namespace DevServer {

// The e-wallet cash-outs of the server balance ("PP"), one request answered at a time:
// - the timed payout (`item_id` 0): the whole balance, once per player, with the gift switch on
//   and the account at least MMPaypalConst "ActiveTime" days old;
// - an e-wallet order (`item_id` a PpCard row id, a non-empty `mobile`): exactly the row's
//   `reward`, covered by the balance, under the row's rules (CardPayouts: the gift switch,
//   `activeDays`, the day's limit), and only for a row neither road has paid this player.
// A repeat of an accepted cash-out answers success and pays nothing more; an order for a row the
// card road paid is refused. Success pushes the new
// balance; a refusal answers "CASH-OUT REFUSED: " + reason. The timed mode's forfeit (a
// C2S_update_spec_coin without `from` from an enrolled player past the period) empties the
// balance whatever amount it names. C2S_redeem_history {"type":"PP"} lists the cash-outs, the
// cards' (PpCardService, which answers the requests with no number and a card) among them.
// Each player's cash-outs are one stored document, written with the balance it changes.
class CashOutService {
  public:
    using Json = QuorelCore::Json;
    using Send = std::function<void(std::string_view type, const Json& data, std::string_view err)>;

    static constexpr const char* Refused = "CASH-OUT REFUSED: ";
    static constexpr int64_t TimedPayoutItem = 0;

    CashOutService(const Json& tables, const Json& newPlayer, PlayerStore& store);

    // True when the request is the cash-outs'; its replies and pushes go to `send`.
    bool Handle(const std::string& type, const std::string& uid, const Json& data, int64_t now,
                const Send& send);

    int64_t ActiveDays() const { return activeDays_; }
    // The card rows and the record of what each player was paid, shared with the card road.
    CardPayouts& Payouts() { return payouts_; }

    // The player's "PP" cash in its `Basic` record, and the push that reports a change of it.
    static double Balance(const Json& basic);
    static void SetBalance(Json& basic, double value);
    static Json SpecCoinPush(double change, double after);
    // Dollars on the cash step of CashAmount (ten-thousandths), 0 for a number out of its range.
    static double Exact(double dollars);
    // The player's cash-out document ("orders", "records" and what other roads keep in it);
    // every road's records go in its "records", so the history lists them all in order.
    Json Record(const std::string& uid);
    static std::string DocumentName(const std::string& uid) { return "cashout:" + uid; }

  private:
    void RedeemSpecCoin(const std::string& uid, const Json& data, int64_t now, const Send& send);
    // What a cash-out request names, and what the checks make of it.
    struct Order {
        int64_t item = 0;
        double amount = 0;
        std::string mobile;
        // The amount to pay; -1 for a repeat of an accepted cash-out.
        double paid = 0;
        // The day's count an order raises.
        std::string limitName;
    };

    // Empty when the cash-out may be paid; `order.paid` is then its amount.
    std::string Fault(const PlayerRecord& player, const Json& record, int64_t now,
                      Order& order) const;
    std::string TimedFault(const PlayerRecord& player, const Json& record, int64_t now,
                           Order& order) const;
    std::string OrderFault(const PlayerRecord& player, const Json& record, int64_t now,
                           Order& order) const;
    bool Pay(PlayerRecord& player, Json& record, const Order& order, int64_t now, const Send& send);
    bool IsForfeit(const PlayerRecord& player, const Json& data, int64_t now) const;
    void Forfeit(PlayerRecord& player, const Json& data, int64_t now, const Send& send);
    void History(const std::string& uid, const Json& data, const Send& send);
    bool PastPeriod(const PlayerRecord& player, int64_t now) const;

    int64_t activeDays_ = 2;
    PlayerStore& store_;
    CardPayouts payouts_;
};

}  // namespace DevServer
