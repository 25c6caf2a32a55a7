#pragma once

#include <string>

namespace Mm::Scripts {

// Advert placement names the money module uses, copied from its custom
// configuration at start-up.
struct AdsConfig {
    static inline std::string InterstitialAd_GameBack = "interstitial_game_back";
    static inline std::string VideoAd_IndexReward = "INDEX_REWARD";
};

}  // namespace Mm::Scripts
