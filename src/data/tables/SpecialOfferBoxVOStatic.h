#pragma once

#include <cstdint>

#include "data/config/VOStatic.h"

namespace QuorelCore::Data {
class BaseDataVOModel;
}  // namespace QuorelCore::Data

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_SPECIAL_OFFER_BOX_CONSTANTS(X)   \
    X(int32_t, FreeRewardRefreshTime, 600)      \
    X(IntArray, FreeReward, 100, 500)           \
    X(int32_t, VideoRewardRefreshTime, 3600)    \
    X(IntArray, VideoCoinReward, 2000, 3000)    \
    X(int32_t, VideoRewardMaxCount, 10)         \
    X(FloatArray, VideoPpkReward, 3.0f, 10.0f)  \
    X(float, VideoRewardProbability, 0.8f)
// clang-format on

// The special-offer chests: refresh times, coin and cash ranges, the video
// chests held at most (also a new player's count). Built-in values until the
// SpecialOfferBox table has loaded.
struct SpecialOfferBoxVOStatic {
    BRIXEL_VO_STATIC_TYPES
    BRIXEL_SPECIAL_OFFER_BOX_CONSTANTS(BRIXEL_VO_STATIC_VALUE)

    static void InitStaticField(const QuorelCore::Data::BaseDataVOModel& table);
};

struct SpecialOfferBoxVOStaticKey {
    BRIXEL_SPECIAL_OFFER_BOX_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

}  // namespace ProjectApp::Data
