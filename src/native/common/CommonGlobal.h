#pragma once

#include <cstdint>

#include "core/mgr/Singleton.h"

namespace ProjectApp {

class InfoModel;
class LoginModel;
class PreferencesMgr;

namespace Protocol {
struct Conf;
struct Personal;
struct S2C_info_data;
struct S2C_reg_login_data;
}  // namespace Protocol

// The game's facade over the server-given state that most features read. It sits with the native
// bridge, the lowest layer that reads it, so that the bridge and the services above it reach the
// login reply's configuration through it; what it asks of higher layers goes through
// CommonGlobalSeams. Members with a stated fallback are safe before a login; the others need a
// completed login and throw std::logic_error naming the member when what they read is absent.
// Main thread only.
class CommonGlobal : public QuorelCore::Singleton<CommonGlobal> {
  public:
    PreferencesMgr* preferencesMgr = nullptr;
    InfoModel* infoModel = nullptr;
    LoginModel* loginModel = nullptr;
    bool isInit = false;

    // Takes the preferences manager and the two models, and the vibration switch from the
    // preference store (default: the switch as it is).
    void Init();

    // --- Sources ---
    // The information model's record.
    Protocol::S2C_info_data& InfoData() const;
    // That record's profile; null when the record has none.
    Protocol::Personal* UserPersonal() const;
    // The last login reply; null without a login model or before the first login.
    Protocol::S2C_reg_login_data* LoginData() const;
    // The login reply's operation configuration; null without a login model, a reply or conf.
    Protocol::Conf* ConfData() const;

    // An offline time is stored and the server clock is more than 300 s past it.
    bool CanShowOffline() const;
    // The player holds the "vip" subscription item.
    bool IsVip() const;
    // The server's gift switch; false before any user info.
    bool GiftSwitch() const;

  private:
    static constexpr int64_t OfflineShowSeconds = 300;

    // The login reply, or std::logic_error naming `member`.
    const Protocol::S2C_reg_login_data& RequireLogin(const char* member) const;
};

}  // namespace ProjectApp
