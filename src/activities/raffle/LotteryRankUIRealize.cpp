/*
 * Copies the component's children into the winners screen, and throws on a component of another
 * type, so that a mismatch stops at binding and not as an empty screen.
 */
#include "activities/raffle/LotteryRankUIRealize.h"

#include <stdexcept>

#include "activities/binders/C504_raffle/com_lotteryRank.h"

namespace ProjectApp {

void LotteryRankUIRealize::OnBind() {
    ui = dynamic_cast<UI::C504_raffle::com_lotteryRank*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[LotteryRankUI]The bound component is not a com_lotteryRank");
    }
    list_lotteryList = ui->list_lotteryList;
    btn_close = ui->btn_close;
}

}  // namespace ProjectApp
