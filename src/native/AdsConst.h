#pragma once

#include <string>
#include <string_view>

namespace ProjectApp {

// The advert placements of the facade.
struct AdsConst {
    // The default rewarded placement: the readiness poll and the one-argument ShowVideoAd. Every
    // ShowMMVideoAd moves it to the placement every reward screen uses.
    static inline std::string Video_AdId = "RewardVideo_fs_mediation";
    static constexpr std::string_view IndexReward_VideoAdId = "INDEX_REWARD";
    // Every interstitial request probes this placement's readiness, whatever it shows.
    static constexpr std::string_view ClosePanel_InterstitialAdId = "Interstitial_fs_close";
    static constexpr std::string_view GetReward_InterstitialAdId = "Interstitial_fs_task";
    static constexpr std::string_view GameOver_InterstitialAdId = "gameover_fs_close";
    static constexpr std::string_view GameBack_InterstitialAdId = "interstitial_game_back";
    static constexpr std::string_view GameEnd_InterstitialAdId = "interstitial_game_end";
};

}  // namespace ProjectApp
