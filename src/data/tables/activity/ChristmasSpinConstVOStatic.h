#pragma once

#include <cstdint>
#include <string>

#include "data/config/VOStatic.h"

namespace QuorelCore::Data {
class BaseDataVOModel;
}  // namespace QuorelCore::Data

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_CHRISTMAS_SPIN_CONST_CONSTANTS(X) \
    X(int32_t, christmasSpinMaxCount, 60) \
    X(int32_t, christmasSpinFreeCount, 1) \
    X(int32_t, christmasOpenOrClose, 1)
// clang-format on

// The seasonal event's wheel: spins a day, free spins, and whether the event shows.
// Built-in values until the ChristmasSpinConst table has loaded.
struct ChristmasSpinConstVOStatic {
    BRIXEL_VO_STATIC_TYPES
    BRIXEL_CHRISTMAS_SPIN_CONST_CONSTANTS(BRIXEL_VO_STATIC_VALUE)

    static void InitStaticField(const QuorelCore::Data::BaseDataVOModel& table);
};

struct ChristmasSpinConstVOStaticKey {
    BRIXEL_CHRISTMAS_SPIN_CONST_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

// The row keys of the exported table, the same names as the static keys.
struct ChristmasSpinConstVOSKey {
    BRIXEL_CHRISTMAS_SPIN_CONST_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

}  // namespace ProjectApp::Data
