/*
 * Connects the winners screen to the UI bus, so that its open and close messages reach the
 * handlers registered here, and supplies the screen to show.
 */
#include "activities/raffle/LotteryRankUICtrl.h"

#include "activities/ActivityModuleFactories.h"
#include "activities/raffle/LotteryRankUIRealize.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"

namespace ProjectApp {

// The Realize type is needed: it fills the child pointers in OnBind, and without them OnOpen would
// show no rows.
std::shared_ptr<QuorelCore::BaseUI> LotteryRankUICtrl::MakeUI() {
    return CreateUI<LotteryRankUIRealize>();
}

void LotteryRankUICtrl::AddListener() {
    listeners.Add<&LotteryRankUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenLotteryRankUI,
                                                this);
    listeners.Add<&LotteryRankUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseLotteryRankUI,
                                                 this);
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeLotteryRankUICtrl() {
    return std::make_unique<LotteryRankUICtrl>();
}

}  // namespace ProjectApp
