/*
 * Draws one prize cell from its stored reward and position, and takes the player's win rate from
 * the model at each redraw, so the cell must be redrawn when the ticket count changes.
 */
#include "activities/raffle/RaffleLotteryItemGCtrl.h"

#include <string>

#include "activities/raffle/RaffleModel.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

void RaffleLotteryItemGCtrl::SetData(const Protocol::RaffleReward& reward, int32_t position) {
    raffleReward = reward;
    index = position;
    OnFreshView();
}

void RaffleLotteryItemGCtrl::OnFreshView() {
    if (text_rewardsNumber != nullptr) {
        const std::string amount = std::to_string(raffleReward.value);
        // Only type 3 is shown as money: a value of 50 reads "$50" there and "50" for other types.
        text_rewardsNumber->SetText(raffleReward.type == 3 ? "$" + amount : amount);
    }
    if (text_percentage != nullptr) {
        // The model's rate is a fraction: 0.1234 reads "12.34%". Without pool data or tickets the
        // text is a plain "0%" and the rate isn't asked for.
        const bool holdsTickets =
            model != nullptr && model->extraInfo && model->extraInfo->ticket != 0;
        text_percentage->SetText(
            holdsTickets
                ? QuorelCore::TextFormat::Of("{0:f2}", model->GetWinPrizeRate(index) * 100) + "%"
                : "0%");
    }
    if (cont_rewardType != nullptr) {
        // Type 2 selects page 0; other types, 3 included, share page 1.
        cont_rewardType->SetSelectedIndex(raffleReward.type == 2 ? 0 : 1);
    }
    if (cont_levelAwards != nullptr) {
        cont_levelAwards->SetSelectedIndex(index);
    }
}

void RaffleLotteryItemGCtrlRealize::OnBind() {
    if (ui == nullptr) {
        return;
    }
    text_rewardsNumber = ui->text_rewardsNumber;
    text_percentage = ui->text_percentage;
    cont_levelAwards = ui->cont_levelAwards;
    cont_rewardType = ui->cont_rewardType;
}

}  // namespace ProjectApp
