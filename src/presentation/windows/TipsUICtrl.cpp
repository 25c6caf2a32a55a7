/*
 * Connects three messages to the tip window: open and close go to the base class, and the index
 * message goes to the open tip's icon pages.
 */
#include "presentation/windows/TipsUICtrl.h"

#include <cstdint>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/windows/TipsUIRealize.h"

namespace ProjectApp {

uint32_t TipsUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::C_OpenTipsUI;
}

uint32_t TipsUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::C_CloseTipsUI;
}

TipsUI* TipsUICtrl::ui() const {
    // The unchecked cast holds because MakeUI creates a TipsUIRealize, which derives from TipsUI.
    return static_cast<TipsUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> TipsUICtrl::MakeUI() {
    return CreateUI<TipsUIRealize>();
}

void TipsUICtrl::AddListener() {
    listeners.Add<&TipsUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenTipsUI, this);
    listeners.Add<&TipsUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseTipsUI, this);
    listeners.Add<&TipsUICtrl::OnIndexTipsUI>(uiCtrlDispatcher, UICtrlMsg::C_IndexTipsUI, this);
}

void TipsUICtrl::OnIndexTipsUI(const QuorelCore::Payload& arg) {
    TipsUI* tip = ui();
    // The cast needs exactly an int32_t: a uint32_t or a string reads null and is dropped. The
    // range is checked in SetIconIndex.
    const auto* index = std::any_cast<int32_t>(&arg);
    if (tip == nullptr || tip->isClose || index == nullptr) {
        return;
    }
    tip->SetIconIndex(*index);
}

}  // namespace ProjectApp
