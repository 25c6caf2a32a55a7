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
};

}  // namespace QuorelCore
