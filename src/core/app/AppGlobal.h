#pragma once

namespace QuorelCore {

// Run-time flags of the application. Main thread only.
struct AppGlobal {
    // The start-up scene clears it on entry and sets it once the game has started.
    static inline bool IsGameStart = false;
    // Set and cleared by GameMgr.Pause and Resume.
    static inline bool IsGamePause = false;
    // Whether the disconnection notice may be shown.
    static inline bool IsShowDisconnectionTips = true;
    // The last login succeeded and the connection has not been dropped since;
    // set and cleared by the server channel and the login controller.
    static inline bool m_isLoginSucceed = false;

    // The player is logged in over a live connection: the socket is connected,
    // the network is available and the login flag is set.
    static bool IsLoginSucceed();
    // Whether the server socket is connected over an available network; the server channel's
    // answer, filled by the composition root at start-up. Unset, there is no channel.
    static inline bool (*IsConnectionLive)() = nullptr;
    // Sets the login flag alone.
    static void SetIsLoginSucceed(bool isLoginSucceed) { m_isLoginSucceed = isLoginSucceed; }
};

}  // namespace QuorelCore
