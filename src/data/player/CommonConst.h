#pragma once

#include <string_view>

namespace ProjectApp {

// Shared constants and status flags of the game layer. Setting some flags announces it, so
// their owners (the winners' ticker, the reconnection, the title bar) can act on it.
struct CommonConst {
    static constexpr std::string_view defaultHead = "icon_defaultHead";
    static constexpr std::string_view defaultCountry = "nation_default";
    static constexpr std::string_view defaultCountry_prefix = "nation_";
    static constexpr std::string_view congratulation_prefix = "congreatulation_";
    static constexpr std::string_view default_X = "×";
    static constexpr std::string_view default_add = "+";
    static constexpr std::string_view Sprite_prefix = "Sprite/";

    // The winners' ticker shows queued broadcasts only while this is on.
    static bool OpenBroadcastFunc() { return openBroadcastFunc; }
    static void SetOpenBroadcastFunc(bool value);
    // True while an update prompt is shown; the reconnect screen waits meanwhile.
    static bool UpdataStatus() { return updataStatus; }
    static void SetUpdataStatus(bool value);
    static bool RewardAniStatus() { return rewardAniStatus; }
    static void SetRewardAniStatus(bool value);

    static inline bool RewardUIIsNeedMask = true;
    // The raffle badge; the new-day check raises it.
    static inline bool RaffleRedPiont = false;

  private:
    static inline bool openBroadcastFunc = true;
    static inline bool updataStatus = false;
    static inline bool rewardAniStatus = false;
};

}  // namespace ProjectApp
