/*
 * Ties the card total screen to its open and close messages. Opening and closing themselves are
 * left to the base class, which gets the screen from MakeUI.
 */
#include "money/screens/GPCardExchangeUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/DormantSwitches.h"
#include "money/screens/GPCardExchangeUIRealize.h"

namespace ProjectApp {

// Dispose tests the same switch, so setup and teardown stay paired.
void GPCardExchangeUICtrl::Init() {
    if (DormantSwitches::GooglePlayCardUI) {
        BaseUICtrl::Init();
    }
}

void GPCardExchangeUICtrl::Dispose() {
    if (DormantSwitches::GooglePlayCardUI) {
        BaseUICtrl::Dispose();
    }
}

void GPCardExchangeUICtrl::AddListener() {
    listeners.Add<&GPCardExchangeUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                   UICtrlMsg::GPCardExchangeUI_Open, this);
    listeners.Add<&GPCardExchangeUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                    UICtrlMsg::GPCardExchangeUI_Close, this);
}

std::shared_ptr<QuorelCore::BaseUI> GPCardExchangeUICtrl::MakeUI() {
    return CreateUI<GPCardExchangeUIRealize>();
}

GPCardExchangeUI* GPCardExchangeUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    // A held screen already marked closed counts as none; the cast relies on MakeUI creating a
    // GPCardExchangeUI subclass.
    return held != nullptr && !held->isClose ? static_cast<GPCardExchangeUI*>(held) : nullptr;
}

}  // namespace ProjectApp
