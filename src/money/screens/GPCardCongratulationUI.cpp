/*
 * Offers a card value and later plays the cards' flight to an end marker. Opening wires both
 * buttons to the controller, prints the value the controller reports and hides the cards. After
 * the controller has added the value it calls PlayCardFly, which hides the buttons, starts the
 * tweens and reports back through a callback. Closing stops the tweens and then runs the callback
 * the caller left in the controller's Info.
 */
#include "money/screens/GPCardCongratulationUI.h"

#include <utility>

#include "money/screens/GPCardCongratulationUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/EventContext.h"
#include "toolkit/Image.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"
#include "toolkit/Tweener.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {
namespace {

void Wire(Toolkit::Button* button, std::function<void()> action) {
    if (button != nullptr) {
        // Clearing first leaves a single handler, so wiring the same button on a later open cannot
        // make one click act twice.
        button->OnClick().Clear();
        button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [action = std::move(action)](Toolkit::EventContext&) { action(); }));
    }
}

// The end position in the space of the card's parent.
Engine::Vector2 EndPosition(const Toolkit::Image& card, const Toolkit::Loader& end) {
    // The marker and the card may have different parents, so the point goes through global space;
    // a card with no parent takes the global point as it is.
    const Engine::Vector2 global = end.LocalToGlobal({0, 0});
    return card.Parent() != nullptr ? card.Parent()->GlobalToLocal(global) : global;
}

}  // namespace

GPCardCongratulationUI::GPCardCongratulationUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<GPCardCongratulationUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void GPCardCongratulationUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS611_googleplayCard";
    info.assetName = "com_gpCardCongratulations";
    info.layerType = QuorelCore::UILayerType::Normal;
}

void GPCardCongratulationUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (ctrl != nullptr) {
        Wire(btn_googleClaim, [this] { ctrl->OnClaimClick(); });
        Wire(btn_noThanks, [this] { ctrl->OnNoThanksClick(); });
    }
    if (text_value != nullptr && ctrl != nullptr) {
        text_value->SetText("Rp " +
                            QuorelCore::TextFormat::Of("{0:F2}", ctrl->AddGooglePlayCard()));
    }
    for (Toolkit::Image* card : img_gpCards) {
        if (card != nullptr) {
            card->SetVisible(false);
        }
    }
}

void GPCardCongratulationUI::PlayCardFly(std::function<void()> finished) {
    // Set before the early exit below and not reset when the flight ends, so the controller's
    // IsFlying() test also refuses a second payout on a screen without a flight.
    m_flying = true;
    for (Toolkit::Button* button : {btn_googleClaim, btn_noThanks}) {
        if (button != nullptr) {
            button->SetVisible(false);
        }
    }
    // Here the callback runs inside this call, so the caller's screen may already be closed when
    // PlayCardFly returns.
    if (!needFlyEffect || gld_gpCardEndPos == nullptr || img_gpCards.empty()) {
        finished();
        return;
    }
    KillFlight();
    for (size_t i = 0; i < img_gpCards.size(); ++i) {
        Toolkit::Image* card = img_gpCards[i];
        if (card == nullptr) {
            continue;
        }
        // With five cards the delays are 0, 0.05, 0.10, 0.15 and 0.20; adding the 0.5 duration,
        // the last move ends at 0.70.
        const float delay = static_cast<float>(i) * FlyStagger;
        card->SetVisible(true);
        Toolkit::Tweener* move =
            Toolkit::Tweens::Move(*card, EndPosition(*card, *gld_gpCardEndPos), FlyDuration);
        move->SetDelay(delay);
        Toolkit::Tweens::Fade(*card, FlyAlpha, FlyDuration)->SetDelay(delay);
        if (i + 1 == img_gpCards.size()) {
            move->OnComplete(std::move(finished));
        }
    }
}

void GPCardCongratulationUI::KillFlight() {
    for (Toolkit::Image* card : img_gpCards) {
        if (card != nullptr) {
            Toolkit::Tweens::Kill(card);
        }
    }
}

void GPCardCongratulationUI::OnClose() {
    KillFlight();
    if (ctrl != nullptr && ctrl->Info.closeUICallBack) {
        ctrl->Info.closeUICallBack();
    }
}

void GPCardCongratulationUI::OnDestroy() {
    KillFlight();
}

}  // namespace ProjectApp
