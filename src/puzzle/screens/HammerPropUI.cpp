/*
 * Draws the hammer animation and moves it to the cell being aimed at. The controller calls AimAt
 * for a new target; the window keeps no target of its own.
 */
#include "puzzle/screens/HammerPropUI.h"

#include <stdexcept>
#include <string>

#include "presentation/uikit/UiKitExtension.h"
#include "puzzle/screens/HammerPropUICtrl.h"
#include "puzzle/screens/binders/G003_hammerProp/com_hammerProp.h"
#include "toolkit/Transition.h"

namespace ProjectApp {

HammerPropUI::HammerPropUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<HammerPropUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void HammerPropUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G003_hammerProp";
    info.assetName = "com_hammerProp";
    // No mask, animation or world-raycast setting is made here, unlike in the popups, so those
    // keep their defaults.
    info.layerType = QuorelCore::UILayerType::Normal;
}

void HammerPropUI::OnBind() {
    ui = dynamic_cast<UI::G003_hammerProp::com_hammerProp*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[HammerPropUI]The bound component is not a com_hammerProp");
    }
}

void HammerPropUI::AimAt(int32_t x, Engine::Vector3 worldPos) {
    UI::G003_hammerProp::com_hammerAni* hammer = ui->com_hammerAni;
    // The column decides the mirroring and worldPos the place, so both must come from the same
    // cell.
    hammer->SetScale(x < 5 ? 1.0f : -1.0f, 1.0f);
    // Stopped before the move and played again after it, so the swing starts afresh at the new
    // cell.
    hammer->t0->Stop(true, false);
    QuorelCore::UiKitExtension::SetWorldPos(*hammer, worldPos);
    hammer->t0->Play(-1, 0);
}

}  // namespace ProjectApp
