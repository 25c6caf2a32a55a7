/*
 * Opens and closes the store-rating window on request and handles its rate button, which calls the
 * current channel and then sets the hasRateUs preference.
 */
#include "shell/rating/FullRateUICtrl.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "shell/rating/FullRateUI.h"

namespace ProjectApp {

FullRateUI* FullRateUICtrl::ui() const {
    return static_cast<FullRateUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> FullRateUICtrl::MakeUI() {
    return CreateUI<FullRateUI>();
}

void FullRateUICtrl::AddListener() {
    listeners.Add<&FullRateUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::C_OpenFullRateUI, this);
    listeners.Add<&FullRateUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::C_CloseFullRateUI, this);
}

void FullRateUICtrl::OnFullRate() {
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->openAppInGooglePlay();
    }
    // This records the press, not a finished rating: no result is awaited from the channel, and
    // the preference is set even when no channel exists.
    if (PreferencesMgr* prefs = PreferencesMgr::Instance()) {
        prefs->Set(PreferencesField::hasRateUs, true);
    }
}

}  // namespace ProjectApp
