/*
 * Sets up the input mask's package, asset and layer; the layer is copied from the static UILayer,
 * so a later change doesn't reach this mask's info.
 */
#include "presentation/windows/CommonMaskUI.h"

#include "presentation/windows/CommonMaskUICtrl.h"

namespace ProjectApp {

CommonMaskUI::CommonMaskUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<CommonMaskUICtrl*>(&uiCtrl);
    uiName = "CommonMaskUI";
}

void CommonMaskUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM507_commonMask";
    info.assetName = "btn_mask";
    info.layerType = UILayer;
    info.isClosetWorldRaycast = true;
}

}  // namespace ProjectApp
