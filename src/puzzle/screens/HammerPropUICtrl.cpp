/*
 * Ties the hammer screen to the prop's use on the board. It listens on two buses: the screen bus
 * opens and closes it, and the game bus moves it to the chosen cell or ends it.
 */
#include "puzzle/screens/HammerPropUICtrl.h"

#include <any>

#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/Vector2Int.h"
#include "puzzle/screens/HammerPropUI.h"

namespace ProjectApp {

HammerPropUI* HammerPropUICtrl::ui() const {
    // The cast relies on MakeUI, which creates nothing but a HammerPropUI.
    auto* screen = static_cast<HammerPropUI*>(HeldUI());
    return screen != nullptr && screen->isOpen && !screen->isClose ? screen : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> HammerPropUICtrl::MakeUI() {
    return CreateUI<HammerPropUI>();
}

void HammerPropUICtrl::AddListener() {
    using Self = HammerPropUICtrl;
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::HammerPropUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::HammerPropUI_Close, this);
    // Cancelling and confirming end the screen in the same way; the hammer's effect on the board
    // is not decided here.
    listeners.Add<&Self::OnCloseUI>(gameDispatcher, GamePlayMsg::CancelUseProp, this);
    listeners.Add<&Self::OnCloseUI>(gameDispatcher, GamePlayMsg::ConfirmUseProp, this);
    listeners.Add<&Self::OnChoosePropTarget>(gameDispatcher, GamePlayMsg::ChoosePropTarget, this);
}

void HammerPropUICtrl::OnChoosePropTarget(const QuorelCore::Payload& arg) {
    const auto* cell = std::any_cast<Vector2Int>(&arg);
    // A target that arrives while the screen is not open is dropped and not kept for later, and so
    // is a payload that is not a Vector2Int.
    if (HammerPropUI* screen = ui(); screen != nullptr && cell != nullptr) {
        screen->AimAt(cell->x, LevelEntity::CoordinateToPos(cell->x, cell->y));
    }
}

}  // namespace ProjectApp
