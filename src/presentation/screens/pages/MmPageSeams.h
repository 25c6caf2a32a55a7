#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace QuorelCore {

// What the money module's template pages ask of the money module above them, filled by the
// start-up. Left empty, each answers as when the money module's controller is not there.
struct MmPageSeams {
    struct ChannelVersion {
        std::string ver;
        int32_t verCode = 0;
        bool debug = false;
    };

    // The template controller makes the pages' root under the canvas.
    static inline std::function<void(Engine::SceneObject& canvas)> initMmRootUI;
    // The cash-card controller switches the board's input on or off; false when it is not there.
    static inline std::function<bool(bool isOpen)> setStageEventSystem;
    // The coins of the cached user info's basic record; none without that record.
    static inline std::function<std::optional<int64_t>()> cachedCredit;
    // The player's invite code.
    static inline std::function<std::string()> inviteCode;
    // Asks the cash reward engine to pay a fixed amount; the server decides.
    static inline std::function<void(int32_t amount)> requestCashReward;
    // The native bridge's app version, version code and debug flag; none without a bridge.
    static inline std::function<std::optional<ChannelVersion>()> channelVersion;
    // Toggles the tagged debug log and gives its new state.
    static inline std::function<bool()> toggleDebugLog;
};

}  // namespace QuorelCore
