/*
 * Binds the store-rating window and passes its two buttons to the controller: one to OnFullRate,
 * the other to CloseUI. The handlers are attached in OnOpenBefore, which relies on OnBind having
 * set ui.
 */
#include "shell/rating/FullRateUI.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "shell/rating/FullRateUICtrl.h"
#include "shell/ui/MM303_rateUs/com_fullRate.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"

namespace ProjectApp {

FullRateUI::FullRateUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<FullRateUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void FullRateUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM303_rateUs";
    info.assetName = "com_fullRate";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void FullRateUI::OnBind() {
    // The cast result is checked once here. Failing at this point with a named error spares
    // OnOpenBefore a null check before it reaches the buttons.
    ui = dynamic_cast<UI::MM303_rateUs::com_fullRate*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[FullRateUI]The bound component is not a com_fullRate");
    }
}

void FullRateUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    ui->btn_rateUs->OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
            // Without a FullRateUICtrl the button does nothing. The handler does not close the
            // window either; that is left to btn_close.
            if (ctrl != nullptr) {
                ctrl->OnFullRate();
            }
        }));
    ui->btn_close->OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
            if (ctrl != nullptr) {
                ctrl->CloseUI({});
            }
        }));
}

}  // namespace ProjectApp
