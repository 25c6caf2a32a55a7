/*
 * Hosts a single floating text and leaves its content and movement to the controller. OnBind must
 * have found the text before OnOpen asks the controller to update it.
 */
#include "presentation/windows/ConsumeCoinUI.h"

#include "presentation/windows/ConsumeCoinUICtrl.h"
#include "presentation/windows/WindowBinding.h"
#include "toolkit/TextField.h"
#include "toolkit/Tweener.h"

namespace ProjectApp {

ConsumeCoinUI::ConsumeCoinUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<ConsumeCoinUICtrl*>(&uiCtrl);
    uiName = "ConsumeCoinUI";
}

void ConsumeCoinUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM201_consumeCoinAni";
    info.assetName = "text_consumeCoin";
    info.layerType = QuorelCore::UILayerType::Animation;
}

void ConsumeCoinUI::OnBind() {
    ui = baseUI;
    text_coin = WindowBinding::ScreenChildAt<Toolkit::TextField>(*this, 0);
}

void ConsumeCoinUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    if (ctrl != nullptr) {
        ctrl->UpdateUIBeforeOpen();
    }
}

void ConsumeCoinUI::OnClose() {
    // Ends the tweens on the text with the window, so none goes on changing a field whose window
    // has closed.
    if (text_coin != nullptr) {
        Toolkit::Tweens::Kill(text_coin);
    }
}

}  // namespace ProjectApp
