/*
 * Drives the flying gift with one loop timer: opening the screen picks a timing, each tick checks
 * the conditions, and SetDate picks the kind and starts the flight. bigGiftTimeRefresh holds the
 * only timer, so both ways of adding one dispose the old one first. The timer callbacks capture a
 * raw this, so the timer must be disposed before the controller goes; closing the screen and
 * OnDispose both do that.
 */
#include "puzzle/screens/FlightItemUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "engine/app/Random.h"
#include "presentation/screens/UIMgr.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/rewards/RewardCashGate.h"
#include "puzzle/screens/FlightItemUI.h"

namespace ProjectApp {

using Data::AppCommonVOStatic;

FlightItemUI* FlightItemUICtrl::ui() const {
    auto* window = static_cast<FlightItemUI*>(HeldUI());
    return window != nullptr && window->isOpen && !window->isClose ? window : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> FlightItemUICtrl::MakeUI() {
    return CreateUI<FlightItemUI>();
}

void FlightItemUICtrl::AddListener() {
    using Self = FlightItemUICtrl;
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::FilghtItemUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::FilghtItemUI_Close, this);
    listeners.Add<&Self::RefreshTask>(uiCtrlDispatcher, UICtrlMsg::FilghtRefreshTime, this);
}

void FlightItemUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // Tests isClose alone, not ui(), so a screen that is held but not open yet also stops a second
    // open.
    if (const QuorelCore::BaseUI* held = HeldUI(); held != nullptr && !held->isClose) {
        return;
    }
    BaseUICtrl::OpenUI(arg);
    // The timer starts only if the base call has left an open screen.
    if (ui() != nullptr) {
        AddBigGift();
    }
}

void FlightItemUICtrl::CloseUI(const QuorelCore::Payload& arg) {
    if (const QuorelCore::BaseUI* held = HeldUI(); held == nullptr || held->isClose) {
        return;
    }
    BaseUICtrl::CloseUI(arg);
    DisposeTask();
}

void FlightItemUICtrl::RefreshTask(const QuorelCore::Payload& /*arg*/) {
    // Goes to the second timing without asking bigGift1TimeOrGift2Time, so it also replaces a loop
    // of the first timing. The wait starts afresh: with bigGiftTime2 at 60 and 50 s gone, the next
    // tick is 60 s away, not 10.
    AddBigGiftTaskByConfigTwo();
}

void FlightItemUICtrl::AddBigGift() {
    if (AppCommonVOStatic::bigGift1TimeOrGift2Time != 0) {
        AddBigGiftTaskByConfigTwo();
    } else {
        AddBigGiftTaskByConfigOne();
    }
}

void FlightItemUICtrl::AddBigGiftTaskByConfigOne() {
    DisposeTask();
    bigGiftTimeRefresh = QuorelCore::TimerUtil::General()->AddLoopTimer(
        static_cast<float>(AppCommonVOStatic::bigGiftTime1),
        [this](QuorelCore::TimerTask&) { RefreshbigGiftTask1(); });
}

void FlightItemUICtrl::AddBigGiftTaskByConfigTwo() {
    DisposeTask();
    bigGiftTimeRefresh = QuorelCore::TimerUtil::General()->AddLoopTimer(
        static_cast<float>(AppCommonVOStatic::bigGiftTime2),
        [this](QuorelCore::TimerTask&) { SetDate(); });
}

void FlightItemUICtrl::RefreshbigGiftTask1() {
    if (IsCanGetReward()) {
        SetDate();
    }
}

void FlightItemUICtrl::DisposeTask() {
    if (bigGiftTimeRefresh) {
        bigGiftTimeRefresh->Dispose();
        bigGiftTimeRefresh.reset();
    }
}

bool FlightItemUICtrl::IsCanGetReward() const {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    // Both counts share one limit, and the sum has to pass it to stop the gifts: with a limit of
    // 10, a sum of 10 still goes on and 11 does not. Without preferences the limit is not applied.
    if (prefs != nullptr && prefs->bigGiftGetCoinCount() + prefs->bigGiftGetPayPalCount() >
                                AppCommonVOStatic::bigGiftGetMaxCount) {
        return false;
    }
    const FlightItemUI* window = ui();
    const QuorelCore::UIMgr* screens = QuorelCore::UIMgr::Instance();
    return window != nullptr && !window->IsHasReward() && screens != nullptr &&
           !screens->IsExistUI(RedeemUIName) && !screens->IsExistUI(ChristmasActivityUIName) &&
           RewardCashGate::InGameScene();
}

void FlightItemUICtrl::SetDate() {
    if (!IsCanGetReward()) {
        return;
    }
    // Needs no null check, because IsCanGetReward has just returned false for a missing window.
    // The kind is set before the flight so that the gift does not appear with the kind of the one
    // before.
    FlightItemUI* window = ui();
    window->SetRewardDate(IsPPk());
    window->PlayAnim();
}

bool FlightItemUICtrl::IsPPk() {
    const int32_t ppk = AppCommonVOStatic::bigPPKGiftWeight;
    const int32_t total = ppk + AppCommonVOStatic::bigCoinGiftWeight;
    // With weights of 30 and 70, a draw of 29 is a gift card and a draw of 30 is coins. While the
    // switch is off, a draw that wins the card gives coins instead, so coins take the whole
    // weight.
    return Engine::Random::Range(0, total) < ppk && BoardRewardGate::IsGiftSwitchOn();
}

}  // namespace ProjectApp
