/*
 * Turns screen and game messages into calls on the palette. Updates of colours or target reach it
 * only while it is open, and a payload of an unexpected type is ignored. Confirming and cancelling
 * the brush both close it, which is how a choice made in UseBrush ends the palette.
 */
#include "puzzle/screens/BrushPropUICtrl.h"

#include <any>
#include <vector>

#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/time/Time.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/Vector2Int.h"
#include "puzzle/screens/BrushPropUI.h"

namespace ProjectApp {

// The static cast relies on MakeUI creating nothing but a BrushPropUI.
BrushPropUI* BrushPropUICtrl::ui() const {
    auto* screen = static_cast<BrushPropUI*>(HeldUI());
    return screen != nullptr && screen->isOpen && !screen->isClose ? screen : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> BrushPropUICtrl::MakeUI() {
    return CreateUI<BrushPropUI>();
}

void BrushPropUICtrl::AddListener() {
    using Self = BrushPropUICtrl;
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::BrushPropUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::BrushPropUI_Close, this);
    listeners.Add<&Self::OnUpdateColors>(uiCtrlDispatcher, UICtrlMsg::BrushPropUI_Update, this);
    listeners.Add<&Self::OnCloseUI>(gameDispatcher, GamePlayMsg::CancelUseProp, this);
    listeners.Add<&Self::OnCloseUI>(gameDispatcher, GamePlayMsg::ConfirmUseProp, this);
    listeners.Add<&Self::OnChoosePropTarget>(gameDispatcher, GamePlayMsg::ChoosePropTarget, this);
    // Registered with priority so that the frame is stamped before ordinary listeners react to the
    // tap. If one of them moves the palette, SetBrushPos may call UseBrush at once, which compares
    // this very frame.
    listeners.AddPriority<&Self::OnBlockClick>(gameDispatcher, GamePlayMsg::BlockClick, this);
}

void BrushPropUICtrl::OnUpdateColors(const QuorelCore::Payload& arg) {
    const auto* colors = std::any_cast<std::vector<uint8_t>>(&arg);
    if (BrushPropUI* screen = ui(); screen != nullptr && colors != nullptr) {
        screen->UpdateColors(*colors);
    }
}

void BrushPropUICtrl::OnChoosePropTarget(const QuorelCore::Payload& arg) {
    const auto* cell = std::any_cast<Vector2Int>(&arg);
    if (BrushPropUI* screen = ui(); screen != nullptr && cell != nullptr) {
        screen->SetBrushPos(LevelEntity::CoordinateToPos(cell->x, cell->y));
    }
}

void BrushPropUICtrl::OnBlockClick(const QuorelCore::Payload& /*arg*/) {
    blockClickFrame = Engine::Time::FrameCount();
}

}  // namespace ProjectApp
