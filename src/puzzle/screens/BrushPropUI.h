#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/MathTypes.h"
#include "presentation/BaseUI.h"

namespace UI::G004_brushProp {
class com_brushProp;
}  // namespace UI::G004_brushProp

namespace ProjectApp {

class BlockUnitEntity;
class BrushPropUICtrl;

// The palette of the other colours next to the block the brush is aimed at; its last entry
// cancels the brush.
class BrushPropUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "BrushPropUI";
    static constexpr const char* StarIcon = "ui://G004_brushProp/icon_star_";
    static constexpr const char* CancelIcon = "ui://G004_brushProp/icon_cancel";
    // The colours offered (every block colour but the target's) and the cancel entry.
    static constexpr int32_t EntryCount = 5;

    explicit BrushPropUI(QuorelCore::BaseUICtrl& uiCtrl);

    BrushPropUICtrl* ctrl = nullptr;
    UI::G004_brushProp::com_brushProp* ui = nullptr;
    std::vector<uint8_t> mColors;
    std::vector<uint8_t> mLastColors;
    BlockUnitEntity* mBlock = nullptr;
    BlockUnitEntity* mLastBlock = nullptr;

    void UpdateColors(const std::vector<uint8_t>& colors);
    void SetBrushPos(Engine::Vector3 worldPos);
    void UseBrush(int32_t index);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
};

}  // namespace ProjectApp
