#include "money/screens/PaypalinputEmailUICtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "money/screens/PaypalinputEmailUI.h"

namespace ProjectApp {

PaypalinputEmailUI* PaypalinputEmailUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<PaypalinputEmailUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PaypalinputEmailUICtrl::MakeUI() {
    return CreateUI<PaypalinputEmailUI>();
}

void PaypalinputEmailUICtrl::AddListener() {
    listeners.Add<&PaypalinputEmailUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                     UICtrlMsg::PaypalinputEmailUI_Open, this);
    listeners.Add<&PaypalinputEmailUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                      UICtrlMsg::PaypalinputEmailUI_Close, this);
    listeners.Add<&PaypalinputEmailUICtrl::OnTips>(uiCtrlDispatcher, UICtrlMsg::PaypalTips, this);
    listeners.Add<&PaypalinputEmailUICtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
}

void PaypalinputEmailUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (ui() != nullptr) {
        return;
    }
    m_ui = MakeUI();
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void PaypalinputEmailUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (ui() == nullptr) {
        return;
    }
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalinputUpdateState);
}

void PaypalinputEmailUICtrl::OnTips(const QuorelCore::Payload& /*arg*/) {
    if (PaypalinputEmailUI* screen = ui()) {
        screen->SetTips();
    }
}

}  // namespace ProjectApp
