/*
 * Turns bus messages into calls on a single held screen. An open request must pass the gift switch
 * and the IsOpen test before a new screen is made. The pool-state and history messages carry no
 * data used here: they tell the screen to redraw from the model, and are ignored while it is shut.
 * The result popup is decided from the same pool state just before the redraw.
 */
#include "activities/raffle/RaffleUICtrl.h"

#include "activities/ActivityModuleFactories.h"
#include "activities/raffle/RaffleModel.h"
#include "activities/raffle/RaffleRewardPopUI.h"
#include "activities/raffle/RaffleUIRealize.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "native/ChannelMgr.h"
#include "native/common/CommonGlobal.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

// The downcast holds because MakeUI builds a RaffleUIRealize, which derives from RaffleUI. A null
// stays null through it.
RaffleUI* RaffleUICtrl::ui() const {
    return static_cast<RaffleUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> RaffleUICtrl::MakeUI() {
    return CreateUI<RaffleUIRealize>();
}

void RaffleUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<RaffleModel*>(moduleMgr->GetModel("RaffleModel"));
    }
}

void RaffleUICtrl::AddListener() {
    listeners.Add<&RaffleUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenRaffleUI, this);
    listeners.Add<&RaffleUICtrl::OnOpenUI>(ctrlDispatcher, CtrlMsg::OpenRaffle, this);
    listeners.Add<&RaffleUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseRaffleUI, this);
    listeners.Add<&RaffleUICtrl::FreshRaffleExtraInfo>(ctrlDispatcher,
                                                       CtrlMsg::FreshRaffleExtraInfo, this);
    listeners.Add<&RaffleUICtrl::FreshRaffleHistoryInfo>(ctrlDispatcher,
                                                         CtrlMsg::FreshRaffleHistoryInfo, this);
}

// A closed screen can still be held, so holding one is not enough to count as open.
bool RaffleUICtrl::IsOpen() const {
    return HeldUI() != nullptr && !HeldUI()->isClose;
}

void RaffleUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (!CommonGlobal::Instance()->GiftSwitch()) {
        CommonGlobal::Instance()->ShowTips(FunctionNotOpen);
        return;
    }
    // A second request while the screen is open is dropped, so the popup sequence is not started
    // twice.
    if (IsOpen()) {
        return;
    }
    m_ui = MakeUI();
    // Held in a local: a refused open lets m_ui go inside the call.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
    // Asked again because Open may refuse; the popup sequence starts only for a screen that did
    // open.
    if (IsOpen()) {
        ctrlDispatcher->Dispatch(CtrlMsg::InitRafflePopupsProcess);
    }
}

// Whatever was open, the game-start step waiting for the raffle goes on.
void RaffleUICtrl::CloseUI(const QuorelCore::Payload& arg) {
    BaseUICtrl::CloseUI(arg);
    ctrlDispatcher->Dispatch(CtrlMsg::NextGameStartProcess);
}

void RaffleUICtrl::ShowLotteryRank() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenLotteryRankUI);
    ChannelMgr::Instance()->SendStatisticEvent(WatchMoreEvent);
}

void RaffleUICtrl::FreshRaffleExtraInfo(const QuorelCore::Payload& /*arg*/) {
    if (!IsOpen()) {
        return;
    }
    IsNeedShowRewardPop();
    if (RaffleUI* screen = ui()) {
        screen->FreshUIInfo();
    }
}

// Picks at most one popup, the prize ahead of the free ticket. Rank 2 with last_reward 1 shows the
// reward. Rank 0 with is_free 1, or rank 2 with last_reward 0 and is_free 1, shows the free
// ticket. No pool state yet means no popup.
void RaffleUICtrl::IsNeedShowRewardPop() {
    if (model == nullptr || !model->extraInfo) {
        return;
    }
    const Protocol::S2C_common_raffle_extra_info_data& extra = *model->extraInfo;
    if (extra.rank < 0 || extra.rank > 4) {
        LogUtil::LogWarning("[RaffleUICtrl]A prize rank outside 0 to 4: no result popup");
        return;
    }
    if (extra.rank != 0 && extra.last_reward == 1) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRaffleRewardUI,
                                   QuorelCore::Payload(RaffleRewardPop::reward));
    } else if (extra.is_free == 1) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRaffleRewardUI,
                                   QuorelCore::Payload(RaffleRewardPop::freeTacket));
    }
}

void RaffleUICtrl::FreshRaffleHistoryInfo(const QuorelCore::Payload& /*arg*/) {
    if (!IsOpen()) {
        return;
    }
    if (RaffleUI* screen = ui()) {
        screen->SetPrizewinnerInfo();
    }
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeRaffleUICtrl() {
    return std::make_unique<RaffleUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUI> MakeRaffleUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<RaffleUI>(uiCtrl);
}

}  // namespace ProjectApp
