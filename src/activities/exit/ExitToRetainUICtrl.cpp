/*
 * Decides when the exit popup opens and what it shows. Open requests from either bus end in
 * OpenUI, which lets the base class create the window and then fills it from the model: the stored
 * credit becomes dollars, and the dollars become the bar's percentage.
 */
#include "activities/exit/ExitToRetainUICtrl.h"

#include "activities/exit/ExitToRetainModel.h"
#include "activities/exit/ExitToRetainUI.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "engine/app/Application.h"
#include "native/common/CommonGlobal.h"

namespace ProjectApp {

std::shared_ptr<QuorelCore::BaseUI> ExitToRetainUICtrl::MakeUI() {
    return CreateUI<ExitToRetainUI>();
}

uint32_t ExitToRetainUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::MM_ExitToRetainUI_Open;
}

uint32_t ExitToRetainUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::MM_ExitToRetainUI_Close;
}

void ExitToRetainUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<ExitToRetainModel*>(moduleMgr->GetModel("ExitToRetainModel"));
    }
}

void ExitToRetainUICtrl::AddListener() {
    listeners.Add<&ExitToRetainUICtrl::OnOpenUI>(ctrlDispatcher, CtrlMsg::MM_TryQuitApp, this);
    listeners.Add<&ExitToRetainUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                 UICtrlMsg::MM_ExitToRetainUI_Open, this);
    listeners.Add<&ExitToRetainUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                  UICtrlMsg::MM_ExitToRetainUI_Close, this);
}

// A popup already marked closed counts as absent even while it is still held, so OpenUI can open a
// new one.
ExitToRetainUI* ExitToRetainUICtrl::ui() const {
    auto* held = dynamic_cast<ExitToRetainUI*>(HeldUI());
    return held != nullptr && !held->isClose ? held : nullptr;
}

void ExitToRetainUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // A repeated request while the popup is up changes nothing, not even the amounts shown.
    if (ui() != nullptr) {
        return;
    }
    BaseUICtrl::OpenUI(arg);
    // Looked up again because the base call may have left no open popup.
    ExitToRetainUI* popup = ui();
    if (popup == nullptr) {
        return;
    }
    if (!CommonGlobal::Instance()->GiftSwitch() || model == nullptr) {
        popup->ShowRiskUI(false);
        return;
    }
    popup->ShowRiskUI(true);
    // For example, 14,000 credit at a rate of 1 is 14,000 / 5,600 = 2.5 dollars, which fills 50
    // percent of the bar.
    const double dollars = model->CoinToDollar(PreferencesMgr::Instance()->credit);
    popup->SetRiskTotalDollar(dollars);
    popup->SetRiskPercent(model->CalcDollarPercent(dollars));
}

void ExitToRetainUICtrl::ExitGame() {
    Engine::Application::Quit();
}

}  // namespace ProjectApp
