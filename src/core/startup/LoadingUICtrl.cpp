/*
 * Ties the loading screen to the message buses: messages open it, move its bar and close it. The
 * start of a configuration request also arms a timer, which a successful login or relogin disarms.
 * If the timer runs out first, it asks for the reconnect screen, as the two failure messages do at
 * once.
 */
#include "core/startup/LoadingUICtrl.h"

#include <cstdint>

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/startup/LoadingUIRealize.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/TimerUtil.h"
#include "data/tables/app/CommonConfig.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

void LoadingUICtrl::Init() {
    if (ProjectApp::CommonConfig::LoadingUI) {
        BaseUICtrl::Init();
    }
}

// Tests the same flag as Init, so the flag must not change between the two calls, or only one half
// of the pair would run.
void LoadingUICtrl::Dispose() {
    if (ProjectApp::CommonConfig::LoadingUI) {
        BaseUICtrl::Dispose();
    }
}

std::shared_ptr<BaseUI> LoadingUICtrl::MakeUI() {
    return CreateUI<LoadingUIRealize>();
}

void LoadingUICtrl::AddListener() {
    listeners.Add<&LoadingUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                            ProjectApp::UICtrlMsg::Ctrl_LoadingOpen, this);
    listeners.Add<&LoadingUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                             ProjectApp::UICtrlMsg::Ctrl_LoadingClose, this);
    AppDispatcher* app = AppDispatcher::Instance();
    listeners.Add<&LoadingUICtrl::OnOpenUI>(app, AppMsg::UI_DisplayLoadingUI, this);
    listeners.Add<&LoadingUICtrl::SetLoadingValue>(app, AppMsg::UI_SetLoadingUIProgress, this);
    listeners.Add<&LoadingUICtrl::OnCloseUI>(app, AppMsg::UI_HideLoadingUI, this);
    listeners.Add<&LoadingUICtrl::SetPreferencesParseError>(
        app, AppMsg::WebSocket_PreferencesParseError, this);
    listeners.Add<&LoadingUICtrl::SetConfigInitFailed>(app, AppMsg::System_ConfigInitError, this);
    listeners.Add<&LoadingUICtrl::AddDownTimeEvent>(app, AppMsg::Http_RequestConfiging, this);
    listeners.Add<&LoadingUICtrl::RemoveDownTimeEvent>(ctrlDispatcher,
                                                       ProjectApp::CtrlMsg::Login_Succeed, this);
    listeners.Add<&LoadingUICtrl::RemoveDownTimeEvent>(
        ctrlDispatcher, ProjectApp::CtrlMsg::Login_ReloginSucceed, this);
}

// The timer's action points at this controller, so a pending one is taken out before the
// controller goes.
void LoadingUICtrl::OnDispose() {
    RemoveDownTimeEvent({});
}

void LoadingUICtrl::SetLoadingValue(const Payload& value) {
    // MakeUI creates a LoadingUIRealize and nothing else, so the downcast holds.
    auto* ui = static_cast<LoadingUIRealize*>(HeldUI());
    if (ui == nullptr || !ui->isOpen || ui->isClose) {
        return;
    }
    // The cast matches the exact type: a payload holding a float or an enum gives null and is
    // logged, not converted.
    const auto* percentage = std::any_cast<int32_t>(&value);
    if (percentage == nullptr) {
        LogUtil::LogWarning("[LoadingUICtrl]Loading Progress Is Not A Whole Number");
        return;
    }
    ui->SetLoadingValue(*percentage, 0.3f, Action());
}

void LoadingUICtrl::AddDownTimeEvent(const Payload& /*arg*/) {
    TimerUtil::Simple()->AddTimer(DownTime, Action::Of<&LoadingUICtrl::OpenReconnectUI>(this));
}

// Rebuilds the action from the same method and object as AddDownTimeEvent, which is how the entry
// to remove is named. Without a timer there is nothing to remove.
void LoadingUICtrl::RemoveDownTimeEvent(const Payload& /*arg*/) {
    if (SimpleTimer* timer = TimerUtil::Simple(); timer != nullptr) {
        timer->RemoveTimer(Action::Of<&LoadingUICtrl::OpenReconnectUI>(this));
    }
}

void LoadingUICtrl::SetPreferencesParseError(const Payload& /*arg*/) {
    OpenReconnectUI();
}

void LoadingUICtrl::SetConfigInitFailed(const Payload& /*arg*/) {
    OpenReconnectUI();
}

void LoadingUICtrl::OpenReconnectUI() {
    UICtrlDispatcher::Instance()->Dispatch(ProjectApp::UICtrlMsg::C_OpenReconnectUI);
}

}  // namespace QuorelCore
