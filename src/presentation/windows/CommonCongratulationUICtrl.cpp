/*
 * Ties the reward window to its open and close messages and stores the position of its large
 * picture after each successful open. A message arrives through the listeners, OpenUI has the base
 * class make and show the window, and the position is then read from the live window.
 */
#include "presentation/windows/CommonCongratulationUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/windows/CommonCongratulationUIRealize.h"
#include "presentation/windows/SharedWindowSeams.h"

namespace ProjectApp {

uint32_t CommonCongratulationUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::CongratulationUI_Open;
}

uint32_t CommonCongratulationUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CongratulationUI_Close;
}

void CommonCongratulationUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // Returns before the position is stored again; a window that is held but already closing does
    // not block a new one.
    if (HeldUI() != nullptr && !HeldUI()->isClose) {
        return;
    }
    BaseUICtrl::OpenUI(arg);
    // The open is synchronous: a window that did not open (or closed itself) is not held now.
    if (CommonCongratulationUI* window = ui(); window != nullptr && !window->isClose) {
        SharedWindowSeams::StoreChestPosition(window->GetChestPos());
    }
}

CommonCongratulationUI* CommonCongratulationUICtrl::ui() const {
    // The unchecked cast holds because MakeUI creates only a class derived from
    // CommonCongratulationUI.
    return static_cast<CommonCongratulationUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> CommonCongratulationUICtrl::MakeUI() {
    return CreateUI<CommonCongratulationUIRealize>();
}

void CommonCongratulationUICtrl::AddListener() {
    listeners.Add<&CommonCongratulationUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                         UICtrlMsg::CongratulationUI_Open, this);
    listeners.Add<&CommonCongratulationUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                          UICtrlMsg::CongratulationUI_Close, this);
}

}  // namespace ProjectApp
