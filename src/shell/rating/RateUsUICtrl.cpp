/*
 * Holds the chosen star and decides which window follows the rating. Taps and the initial choice
 * both go through SetRateUs, which stores the index and relights the window if one is held.
 * ConfirmRate then turns that index into a message for the feedback or the store-rating window.
 */
#include "shell/rating/RateUsUICtrl.h"

#include <string>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "shell/rating/RateUsUI.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

// Below this star index (one to three stars) the player is asked what went wrong.
constexpr int32_t FeedbackBelow = 3;

}  // namespace

RateUsUI* RateUsUICtrl::ui() const {
    return static_cast<RateUsUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> RateUsUICtrl::MakeUI() {
    return CreateUI<RateUsUI>();
}

void RateUsUICtrl::AddListener() {
    listeners.Add<&RateUsUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenRateUsUI, this);
    listeners.Add<&RateUsUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseRateUsUI, this);
}

void RateUsUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    BaseUICtrl::OpenUI(arg);
    // Runs after the base call so that a window just opened is relit too; index 4 is the fifth
    // star.
    SetRateUs(QuorelCore::Payload(int32_t{4}));
}

void RateUsUICtrl::SetRateUs(const QuorelCore::Payload& arg) {
    // The pointer form of any_cast gives null instead of throwing, and it matches only an exact
    // int32_t; an empty payload or another type is ignored.
    const auto* index = std::any_cast<int32_t>(&arg);
    if (index == nullptr) {
        return;
    }
    LogUtil::Log("您评价了  " + std::to_string(*index) + "  星");
    if (*index < 0) {
        return;
    }
    mStarCount = *index;
    if (RateUsUI* window = ui()) {
        window->SetStarLevel(mStarCount);
    }
}

void RateUsUICtrl::ConfirmRate() {
    // Index 2, the third star, is below 3 and leads to feedback; index 3, the fourth, leads to the
    // store window. The next window is requested before this one closes.
    uiCtrlDispatcher->Dispatch(
        mStarCount < FeedbackBelow ? UICtrlMsg::C_OpenFeedBackUI : UICtrlMsg::C_OpenFullRateUI,
        QuorelCore::Payload(mStarCount));
    CloseUI({});
}

}  // namespace ProjectApp
