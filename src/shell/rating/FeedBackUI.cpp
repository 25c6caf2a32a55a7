/*
 * Fills the feedback window and wires its two buttons. OnBind checks the component and builds both
 * lists from the fixed text arrays, and OnOpenBefore then attaches the click handlers, which pass
 * the work on to the controller. OnOpenBefore uses ui unchecked, so binding has to succeed first.
 */
#include "shell/rating/FeedBackUI.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "shell/rating/FeedBackUICtrl.h"
#include "shell/ui/MM303_rateUs/btn_advice.h"
#include "shell/ui/MM303_rateUs/btn_star.h"
#include "shell/ui/MM303_rateUs/com_feedBack.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

FeedBackUI::FeedBackUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<FeedBackUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void FeedBackUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM303_rateUs";
    info.assetName = "com_feedBack";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void FeedBackUI::OnBind() {
    ui = dynamic_cast<UI::MM303_rateUs::com_feedBack*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[FeedBackUI]The bound component is not a com_feedBack");
    }
    // Cells are added in array order, so the first star gets "HATEIT" and the fifth "LOVE IT". A
    // pooled cell that is not a btn_star stays in the list without a text.
    for (std::string_view text : starDescArray) {
        if (auto* star =
                dynamic_cast<UI::MM303_rateUs::btn_star*>(ui->list_star->AddItemFromPool())) {
            star->text_desc->SetText(std::string(text));
            star->text_desc->SetVisible(true);
        }
    }
    for (std::string_view text : adviceDescArray) {
        if (auto* advice =
                dynamic_cast<UI::MM303_rateUs::btn_advice*>(ui->list_advice->AddItemFromPool())) {
            advice->text_desc->SetText(std::string(text));
        }
    }
    // Selected after the loop, because entry 0 exists only once the advice cells have been added.
    ui->list_advice->SetSelectedIndex(0);
}

void FeedBackUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    ui->btn_feedback->OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
            // The controller comes from a dynamic_cast in the constructor and is null for any
            // other controller type; the tap is then ignored.
            if (ctrl != nullptr) {
                ctrl->OnFeedBack();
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
