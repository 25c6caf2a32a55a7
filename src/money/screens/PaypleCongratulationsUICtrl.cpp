#include "money/screens/PaypleCongratulationsUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "money/screens/PaypleCongratulationsUI.h"

namespace ProjectApp {

PaypleCongratulationsUI* PaypleCongratulationsUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<PaypleCongratulationsUI*>(held)
                                             : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PaypleCongratulationsUICtrl::MakeUI() {
    return CreateUI<PaypleCongratulationsUI>();
}

void PaypleCongratulationsUICtrl::AddListener() {
    listeners.Add<&PaypleCongratulationsUICtrl::OnOpenUI>(
        uiCtrlDispatcher, UICtrlMsg::PaypleCongratulationsUI_Open, this);
    listeners.Add<&PaypleCongratulationsUICtrl::OnCloseUI>(
        uiCtrlDispatcher, UICtrlMsg::PaypleCongratulationsUI_Close, this);
}

}  // namespace ProjectApp
