#pragma once

#include <cstdint>

#include "activities/binders/C504_raffle/com_lotteyAwardsChance.h"
#include "net/protocol/Conf.h"
#include "presentation/screens/GCtrl.h"

namespace Toolkit {
class Controller;
class TextField;
}  // namespace Toolkit

namespace ProjectApp {

class RaffleModel;

// One prize cell of the raffle screen: amount, kind, grade and the player's win rate. Its
// children are fetched by RaffleLotteryItemGCtrlRealize.
class RaffleLotteryItemGCtrl : public QuorelCore::GCtrl<UI::C504_raffle::com_lotteyAwardsChance> {
  public:
    RaffleLotteryItemGCtrl(Toolkit::Object* component, RaffleModel* raffleModel)
        : GCtrl(component), model(raffleModel) {}

    Toolkit::TextField* text_rewardsNumber = nullptr;
    Toolkit::TextField* text_percentage = nullptr;
    Toolkit::Controller* cont_levelAwards = nullptr;
    Toolkit::Controller* cont_rewardType = nullptr;
    RaffleModel* model = nullptr;
    Protocol::RaffleReward raffleReward;
    // The prize position 0, 1 or 2.
    int32_t index = 0;

    void SetData(const Protocol::RaffleReward& reward, int32_t position);
    void OnFreshView() override;
};

// The prize cell its list makes.
class RaffleLotteryItemGCtrlRealize : public RaffleLotteryItemGCtrl {
  public:
    using RaffleLotteryItemGCtrl::RaffleLotteryItemGCtrl;
    void OnBind() override;
};

}  // namespace ProjectApp
