/*
 * Opens and closes the feedback window on request and handles its feedback button. A press calls
 * the current channel, if there is one, and then sets the hasRateUs preference.
 */
#include "shell/rating/FeedBackUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "shell/rating/FeedBackUI.h"

namespace ProjectApp {

FeedBackUI* FeedBackUICtrl::ui() const {
    return static_cast<FeedBackUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> FeedBackUICtrl::MakeUI() {
    return CreateUI<FeedBackUI>();
}

void FeedBackUICtrl::AddListener() {
    listeners.Add<&FeedBackUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenFeedBackUI, this);
    listeners.Add<&FeedBackUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseFeedBackUI, this);
}

// The chosen advice goes nowhere: the player writes the mail.
void FeedBackUICtrl::OnFeedBack() {
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->feedback("");
    }
    // Independent of the channel check above: the preference is set even when there was no channel
    // to take the feedback.
    if (PreferencesMgr* prefs = PreferencesMgr::Instance()) {
        prefs->Set(PreferencesField::hasRateUs, true);
    }
}

}  // namespace ProjectApp
