#pragma once

#include "core/mgr/Singleton.h"

namespace ProjectApp {

class InfoModel;
class LoginModel;
class PreferencesMgr;

// The game's facade over the server-given state that most features read. So far the members the
// start-up and the game-start steps ask: the cached models, the offline-reward test, the
// subscription and the gift switch; the currency, balance and invitation members come with the
// shell. Main thread only.
class CommonGlobal : public QuorelCore::Singleton<CommonGlobal> {
  public:
    PreferencesMgr* preferencesMgr = nullptr;
    InfoModel* infoModel = nullptr;
    LoginModel* loginModel = nullptr;
    bool isInit = false;

    // Takes the preferences manager and the two models, and the vibration switch from the
    // preference store (default: the switch as it is).
    void Init();

    // An offline time is stored and the server clock is more than 300 s past it.
    bool CanShowOffline() const;
    // The player holds the "vip" subscription item.
    bool IsVip() const;
    // The server's gift switch; false before any user info.
    bool GiftSwitch() const;

  private:
    static constexpr int64_t OfflineShowSeconds = 300;
};

}  // namespace ProjectApp
