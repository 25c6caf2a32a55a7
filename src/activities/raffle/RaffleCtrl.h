#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
class TaskProcedure;
class TaskSequence;
}  // namespace QuorelCore

namespace ProjectApp {

class RaffleModel;

// The raffle's exchange with the game server: asks for the pool state and the winners, buys
// packs, takes free and video tickets and claims prizes, and runs the short sequence the raffle
// screen starts when it opens (the rules once, then the first requests). Balances change only
// through the server's balance messages. Main thread only.
class RaffleCtrl : public QuorelCore::BaseCtrl {
  public:
    static constexpr const char* NotEnoughDiamonds = "NOT ENOUGH DIAMONDS";
    static constexpr const char* BuyTicketEvent = "raffle_buy_ticket_btn_click";

    RaffleCtrl();
    ~RaffleCtrl() override;

    RaffleModel* model = nullptr;
    // A request of that kind went out and has had no answer yet.
    bool c2sRaffleExtraInfo = false;
    bool c2sRafflehistoryInfo = false;
    // The shop position of the last purchase request.
    int32_t index = 0;
    // The shop positions whose purchase went out and waits, in the order sent: the server
    // answers them in that order, and each waits for its answer before it is bought again.
    std::deque<int32_t> buying;

    void RequestRaffleBasicInfo(const QuorelCore::Payload& param = {});
    void RequestC2S_common_raffle_extra_info(const QuorelCore::Payload& param = {});
    void RequestC2S_common_raffle_history(const QuorelCore::Payload& param = {});
    // The payload is the shop position as a boxed int.
    void RequestC2S_common_raffle_pool_buy_ticket(const QuorelCore::Payload& param);
    // The payload, when given, is true for a video ticket.
    void RequestC2S_common_raffle_pool_free_ticket(const QuorelCore::Payload& param = {});
    void RequsetC2S_get_common_raffle_reward(const QuorelCore::Payload& param = {});

    void InitRafflePopupsProcess(const QuorelCore::Payload& param = {});
    void NextGameStartProcess(const QuorelCore::Payload& param = {});
    // The step of the opening sequence that waits; null when none.
    QuorelCore::TaskProcedure* WaitingProcedure() const { return procedure.get(); }

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void AddServerListener() override;

  private:
    void ShowRaffleRulesView(QuorelCore::TaskProcedure& step);
    void RaffleProcessFinish(QuorelCore::TaskProcedure& step);

    void OnExtraInfo(const QuorelCore::BaseS2CJsonProto& message);
    void OnHistory(const QuorelCore::BaseS2CJsonProto& message);
    void OnBuyTicket(const QuorelCore::BaseS2CJsonProto& message);
    void OnFreeTicket(const QuorelCore::BaseS2CJsonProto& message);
    void OnReward(const QuorelCore::BaseS2CJsonProto& message);
    void OpenTicketBanner(int32_t tickets);

    std::unique_ptr<QuorelCore::TaskSequence> taskSequence;
    std::shared_ptr<QuorelCore::TaskProcedure> procedure;
};

}  // namespace ProjectApp
