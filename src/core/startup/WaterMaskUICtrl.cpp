/*
 * Puts the watermark view behind a config switch and maps three messages to opening or closing it.
 */
#include "core/startup/WaterMaskUICtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/startup/WaterMaskUI.h"
#include "data/tables/app/CommonConfig.h"

namespace QuorelCore {

void WaterMaskUICtrl::Init() {
    // Init and Dispose test the same switch, so it must not change between them, or one would run
    // without the other.
    if (ProjectApp::CommonConfig::WaterMaskUI) {
        BaseUICtrl::Init();
    }
}

void WaterMaskUICtrl::Dispose() {
    if (ProjectApp::CommonConfig::WaterMaskUI) {
        BaseUICtrl::Dispose();
    }
}

std::shared_ptr<BaseUI> WaterMaskUICtrl::MakeUI() {
    return CreateUI<WaterMaskUI>();
}

void WaterMaskUICtrl::AddListener() {
    // Game start and the open message share one handler, so both pass their payload to OpenUI
    // alike.
    listeners.Add<&WaterMaskUICtrl::OnOpenUI>(ctrlDispatcher, ProjectApp::CtrlMsg::Game_Start,
                                              this);
    listeners.Add<&WaterMaskUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                              ProjectApp::UICtrlMsg::WaterMaskUI_Open, this);
    listeners.Add<&WaterMaskUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                               ProjectApp::UICtrlMsg::WaterMaskUI_Close, this);
}

}  // namespace QuorelCore
