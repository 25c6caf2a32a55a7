/*
 * Turns messages from three dispatchers into calls on the praise screen and into the start or stop
 * of the lobby loop. Entering the puzzle opens the screen and stops the loop, and leaving it does
 * the reverse. Calls meant for the screen pass through ui(), so a message that comes while the
 * screen is closed or closing is dropped, not kept for later. The fireworks are a static call on
 * the screen's class and need no open screen, which lets the lobby use them.
 */
#include "puzzle/screens/EncourageUICtrl.h"

#include <any>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "engine/app/Random.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/screens/EncourageUI.h"

namespace ProjectApp {

EncourageUI* EncourageUICtrl::ui() const {
    auto* screen = static_cast<EncourageUI*>(HeldUI());
    // A held screen may still be on its way in or out, so both flags are tested and callers need
    // just one null check.
    return screen != nullptr && screen->isOpen && !screen->isClose ? screen : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> EncourageUICtrl::MakeUI() {
    return CreateUI<EncourageUI>();
}

void EncourageUICtrl::AddListener() {
    using Self = EncourageUICtrl;
    listeners.Add<&Self::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
    listeners.Add<&Self::OnEnterCoreGame>(ctrlDispatcher, CtrlMsg::MM_EnterCoreGame, this);
    listeners.Add<&Self::OnExitCoreGame>(ctrlDispatcher, CtrlMsg::MM_ExitCoreGame, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::EncourageUI_Close, this);
    listeners.Add<&Self::OnPlayPassAni>(uiCtrlDispatcher, UICtrlMsg::EncourageUI_PlayPassAni, this);
    listeners.Add<&Self::ActivePassAni>(uiCtrlDispatcher, UICtrlMsg::EncourageUI_ActivePassAni,
                                        this);
    // EncourageUI_Open does not open the screen here: it plays the banner on a screen that is
    // already open, without asking for the score. Opening comes from MM_EnterCoreGame.
    listeners.Add<&Self::Test>(uiCtrlDispatcher, UICtrlMsg::EncourageUI_Open, this);
    listeners.Add<&Self::OnEliminateStart>(gameDispatcher, GamePlayMsg::EliminateStart, this);
    listeners.Add<&Self::OnEnterLevelBeforeAni>(gameDispatcher, GamePlayMsg::EnterLevelBeforeAni,
                                                this);
}

void EncourageUICtrl::OnDispose() {
    // The loop's callback captures nothing from this controller, so nothing but this call ties the
    // loop's end to the controller's.
    StopLobbyFireworks();
    CloseUI({});
}

bool EncourageUICtrl::ScoreEnough() {
    return ScoreSystem::Score() >= ScoreSystem::TargetScore();
}

void EncourageUICtrl::OnGameStart(const QuorelCore::Payload& /*arg*/) {
    EncourageUI::PlayFireWorksEffect(1);
    StartLobbyFireworks();
}

void EncourageUICtrl::OnEnterCoreGame(const QuorelCore::Payload& arg) {
    OpenUI(arg);
    StopLobbyFireworks();
}

void EncourageUICtrl::OnExitCoreGame(const QuorelCore::Payload& arg) {
    CloseUI(arg);
    StartLobbyFireworks();
}

void EncourageUICtrl::StartLobbyFireworks() {
    // A second start, such as leaving the puzzle while the loop from the game's start still runs,
    // keeps the first loop. Overwriting the handle would leave the old loop with nobody to dispose
    // it.
    if (timerInfo != nullptr) {
        return;
    }
    timerInfo = QuorelCore::TimerUtil::General()->AddLoopTimer(
        Engine::Random::Range(2.0f, 5.0f),
        [](QuorelCore::TimerTask&) { EncourageUI::PlayFireWorksEffect(1); });
}

void EncourageUICtrl::StopLobbyFireworks() {
    // The handle is moved out first, so timerInfo is already null when the task is disposed and a
    // later start can make a new loop. With no loop running this does nothing.
    if (QuorelCore::TimerTaskPtr task = std::move(timerInfo)) {
        task->Dispose();
    }
}

void EncourageUICtrl::OnEliminateStart(const QuorelCore::Payload& arg) {
    // The pointer form of any_cast gives null for an empty payload or one of another type instead
    // of throwing. The sender must pass exactly an int32_t, as even another integer type is
    // ignored.
    const auto* size = std::any_cast<int32_t>(&arg);
    if (size != nullptr) {
        TryShowEncourage(*size);
    }
}

void EncourageUICtrl::TryShowEncourage(int32_t groupSize) {
    EncourageUI* screen = ui();
    if (screen == nullptr) {
        return;
    }
    using Statics = Data::AppCommonVOStatic;
    // The largest threshold is tested first and the first match wins, so the table's values must
    // fall from combo20 to combo5. If they were 20, 15, 10 and 5, a group of 17 would play
    // Excellent and a group of 4 nothing.
    if (groupSize >= Statics::combo20) {
        screen->PlayAnim(EncourageUI::AnimType::Amazing);
    } else if (groupSize >= Statics::combo15) {
        screen->PlayAnim(EncourageUI::AnimType::Excellent);
    } else if (groupSize >= Statics::combo10) {
        screen->PlayAnim(EncourageUI::AnimType::Great);
    } else if (groupSize >= Statics::combo5) {
        screen->PlayAnim(EncourageUI::AnimType::Good);
    }
    // Runs for small groups too, since a clear that earns no praise can still bring the score to
    // the target.
    CheckPlayPassUi();
}

void EncourageUICtrl::CheckPlayPassUi() {
    EncourageUI* screen = ui();
    // Every later clear also finds the score at the target, so without the HasShowPassUi test the
    // banner would start again each time.
    if (screen != nullptr && ScoreEnough() && !screen->HasShowPassUi()) {
        PlayPassUi(true);
    }
}

void EncourageUICtrl::PlayPassUi(bool needAnim) {
    if (EncourageUI* screen = ui()) {
        screen->PlayPassAnim(needAnim);
    }
}

void EncourageUICtrl::HidePassUi() {
    if (EncourageUI* screen = ui()) {
        screen->HidePassUi();
    }
}

void EncourageUICtrl::OnPlayPassAni(const QuorelCore::Payload& /*arg*/) {
    CheckPlayPassUi();
}

void EncourageUICtrl::ActivePassAni(const QuorelCore::Payload& arg) {
    // As with the group size, a payload that is not exactly a bool leaves the banner as it is.
    const auto* active = std::any_cast<bool>(&arg);
    if (EncourageUI* screen = ui(); screen != nullptr && active != nullptr) {
        screen->SetPassActive(*active);
    }
}

void EncourageUICtrl::Test(const QuorelCore::Payload& /*arg*/) {
    PlayPassUi(true);
}

void EncourageUICtrl::OnEnterLevelBeforeAni(const QuorelCore::Payload& /*arg*/) {
    HidePassUi();
}

}  // namespace ProjectApp
