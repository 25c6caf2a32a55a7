/*
 * Shows a wait screen whose spinner comes late and which can close itself. OnOpen stores the wait
 * settings and starts the spinner timer; ShowLoadingEvent shows the spinner and may start the
 * closing timer; OnCloseEvent runs the stored action and asks for the close. OnClose removes both
 * timers, so closing early also cancels the action.
 */
#include "core/startup/GameLoadingUI.h"

#include "core/startup/GameLoadingUICtrl.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/TimerUtil.h"
#include "toolkit/Component.h"
#include "toolkit/Transition.h"

namespace QuorelCore {

GameLoadingUI::GameLoadingUI(BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<GameLoadingUICtrl*>(&uiCtrl);
    uiName = "GameLoadingUI";
}

void GameLoadingUI::SetUIInfo(UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.assetName = "com_gameLoading";
    info.layerType = UILayerType::System;
    info.isNeedUIMask = true;
}

void GameLoadingUI::OnBind() {
    ui = baseUI;
    if (ui != nullptr) {
        img_loading = ui->GetChild("img_loading");
        tra_loading = ui->GetTransition("tra_loading");
    }
}

void GameLoadingUI::OnOpenBefore(const Payload& /*arg*/) {
    if (img_loading != nullptr) {
        img_loading->SetVisible(false);
    }
}

void GameLoadingUI::OnOpen(const Payload& arg) {
    // A payload of another type, or none, falls back to a positive wait with no action.
    if (const auto* given = std::any_cast<WaitTimeActionClass>(&arg); given != nullptr) {
        waitTime = *given;
    } else {
        waitTime = WaitTimeActionClass{DefaultWaitTime, Action()};
    }
    // Guarded by the screen's life: a timer never reaches a screen that is gone.
    TimerUtil::Simple()->AddTimer(
        ShowLoadingDelay, Action::Of<&GameLoadingUI::ShowLoadingEvent>(this, weak_from_this()));
}

void GameLoadingUI::OnClose() {
    SimpleTimer* timer = TimerUtil::Simple();
    // Both are removed because the close can come before or after the spinner appears.
    timer->RemoveTimer(Action::Of<&GameLoadingUI::ShowLoadingEvent>(this));
    timer->RemoveTimer(Action::Of<&GameLoadingUI::OnCloseEvent>(this));
}

void GameLoadingUI::ShowLoadingEvent() {
    if (img_loading != nullptr) {
        img_loading->SetVisible(true);
    }
    if (tra_loading != nullptr) {
        tra_loading->Play();
    }
    // The value only switches the automatic close on or off. A wait of 12 still closes 5 seconds
    // after the spinner, 5.5 after opening; 0 leaves the screen up until a hide message.
    if (waitTime.waitTime > 0) {
        TimerUtil::Simple()->AddTimer(
            AutoCloseDelay, Action::Of<&GameLoadingUI::OnCloseEvent>(this, weak_from_this()));
    }
}

void GameLoadingUI::OnCloseEvent() {
    if (waitTime.action) {
        waitTime.action();
    }
    CtrlCloseUI();
}

}  // namespace QuorelCore
