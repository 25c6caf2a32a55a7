#include "money/screens/PayPalTrialFriendsUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/DormantSwitches.h"
#include "money/screens/PayPalTrialFriendsUI.h"

namespace ProjectApp {

void PayPalTrialFriendsUICtrl::Init() {
    if (DormantSwitches::PayPalTrialUI) {
        m_initialised = true;
        BaseUICtrl::Init();
    }
}

// Only what Init set up is taken down, so a switch changed in between leaves no listener behind.
void PayPalTrialFriendsUICtrl::Dispose() {
    if (m_initialised) {
        m_initialised = false;
        BaseUICtrl::Dispose();
    }
}

PayPalTrialFriendsUI* PayPalTrialFriendsUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<PayPalTrialFriendsUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PayPalTrialFriendsUICtrl::MakeUI() {
    return CreateUI<PayPalTrialFriendsUI>();
}

void PayPalTrialFriendsUICtrl::AddListener() {
    listeners.Add<&PayPalTrialFriendsUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                       UICtrlMsg::PayPalTrialFriendsUI_Open, this);
    listeners.Add<&PayPalTrialFriendsUICtrl::OnCloseUI>(
        uiCtrlDispatcher, UICtrlMsg::PayPalTrialFriendsUI_Close, this);
}

void PayPalTrialFriendsUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (ui() != nullptr) {
        return;
    }
    m_ui = MakeUI();
    // Held in a local: a refused open lets m_ui go inside the call.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void PayPalTrialFriendsUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (ui() == nullptr) {
        return;
    }
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
}

}  // namespace ProjectApp
