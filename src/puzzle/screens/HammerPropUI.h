#pragma once

#include <string_view>

#include "engine/render/MathTypes.h"
#include "presentation/BaseUI.h"

namespace UI::G003_hammerProp {
class com_hammerProp;
}  // namespace UI::G003_hammerProp

namespace ProjectApp {

class HammerPropUICtrl;

// The animated hammer over the block the hammer is aimed at.
class HammerPropUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "HammerPropUI";

    explicit HammerPropUI(QuorelCore::BaseUICtrl& uiCtrl);

    HammerPropUICtrl* ctrl = nullptr;
    UI::G003_hammerProp::com_hammerProp* ui = nullptr;

    // Over the cell's block, facing right in columns 0 to 4 and mirrored from column 5 on.
    void AimAt(int32_t x, Engine::Vector3 worldPos);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
};

}  // namespace ProjectApp
