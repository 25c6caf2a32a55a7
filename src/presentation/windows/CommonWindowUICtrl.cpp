/*
 * Routes the message window's open and close messages to the base class and supplies the window
 * that it opens. Request data passes through unread here; the window itself checks its type.
 */
#include "presentation/windows/CommonWindowUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/windows/CommonWindowUI.h"

namespace ProjectApp {

uint32_t CommonWindowUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::MM_CommonWindowUI_Open;
}

uint32_t CommonWindowUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::MM_CommonWindowUI_Close;
}

CommonWindowUI* CommonWindowUICtrl::ui() const {
    // The cast is unchecked and relies on MakeUI creating a CommonWindowUI.
    return static_cast<CommonWindowUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> CommonWindowUICtrl::MakeUI() {
    return CreateUI<CommonWindowUI>();
}

void CommonWindowUICtrl::AddListener() {
    listeners.Add<&CommonWindowUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                 UICtrlMsg::MM_CommonWindowUI_Open, this);
    listeners.Add<&CommonWindowUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                  UICtrlMsg::MM_CommonWindowUI_Close, this);
}

}  // namespace ProjectApp
