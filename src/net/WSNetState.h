#pragma once

#include <cstdint>

namespace QuorelCore {

// The connection and login state of the server channel; every assignment is
// announced as AppMsg::Net_StateUpdate.
enum class WSNetState : int32_t {
    None = 0,
    NoNetwork = 1,
    Connecting = 2,
    Connected = 3,
    Closed = 4,
    Exception = 5,
    Logining = 6,
    LoginSuccess = 7,
    LoginFailed_MustDelay = 8,
    SendLoginError = 9,
    PreferencesParseError = 10,
    ConfigParseError = 11,
};

}  // namespace QuorelCore
