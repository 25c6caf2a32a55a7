/*
 * Sets the tip's text on opening and plays its rise, whose end callback asks the controller to
 * close the tip.
 */
#include "presentation/windows/TipsUI.h"

#include <memory>
#include <string>

#include "presentation/windows/TipsUICtrl.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace ProjectApp {

TipsUI::TipsUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<TipsUICtrl*>(&uiCtrl);
    uiName = "TipsUI";
}

void TipsUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "C505_tips";
    info.assetName = "com_tips";
    info.layerType = QuorelCore::UILayerType::Highest;
}

void TipsUI::OnOpen(const QuorelCore::Payload& arg) {
    if (text_content != nullptr) {
        // Only a payload holding exactly a std::string gives text; anything else, a plain char
        // pointer included, shows an empty one.
        const auto* text = std::any_cast<std::string>(&arg);
        text_content->SetText(text != nullptr ? *text : std::string());
    }
    if (tra_rise == nullptr) {
        return;
    }
    std::weak_ptr<BaseUI> weak = weak_from_this();
    tra_rise->Play([this, weak] {
        // The rise may end after the tip was destroyed, closed or replaced; the weak pointer is
        // tested first because isClose and ctrl are members of the tip.
        if (weak.lock() != nullptr && !isClose && ctrl != nullptr && ctrl->ui() == this) {
            ctrl->CloseUI({});
        }
    });
}

void TipsUI::SetIconIndex(int index) {
    if (iconCtrl != nullptr && index >= 0 && index < iconCtrl->PageCount()) {
        iconCtrl->SetSelectedIndex(index);
    }
}

}  // namespace ProjectApp
