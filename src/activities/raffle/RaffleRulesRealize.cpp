/*
 * Binds the rules screen to its package component by copying the page controller, picture list and
 * close button, and throws if the component has another type.
 */
#include "activities/raffle/RaffleRulesRealize.h"

#include <stdexcept>

#include "activities/binders/C504_raffle/com_lotteryRules.h"

namespace ProjectApp {

void RaffleRulesRealize::OnBind() {
    ui = dynamic_cast<UI::C504_raffle::com_lotteryRules*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[RaffleRulesUI]The bound component is not a com_lotteryRules");
    }
    cont_lotteryRules = ui->cont_lotteryRules;
    list_lotteryList = ui->list_lotteryList;
    btn_close = ui->btn_close;
}

}  // namespace ProjectApp
