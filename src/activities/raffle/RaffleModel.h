#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/module/BaseModel.h"
#include "net/protocol/S2C_common_raffle_extra_info.h"
#include "net/protocol/S2C_common_raffle_history.h"

namespace ProjectApp {

namespace Protocol {
struct Conf;
struct RaffleReward;
struct RaffleTicket;
}  // namespace Protocol

// The player's view of the server raffle: the last pool state and the last winners the server
// sent, the built-in win rates and the rules pictures. It decides nothing itself: prices and
// rates are read from the server's data and configuration at the moment they are asked for.
// Main thread only.
class RaffleModel : public QuorelCore::BaseModel {
  public:
    std::shared_ptr<Protocol::S2C_common_raffle_extra_info_data> extraInfo;
    std::shared_ptr<Protocol::S2C_common_raffle_history_data> historyList;
    // The `reward` entry each prize position shows: the second, the first and the third prize.
    std::array<int32_t, 3> raffleLotteryAry{1, 0, 2};
    // Shown per prize position while the pool is still filling.
    std::array<float, 3> raffleLotteryRate{0.05f, 0.13f, 0.27f};
    std::array<std::string, 2> RaffleRules{"img_raffleRules1", "img_raffleRules2"};
    // Tickets one free or video ticket gives.
    int32_t freeTicket = 1;

    // A draw is scheduled.
    bool RevealedingStatus() const;
    // The discount of the shop position as the packs already bought earn it.
    double GetBuyTicketDegressionRate(int32_t index) const;
    // The coins the shop position costs now: the discounted price rounded up; 0 without a pack.
    int64_t GetTicketPrice(int32_t index) const;
    // The first shop position is offered as a video ticket now.
    bool CanADBuyTickets(int32_t index) const;
    // The chance of the prize position as a fraction.
    double GetWinPrizeRate(int32_t index) const;

    // The configuration's pack at a shop position, or prize entry; null when there is none.
    static const Protocol::RaffleTicket* ShopAt(int32_t index);
    static const Protocol::RaffleReward* RewardAt(int32_t index);
    static int32_t ShopCount();
    static int32_t RewardCount();

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
