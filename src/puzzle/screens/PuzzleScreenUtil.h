#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/Payload.h"

namespace ProjectApp {

class ChannelMgr;
class PreferencesMgr;

// What the in-level screens share: the buses they send on, translated texts, toasts, sounds,
// statistics and the per-prop entries of the preference lists. Main thread only.
struct PuzzleScreenUtil {
    using VideoCallback = std::function<void(bool isEarned)>;
    using VideoPlayer = std::function<void(const VideoCallback& callback, const std::string& tag)>;

    // Who plays the screens' rewarded videos: the advert facade unless a player is set (the
    // advert service a test scripts). The callback runs once: true when the reward was earned.
    static inline VideoPlayer videoPlayer;
    static void ShowVideo(const VideoCallback& callback, const std::string& tag);

    static void ToScreens(uint32_t id, const QuorelCore::Payload& payload = {});
    static void ToGame(uint32_t id, const QuorelCore::Payload& payload = {});
    static void ToCtrl(uint32_t id, const QuorelCore::Payload& payload = {});
    // The text of the key in the current language, the key itself without texts.
    static std::string Translate(std::string_view key);
    // A short native toast of exactly that text.
    static void Toast(std::string_view text);
    static void PlaySound(std::string_view name);
    static void Statistic(std::string_view name);
    // The advert facade, null before it exists.
    static ChannelMgr* Channel();
    static PreferencesMgr& Prefs();

    // The entry of a prop list (propCount, curPropTimes), 0 when the list has none.
    static int32_t PropAt(const std::shared_ptr<std::vector<int32_t>>& list, int32_t propId);
    // Adds `delta` to the entry, never below 0; false when the list has no such entry.
    static bool AddToProp(const std::shared_ptr<std::vector<int32_t>>& list, int32_t propId,
                          int32_t delta);
    // The per-game use limit of the prop.
    static int32_t PropLimit(int32_t propId);
};

}  // namespace ProjectApp
