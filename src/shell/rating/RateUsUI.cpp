/*
 * Draws the row of stars and reports taps to the controller, which owns the chosen index. A tap
 * goes from StarGCtrl to SetRateUs in the controller, and comes back through SetStarLevel to
 * relight the row. Cells and choice can arrive in either order: RenderStar reads the current
 * choice for a cell drawn late, and SetStarLevel updates the cells that already have a controller.
 */
#include "shell/rating/RateUsUI.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "shell/rating/RateUsUICtrl.h"
#include "shell/rating/StarGCtrl.h"
#include "shell/ui/MM303_rateUs/com_rateUs.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"

namespace ProjectApp {

RateUsUI::RateUsUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<RateUsUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// Defined here because the header only declares StarGCtrl, and destroying the unique_ptr values in
// starItems needs the complete type.
RateUsUI::~RateUsUI() = default;

void RateUsUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM303_rateUs";
    info.assetName = "com_rateUs";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void RateUsUI::OnBind() {
    ui = dynamic_cast<UI::MM303_rateUs::com_rateUs*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[RateUsUI]The bound component is not a com_rateUs");
    }
}

void RateUsUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    // The casts give both buttons a common pointer type, so one loop can attach the same handler;
    // OnBtnClick later tells them apart by address.
    for (Toolkit::Object* button : {static_cast<Toolkit::Object*>(ui->btn_close),
                                    static_cast<Toolkit::Object*>(ui->btn_ok)}) {
        button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [this, button](Toolkit::EventContext&) { OnBtnClick(button); }));
    }
    // The map and the renderer must be in place before SetNumItems asks for cells, since
    // RenderStar dereferences starItems without a check.
    starItems = std::make_unique<
        QuorelCore::CompatableValues<Toolkit::Object*, std::unique_ptr<StarGCtrl>>>(
        [](Toolkit::Object* const& item) {
            return QuorelCore::GCtrl<UI::MM303_rateUs::btn_star>::Create<StarGCtrl>(item);
        });
    ui->list_star->itemRenderer = [this](int index, Toolkit::Object& item) {
        RenderStar(index, item);
    };
    ui->list_star->SetNumItems(StarCount);
}

// The star takes the current choice's look as it is drawn, so a star drawn after the choice was
// made shows it too.
void RateUsUI::RenderStar(int index, Toolkit::Object& item) {
    StarGCtrl& star = *starItems->Get(&item);
    // Position and callback are set again at every draw, so a cell reused for another position
    // reports its new index.
    star.Index = index;
    star.onClick = [this](int32_t starIndex) {
        if (ctrl != nullptr) {
            ctrl->SetRateUs(QuorelCore::Payload(starIndex));
        }
    };
    if (ctrl != nullptr) {
        // Indexes start at 0 and the chosen star is included: with mStarCount at 2, stars 0, 1 and
        // 2 are lit and 3 and 4 are not.
        star.SetStatus(star.Index <= ctrl->mStarCount ? 1 : 0);
    }
}

void RateUsUI::SetStarLevel(int index) {
    // The controller may set a level before OnOpenBefore has made the map. Nothing is lost,
    // because RenderStar takes the level from the controller later.
    if (starItems == nullptr) {
        return;
    }
    for (auto& [item, star] : *starItems->GetCompatable()) {
        star->SetStatus(star->Index <= index ? 1 : 0);
    }
}

void RateUsUI::OnBtnClick(const Toolkit::Object* button) {
    if (ctrl == nullptr) {
        return;
    }
    if (button == ui->btn_ok) {
        ctrl->ConfirmRate();
    } else if (button == ui->btn_close) {
        ctrl->CloseUI({});
    }
}

}  // namespace ProjectApp
