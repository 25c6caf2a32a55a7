/*
 * Copies the child pointers of the bound component into the fields inherited from RaffleUI,
 * flattening its two nested components on the way.
 */
#include "activities/raffle/RaffleUIRealize.h"

#include <stdexcept>

#include "activities/binders/C504_raffle/com_pend.h"
#include "activities/binders/C504_raffle/com_playerPortraitLottery.h"
#include "activities/binders/C504_raffle/com_raffle.h"

namespace ProjectApp {

void RaffleUIRealize::OnBind() {
    ui = dynamic_cast<UI::C504_raffle::com_raffle*>(baseUI);
    // Stops a wrong component here, because the lines below read through ui without another test.
    if (ui == nullptr) {
        throw std::runtime_error("[RaffleUI]The bound component is not a com_raffle");
    }
    btn_close = ui->btn_close;
    text_luckDraw = ui->text_luckDraw;
    text_winNumber = ui->text_winNumber;
    btn_more = ui->btn_more;
    list_lotteyAwardsChance = ui->list_lotteyAwardsChance;
    text_ticketNumber = ui->text_ticketNumber;
    list_ticketAndDiamond = ui->list_ticketAndDiamond;
    // A package may lack either nested component. Its fields then keep the null they start with,
    // so code that draws through them has to check first.
    if (ui->com_palyer != nullptr) {
        gld_playerPortrait = ui->com_palyer->gld_playerPortrait;
        gld_flag = ui->com_palyer->gld_flag;
        text_playerID = ui->com_palyer->text_playerID;
        cont_haveWinner = ui->com_palyer->cont_haveWinner;
    }
    if (ui->com_pend != nullptr) {
        text_CDTime = ui->com_pend->text_lotteryTime;
        pb_lotteryProgress = ui->com_pend->pb_lotteryProgress;
        cont_lotteryStatus = ui->com_pend->cont_lotteryStatus;
    }
}

}  // namespace ProjectApp
