/*
 * Measures how long the app was away. Going to the background stamps the server time into the
 * preferences, and coming back announces the difference in seconds and resets the stamp. A stamp
 * of zero means that no absence is pending, so a resume without an earlier stamp announces
 * nothing. Both steps need the player's document and do nothing before it is loaded.
 */
#include "net/OfflineTimeCtrl.h"

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/state/PreferencesMgr.h"
#include "net/NetModuleFactories.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

// The preferences manager while it holds the player's document, else null.
PreferencesMgr* LoadedPreferences() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    return prefs != nullptr && prefs->GetPreferences() != nullptr ? prefs : nullptr;
}

}  // namespace

void OfflineTimeCtrl::OnDispose() {
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void OfflineTimeCtrl::AddListener() {
    QuorelCore::AppDispatcher* app = QuorelCore::AppDispatcher::Instance();
    listeners.Add<&OfflineTimeCtrl::OnOffline>(app, QuorelCore::AppMsg::App_Pause_True, this);
    listeners.Add<&OfflineTimeCtrl::OnAppQuit>(app, QuorelCore::AppMsg::App_Quit, this);
    // The resume message is taken from the main-thread dispatcher, unlike pause and quit, which
    // come from the app dispatcher.
    listeners.Add<&OfflineTimeCtrl::OnOnline>(QuorelCore::MainThreadDispatcher::Instance(),
                                              QuorelCore::MainThreadMsg::App_Pause_False, this);
    listeners.Add<&OfflineTimeCtrl::OnGameStartLater>(ctrlDispatcher, CtrlMsg::Game_StartLater,
                                                      this);
}

void OfflineTimeCtrl::OnOffline(const QuorelCore::Payload& /*arg*/) {
    PreferencesMgr* prefs = LoadedPreferences();
    if (prefs == nullptr) {
        return;
    }
    prefs->Set(PreferencesField::offline_timestamp,
               QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimestamp());
    // Flushed at once, because a process in the background can be ended before a later save would
    // run.
    prefs->ImmediateSendSave();
}

void OfflineTimeCtrl::OnOnline(const QuorelCore::Payload& /*arg*/) {
    PreferencesMgr* prefs = LoadedPreferences();
    if (prefs == nullptr || prefs->offline_timestamp() == 0) {
        return;
    }
    // Both times come from the server-based clock: a stamp of 1000 and a current time of 1090
    // announce 90 seconds.
    int64_t seconds =
        QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimestamp() - prefs->offline_timestamp();
    if (seconds < 0) {
        // A stamp later than the server clock (the clock was set back): nobody was away.
        LogUtil::LogWarningFormat("[OfflineTimeCtrl]Offline span {0}s is negative; announced as 0",
                                  seconds);
        seconds = 0;
    }
    ctrlDispatcher->Dispatch(CtrlMsg::OfflineTime_Inform, seconds);
    // Reset only after the span has been computed and announced. A second resume without a new
    // pause then finds zero and returns early, so the same absence isn't announced twice.
    prefs->Set(PreferencesField::offline_timestamp, int64_t{0});
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeOfflineTimeCtrl() {
    return std::make_unique<OfflineTimeCtrl>();
}

}  // namespace ProjectApp
