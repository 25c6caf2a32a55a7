/*
 * Reacts to screens opening and closing, game start and a new day, and turns them into banner,
 * interstitial and rate-us requests. The screen events carry the screen itself: its name is read
 * once, drives the banner, and for the lobby also drives OnLobbyOpen. That step rests on two kinds
 * of state, firstInterstitial for the run and the preference flags for the day and the rating.
 * OnNewDayStart clears the day flag, which lets the rate-us window come up again.
 */
#include "native/services/MMAdCtrl.h"

#include <algorithm>
#include <any>

#include "core/app/AppConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/Conf.h"
#include "presentation/BaseUI.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

// The pointer form of any_cast gives null for a payload of another type instead of throwing, and a
// null screen is caught by the second test. The result points into the screen's own uiName, so use
// it only while that screen lives.
const std::string* NameOf(const QuorelCore::Payload& payload) {
    const auto* ui = std::any_cast<QuorelCore::BaseUI*>(&payload);
    return ui != nullptr && *ui != nullptr ? &(*ui)->uiName : nullptr;
}

}  // namespace

void MMAdCtrl::OnDispose() {
    // Clears the pointer only if it is still this object, so disposing an older controller can't
    // wipe out a newer one.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void MMAdCtrl::AddListener() {
    QuorelCore::AppDispatcher* app = QuorelCore::AppDispatcher::Instance();
    listeners.Add<&MMAdCtrl::OnUIOpen>(app, QuorelCore::AppMsg::UIEvent_UIOpen, this);
    listeners.Add<&MMAdCtrl::OnUIClose>(app, QuorelCore::AppMsg::UIEvent_UIClose, this);
    listeners.Add<&MMAdCtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
    listeners.Add<&MMAdCtrl::OnEnterCoreGame>(ctrlDispatcher, CtrlMsg::MM_EnterCoreGame, this);
    listeners.Add<&MMAdCtrl::OnExitCoreGame>(ctrlDispatcher, CtrlMsg::MM_ExitCoreGame, this);
    listeners.Add<&MMAdCtrl::OnNewDayStart>(ctrlDispatcher, CtrlMsg::MM_NewDayStart, this);
}

void MMAdCtrl::ShowBanner(std::string_view uiName, bool isShow) {
    // Exact and case-sensitive: "RedeemLoginUI" is on the list, "RedeemUI" is not and returns here
    // without touching the banner.
    if (std::find(BannerUINames.begin(), BannerUINames.end(), uiName) == BannerUINames.end()) {
        return;
    }
    ChannelMgr* channel = ChannelMgr::Instance();
    if (isShow) {
        if (QuorelCore::AppConst::IsDebugVersion) {
            LogUtil::LogFormat("ShowMMBanner name is {0}", uiName);
        }
        // Hidden first, so that the banner is asked again even when it is up.
        channel->HideMMBanner();
        channel->ShowMMBanner();
        return;
    }
    if (QuorelCore::AppConst::IsDebugVersion) {
        LogUtil::LogFormat("HideMMBanner name is {0}", uiName);
    }
    channel->HideMMBanner();
}

void MMAdCtrl::OnUIOpen(const QuorelCore::Payload& payload) {
    const std::string* name = NameOf(payload);
    if (name == nullptr) {
        return;
    }
    ShowBanner(*name, true);
    if (*name == "MainUI") {
        OnLobbyOpen();
    } else if (*name == "ChristmasActivityUI" || *name == "RedeemUI") {
        // These two screens are off the list, so ShowBanner above did nothing for them. The hide
        // takes down a banner that a screen opened earlier may have left up.
        ChannelMgr::Instance()->HideMMBanner();
    }
}

void MMAdCtrl::OnLobbyOpen() {
    // With neither preference flag set, the first opening of a run only clears this flag, the
    // second opens the rate-us window and the third asks for the interstitial. Once the player has
    // rated, the second already asks for it.
    if (firstInterstitial) {
        firstInterstitial = false;
        return;
    }
    lastUIName = "MainUI";
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs->todayHasBackToMainUI() || prefs->hasRateUs()) {
        LogUtil::LogWarning("ShowMMGameBackInterstitialAd");
        ChannelMgr::Instance()->ShowMMGameBackInterstitialAd(nullptr);
        return;
    }
    // Set before the dispatch, so that code run by the message already finds today's return
    // recorded.
    prefs->Set(PreferencesField::todayHasBackToMainUI, true);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRateUsUI, QuorelCore::Payload());
}

void MMAdCtrl::OnUIClose(const QuorelCore::Payload& payload) {
    if (const std::string* name = NameOf(payload)) {
        ShowBanner(*name, false);
    }
}

void MMAdCtrl::OnGameStart(const QuorelCore::Payload& /*payload*/) {
    const Protocol::Conf* conf = CommonGlobal::Instance()->ConfData();
    // Without the server's client settings the advert layer keeps the interval it has.
    if (conf == nullptr || !conf->client) {
        return;
    }
    const int32_t interval = conf->client->interstitial_time_interval;
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    // An interval of 0 is passed on; a negative one such as -1 leaves the current setting alone.
    if (interval >= 0 && channel != nullptr) {
        channel->setIntstitlAdInterval(interval);
    }
}

void MMAdCtrl::OnNewDayStart(const QuorelCore::Payload& /*payload*/) {
    PreferencesMgr::Instance()->Set(PreferencesField::todayHasBackToMainUI, false);
}

}  // namespace ProjectApp
