/*
 * Passes the world's requests on to the end-bonus window. Open and update carry the same payload
 * type, a shared pointer to PassRewardData, while the blink request needs none. Blink and update
 * act on an open window and are otherwise dropped, so the open request has to come first.
 */
#include "puzzle/screens/PassRewardUICtrl.h"

#include <any>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/screens/PassRewardUI.h"

namespace ProjectApp {

PassRewardUI* PassRewardUICtrl::ui() const {
    auto* window = static_cast<PassRewardUI*>(HeldUI());
    return window != nullptr && window->isOpen && !window->isClose ? window : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PassRewardUICtrl::MakeUI() {
    return CreateUI<PassRewardUI>();
}

void PassRewardUICtrl::AddListener() {
    using Self = PassRewardUICtrl;
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::PassRewardUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::PassRewardUI_Close, this);
    listeners.Add<&Self::OnAni>(uiCtrlDispatcher, UICtrlMsg::PassRewardUI_Ani, this);
    listeners.Add<&Self::OnUpdate>(uiCtrlDispatcher, UICtrlMsg::PassRewardUI_Update, this);
}

void PassRewardUICtrl::OnAni(const QuorelCore::Payload& /*arg*/) {
    // Goes through ui(), so a window that is already closing does not start to blink.
    if (PassRewardUI* window = ui()) {
        window->PlayAni();
    }
}

void PassRewardUICtrl::OnUpdate(const QuorelCore::Payload& arg) {
    const auto* data = std::any_cast<std::shared_ptr<PassRewardData>>(&arg);
    // Both the payload type and the pointer inside it are checked before the numbers are used.
    if (PassRewardUI* window = ui(); window != nullptr && data != nullptr && *data != nullptr) {
        window->UpdateText(**data);
    }
}

}  // namespace ProjectApp
