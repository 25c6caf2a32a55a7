/*
 * Binds the result popup to its package component by copying child widgets into the base class
 * fields, and throws if the component has another type.
 */
#include "activities/raffle/RaffleRewardPopUIRealize.h"

#include <stdexcept>

#include "activities/binders/C504_raffle/com_content.h"
#include "activities/binders/C504_raffle/com_raffleRewardPop.h"

namespace ProjectApp {

void RaffleRewardPopUIRealize::OnBind() {
    ui = dynamic_cast<UI::C504_raffle::com_raffleRewardPop*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error(
            "[RaffleRewardPopUI]The bound component is not a com_raffleRewardPop");
    }
    btn_claim = ui->btn_claim;
    // Without the nested content both fields stay null and the popup skips them.
    if (ui->com_content != nullptr) {
        text_cashNumberClaimed = ui->com_content->text_cashNumberClaimed;
        cont_lottery = ui->com_content->cont_lottery;
    }
}

}  // namespace ProjectApp
