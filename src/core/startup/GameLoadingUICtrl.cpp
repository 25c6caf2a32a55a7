/*
 * Connects the wait screen to the messages that open and close it, on both the UI controller bus
 * and the application bus. Opening messages pass their payload on to the screen, which may find
 * its wait settings there. One configuration switch turns the whole controller on or off.
 */
#include "core/startup/GameLoadingUICtrl.h"

#include "core/bus/AppDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/startup/GameLoadingUI.h"
#include "data/tables/app/CommonConfig.h"

namespace QuorelCore {

void GameLoadingUICtrl::Init() {
    if (ProjectApp::CommonConfig::GameLoadingUI) {
        BaseUICtrl::Init();
    }
}

void GameLoadingUICtrl::Dispose() {
    // Tests the same switch as Init, so the base class is disposed only if it was initialised; the
    // switch must not change in between.
    if (ProjectApp::CommonConfig::GameLoadingUI) {
        BaseUICtrl::Dispose();
    }
}

std::shared_ptr<BaseUI> GameLoadingUICtrl::MakeUI() {
    return CreateUI<GameLoadingUI>();
}

void GameLoadingUICtrl::AddListener() {
    listeners.Add<&GameLoadingUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                ProjectApp::UICtrlMsg::MumWaitUI_Open, this);
    listeners.Add<&GameLoadingUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                ProjectApp::UICtrlMsg::GameLoadingUI_Open, this);
    listeners.Add<&GameLoadingUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                 ProjectApp::UICtrlMsg::GameLoadingUI_Close, this);
    AppDispatcher* app = AppDispatcher::Instance();
    listeners.Add<&GameLoadingUICtrl::OnOpenUI>(app, AppMsg::UI_DisplayWaitTimeUI, this);
    listeners.Add<&GameLoadingUICtrl::OnCloseUI>(app, AppMsg::UI_HideWaitUI, this);
}

}  // namespace QuorelCore
