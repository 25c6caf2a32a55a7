/*
 * Connects the result popup to the UI message bus: the open and close messages registered in
 * AddListener end in OpenUI and CloseUI, and MakeUI supplies the popup object.
 */
#include "activities/raffle/RaffleRewardPopUICtrl.h"

#include "activities/ActivityModuleFactories.h"
#include "activities/raffle/RaffleRewardPopUIRealize.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"

namespace ProjectApp {

std::shared_ptr<QuorelCore::BaseUI> RaffleRewardPopUICtrl::MakeUI() {
    // The derived class is made because its OnBind fetches the child widgets.
    return CreateUI<RaffleRewardPopUIRealize>();
}

void RaffleRewardPopUICtrl::AddListener() {
    listeners.Add<&RaffleRewardPopUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                    UICtrlMsg::C_OpenRaffleRewardUI, this);
    listeners.Add<&RaffleRewardPopUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                     UICtrlMsg::C_CloseRaffleRewardUI, this);
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeRaffleRewardPopUICtrl() {
    return std::make_unique<RaffleRewardPopUICtrl>();
}

}  // namespace ProjectApp
