#include "money/screens/PaypleBalanceUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "money/screens/PaypleBalanceUI.h"

namespace ProjectApp {

PaypleBalanceUI* PaypleBalanceUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<PaypleBalanceUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PaypleBalanceUICtrl::MakeUI() {
    return CreateUI<PaypleBalanceUI>();
}

void PaypleBalanceUICtrl::AddListener() {
    listeners.Add<&PaypleBalanceUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::PaypleBalanceUI_Open, this);
    listeners.Add<&PaypleBalanceUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::PaypleBalanceUI_Close, this);
}

void PaypleBalanceUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (ui() == nullptr) {
        m_ui = MakeUI();
    }
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

}  // namespace ProjectApp
