/*
 * Opens the order list on request and passes order updates on to it. Open, close and update
 * messages arrive through the listeners, and an update redraws both the balance and the items. An
 * update that comes while no screen is open is dropped, which loses nothing because opening draws
 * the current data.
 */
#include "money/screens/PaypleRedeemUICtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "money/screens/PaypleRedeemUI.h"

namespace ProjectApp {

PaypleRedeemUI* PaypleRedeemUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<PaypleRedeemUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PaypleRedeemUICtrl::MakeUI() {
    return CreateUI<PaypleRedeemUI>();
}

void PaypleRedeemUICtrl::AddListener() {
    listeners.Add<&PaypleRedeemUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::PaypleRedeemUI_Open,
                                                 this);
    listeners.Add<&PaypleRedeemUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                  UICtrlMsg::PaypleRedeemUI_Close, this);
    listeners.Add<&PaypleRedeemUICtrl::OnUpdatePPK>(ctrlDispatcher, CtrlMsg::Module_UpdatePPK,
                                                    this);
}

void PaypleRedeemUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (ui() == nullptr) {
        m_ui = MakeUI();
    }
    // The local copy keeps the screen alive through Open even if m_ui is replaced or released
    // meanwhile.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void PaypleRedeemUICtrl::OnUpdatePPK(const QuorelCore::Payload& /*arg*/) {
    // The component pointer is null until OnBind has run, so an update arriving earlier is
    // skipped.
    if (PaypleRedeemUI* list = ui(); list != nullptr && list->ui != nullptr) {
        list->UpdatePaypalValue();
    }
}

}  // namespace ProjectApp
