#pragma once

#include <cstdint>
#include <string>

#include "data/config/VOStatic.h"

namespace QuorelCore::Data {
class BaseDataVOModel;
}  // namespace QuorelCore::Data

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_OTHER_REWARD_CONST_CONSTANTS(X) \
    X(IntArray, bigRewardRange, 0, 50000)     \
    X(IntArray, spinRewardRange, 0, 10000)    \
    X(IntArray, coinAllRewardRange, 0, 50000) \
    X(IntArray, specialChestRange, 0, 10000)  \
    X(float, coinWeight, 0.2f)
// clang-format on

// The coin ranges whose rows justify the lucky wheel's and the special
// chest's coins to the server.
// Built-in values until the OtherRewardConst table has loaded.
struct OtherRewardConstVOStatic {
    BRIXEL_VO_STATIC_TYPES
    BRIXEL_OTHER_REWARD_CONST_CONSTANTS(BRIXEL_VO_STATIC_VALUE)

    static void InitStaticField(const QuorelCore::Data::BaseDataVOModel& table);
};

struct OtherRewardConstVOStaticKey {
    BRIXEL_OTHER_REWARD_CONST_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

// The row keys of the exported table, the same names as the static keys.
struct OtherRewardConstVOSKey {
    BRIXEL_OTHER_REWARD_CONST_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

}  // namespace ProjectApp::Data
