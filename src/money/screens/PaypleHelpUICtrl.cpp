#include "money/screens/PaypleHelpUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "money/screens/PaypleHelpUI.h"

namespace ProjectApp {

PaypleHelpUI* PaypleHelpUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<PaypleHelpUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PaypleHelpUICtrl::MakeUI() {
    return CreateUI<PaypleHelpUI>();
}

void PaypleHelpUICtrl::AddListener() {
    listeners.Add<&PaypleHelpUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::PaypleHelpUI_Open, this);
    listeners.Add<&PaypleHelpUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::PaypleHelpUI_Close, this);
}

void PaypleHelpUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (ui() == nullptr) {
        m_ui = MakeUI();
    }
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

}  // namespace ProjectApp
