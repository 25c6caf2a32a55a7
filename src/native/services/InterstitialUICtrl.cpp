/*
 * Connects the open and close messages of the countdown screen to the base class, which opens,
 * holds and closes the screen built by MakeUI. The screen itself calls back through
 * CloseAfterCountdown when its count is done.
 */
#include "native/services/InterstitialUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "native/services/InterstitialUI.h"

namespace ProjectApp {

uint32_t InterstitialUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::InterstitialUI_Open;
}

uint32_t InterstitialUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::InterstitialUI_Close;
}

InterstitialUI* InterstitialUICtrl::ui() const {
    // The unchecked cast relies on MakeUI creating nothing but InterstitialUI.
    return static_cast<InterstitialUI*>(HeldUI());
}

void InterstitialUICtrl::CloseAfterCountdown(const InterstitialUI& screen) {
    if (HeldUI() == &screen) {
        CloseUI({});
    }
}

std::shared_ptr<QuorelCore::BaseUI> InterstitialUICtrl::MakeUI() {
    return CreateUI<InterstitialUI>();
}

void InterstitialUICtrl::AddListener() {
    listeners.Add<&InterstitialUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::InterstitialUI_Open,
                                                 this);
    listeners.Add<&InterstitialUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::InterstitialUI_Close,
                                                  this);
}

}  // namespace ProjectApp
