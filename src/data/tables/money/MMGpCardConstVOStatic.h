#pragma once

#include <cstdint>
#include <string>

#include "data/config/VOStatic.h"

namespace QuorelCore::Data {
class BaseDataVOModel;
}  // namespace QuorelCore::Data

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_MM_GP_CARD_CONST_CONSTANTS(X) \
    X(float, maxReward, 9999.0f)              \
    X(int32_t, dayLimitRewardCount, 999)      \
    X(FloatArray, rewardRange, 0.0f, 9999.0f) \
    X(float, rewardCD, 0.0f)                  \
    X(int32_t, ppkConfigValue, 9999)
// clang-format on

// The cash engine's caps: the balance at which cash rewards stop, rewards per
// day, and the balance above which the engine draws from MMGpCard1.
// Built-in values until the MMGpCardConst table has loaded.
struct MMGpCardConstVOStatic {
    BRIXEL_VO_STATIC_TYPES
    BRIXEL_MM_GP_CARD_CONST_CONSTANTS(BRIXEL_VO_STATIC_VALUE)

    static void InitStaticField(const QuorelCore::Data::BaseDataVOModel& table);
};

struct MMGpCardConstVOStaticKey {
    BRIXEL_MM_GP_CARD_CONST_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

// The row keys of the exported table, the same names as the static keys.
struct MMGpCardConstVOSKey {
    BRIXEL_MM_GP_CARD_CONST_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

}  // namespace ProjectApp::Data
