/*
 * Fills the palette with colour entries and a final cancel entry, and turns a tap on an entry into
 * a recolour. UpdateColors stores the offered colours with their target block, and UseBrush later
 * applies one of them by index. The previous pair is kept as well, because one tap can retarget
 * the palette and choose a colour in the same frame. The palette does not close itself: UseBrush
 * sends a confirm or cancel message to the game.
 */
#include "puzzle/screens/BrushPropUI.h"

#include <stdexcept>
#include <string>

#include "engine/time/Time.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/uikit/UiKitExtension.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/PropSystem.h"
#include "puzzle/screens/BrushPropUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G004_brushProp/com_brushPanel.h"
#include "puzzle/screens/binders/G004_brushProp/com_brushProp.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"

namespace ProjectApp {

namespace {

// Edges count as inside, so a point on a border shared by two entries matches both, and the loop
// in SetBrushPos takes the first.
bool Contains(const QuorelCore::UIRect& rect, Engine::Vector2 p) {
    return p.x >= rect.XMin() && p.x <= rect.XMax() && p.y >= rect.YMin() && p.y <= rect.YMax();
}

}  // namespace

BrushPropUI::BrushPropUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<BrushPropUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void BrushPropUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G004_brushProp";
    info.assetName = "com_brushProp";
    info.layerType = QuorelCore::UILayerType::Normal;
}

void BrushPropUI::OnBind() {
    ui = dynamic_cast<UI::G004_brushProp::com_brushProp*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[BrushPropUI]The bound component is not a com_brushProp");
    }
    Toolkit::List* list = ui->com_brushPanel->list_brush;
    for (int32_t i = 0; i < EntryCount; ++i) {
        if (auto* entry = dynamic_cast<Toolkit::Button*>(list->AddItemFromPool())) {
            // The entry's own click sound is muted because UseBrush plays one when a colour is
            // applied.
            entry->soundVolumeScale = 0;
            entry->SetIcon(i + 1 == EntryCount ? CancelIcon : "");
        }
    }
    list->onClickItem.Add(
        [this, list](Toolkit::Object& item) { UseBrush(list->GetChildIndex(&item)); });
}

void BrushPropUI::UpdateColors(const std::vector<uint8_t>& colors) {
    Toolkit::List* list = ui->com_brushPanel->list_brush;
    // Stops one short of the child count so that the cancel icon is never overwritten: five
    // entries take at most four colours. With fewer colours the spare entries keep their old
    // icons, but UseBrush ignores a tap on them.
    for (std::size_t i = 0; i < colors.size() && static_cast<int32_t>(i) + 1 < list->NumChildren();
         ++i) {
        if (auto* entry = dynamic_cast<Toolkit::Button*>(list->GetChildAt(static_cast<int>(i)))) {
            entry->SetIcon(StarIcon + std::to_string(colors[i]));
        }
    }
    mLastColors = mColors;
    mLastBlock = mBlock;
    mColors = colors;
    mBlock = PropSystem::targetBlock;
}

// A tap on a colour that also reached the block under it lands here with that block's point
// inside the palette: the colour under the point is used instead of moving the palette.
void BrushPropUI::SetBrushPos(Engine::Vector3 worldPos) {
    const Engine::Vector2 point = QuorelCore::CameraMgr::WorldPosToUiKitPos(worldPos);
    UI::G004_brushProp::com_brushPanel* panel = ui->com_brushPanel;
    if (Contains(QuorelCore::UiKitExtension::GetRect(*panel), point)) {
        Toolkit::List* list = panel->list_brush;
        for (int i = 0; i < list->NumChildren(); ++i) {
            if (Contains(QuorelCore::UiKitExtension::GetRect(*list->GetChildAt(i)), point)) {
                UseBrush(i);
                return;
            }
        }
        // Inside the palette but between entries: the tap is swallowed and the palette stays where
        // it is.
        return;
    }
    QuorelCore::UiKitExtension::SetWorldPos(*panel, worldPos);
    // Clamping has to follow the move, as it corrects the new position when the block is near the
    // screen edge.
    QuorelCore::UiKitExtension::ClampPos(*panel, *ui);
}

void BrushPropUI::UseBrush(int32_t index) {
    const int32_t count = ui->com_brushPanel->list_brush->NumChildren();
    if (index < 0 || index >= count) {
        return;
    }
    if (index == count - 1) {
        PuzzleScreenUtil::ToGame(GamePlayMsg::CancelUseProp);
        return;
    }
    // A block tap in this frame may already have replaced the target, so the colour belongs to the
    // pair shown before it. In any later frame the current pair applies.
    const bool sameFrame = ctrl != nullptr && Engine::Time::FrameCount() == ctrl->blockClickFrame;
    BlockUnitEntity* block = sameFrame ? mLastBlock : mBlock;
    const std::vector<uint8_t>& colors = sameFrame ? mLastColors : mColors;
    if (block == nullptr || static_cast<std::size_t>(index) >= colors.size()) {
        return;
    }
    // The block is recoloured before the confirm message goes out, so its listeners find the new
    // colour in place.
    block->SetColor(colors[static_cast<std::size_t>(index)]);
    PuzzleScreenUtil::ToGame(GamePlayMsg::ConfirmUseProp);
    PuzzleScreenUtil::PlaySound("Item_click");
}

}  // namespace ProjectApp
