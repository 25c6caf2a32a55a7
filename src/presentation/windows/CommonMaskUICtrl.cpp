/*
 * Connects the input mask to its open and close messages; the listeners pass both straight to the
 * base class, which gets a new mask from MakeUI.
 */
#include "presentation/windows/CommonMaskUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/windows/CommonMaskUI.h"

namespace ProjectApp {

uint32_t CommonMaskUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::MM_CommonMaskUI_Open;
}

uint32_t CommonMaskUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::MM_CommonMaskUI_Close;
}

CommonMaskUI* CommonMaskUICtrl::ui() const {
    // Unchecked cast: MakeUI must keep returning a CommonMaskUI or a class derived from it.
    return static_cast<CommonMaskUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> CommonMaskUICtrl::MakeUI() {
    return CreateUI<CommonMaskUI>();
}

void CommonMaskUICtrl::AddListener() {
    listeners.Add<&CommonMaskUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::MM_CommonMaskUI_Open,
                                               this);
    listeners.Add<&CommonMaskUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::MM_CommonMaskUI_Close,
                                                this);
}

}  // namespace ProjectApp
