#pragma once

#include <cstdint>
#include <vector>

namespace ProjectApp::Data {

// The special-offer table's constants, at their built-in values until the
// client configuration has loaded and the table overwrites them.
struct SpecialOfferBoxVOStatic {
    static inline int32_t FreeRewardRefreshTime = 600;
    static inline std::vector<int32_t> FreeReward{100, 500};
    static inline int32_t VideoRewardRefreshTime = 3600;
    static inline std::vector<int32_t> VideoCoinReward{2000, 3000};
    static inline int32_t VideoRewardMaxCount = 10;
    static inline std::vector<float> VideoPpkReward{3.0f, 10.0f};
    static inline float VideoRewardProbability = 0.8f;
};

}  // namespace ProjectApp::Data
