/*
 * Runs the flight of one gift at a time: the controller sets the kind, then PlayAnim shows the
 * gift and starts the transition. The visibility of flightAnim is the only record that a gift is
 * in flight, and both the tap handler and the controller's timer read it through IsHasReward. A
 * flight ends by its own callback or by a tap, and both go through StopAnim. OnBind must come
 * before the other calls, as most of them use flightAnim unchecked.
 */
#include "puzzle/screens/FlightItemUI.h"

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/msg/UICtrlMsg.h"
#include "presentation/media/VibrationHelper.h"
#include "presentation/screens/pages/MmCanvas.h"
#include "puzzle/screens/FlightItemUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/MM307_FlightReward/btn_FlightItem.h"
#include "puzzle/screens/binders/MM307_FlightReward/com_FlightItem.h"
#include "puzzle/screens/binders/MM307_FlightReward/com_Item.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/Transition.h"

namespace ProjectApp {

FlightItemUI::FlightItemUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<FlightItemUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void FlightItemUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM307_FlightReward";
    info.assetName = "com_FlightItem";
    info.layerType = QuorelCore::UILayerType::Top;
}

void FlightItemUI::OnBind() {
    ui = dynamic_cast<UI::MM307_FlightReward::com_FlightItem*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[FlightItemUI]The bound component is not a com_FlightItem");
    }
    flightAnim = ui->flightAnim;
    flightAnim->SetVisible(false);
    flightAnim->btn_getReward->OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) { OnTap(); }));
}

bool FlightItemUI::IsHasReward() const {
    // Before OnBind there is no component, which counts as no gift.
    return flightAnim != nullptr && flightAnim->Visible();
}

void FlightItemUI::SetRewardDate(bool isPpk) {
    flightAnim->btn_getReward->ppkOrCoin->SetSelectedIndex(isPpk ? 1 : 0);
}

void FlightItemUI::PlayAnim() {
    flightAnim->SetVisible(true);
    // The transition may end after the window is freed or while it is closing. The weak pointer
    // keeps the callback from touching a dead window and from prolonging its life.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    ui->fAnim->Play(1, 0, [weak] {
        if (std::shared_ptr<BaseUI> self = weak.lock(); self != nullptr && !self->isClose) {
            static_cast<FlightItemUI*>(self.get())->StopAnim();
        }
    });
}

void FlightItemUI::StopAnim() {
    // Hiding is what makes IsHasReward false, which lets the controller send the next gift.
    flightAnim->SetVisible(false);
    ui->fAnim->Stop();
}

void FlightItemUI::OnTap() {
    // Only a gift in flight can be taken; a second tap on the same flight finds it gone.
    if (!IsHasReward()) {
        return;
    }
    PuzzleScreenUtil::PlaySound(TapSound);
    QuorelCore::VibrationHelper::Haptic(QuorelCore::VibrationHelper::HeavyImpact);
    // The effect is optional: without a canvas the reward window is still asked for.
    if (QuorelCore::MmCanvas* canvas = QuorelCore::MmCanvas::Instance()) {
        canvas->PlayPPKEffect(true);
    }
    PuzzleScreenUtil::ToScreens(UICtrlMsg::MM_PassLevelRewardUI_Open, std::any(true));
    StopAnim();
}

}  // namespace ProjectApp
