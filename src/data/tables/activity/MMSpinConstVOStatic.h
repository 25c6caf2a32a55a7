#pragma once

#include <cstdint>
#include <string>

#include "data/config/VOStatic.h"

namespace QuorelCore::Data {
class BaseDataVOModel;
}  // namespace QuorelCore::Data

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_MM_SPIN_CONST_CONSTANTS(X) \
    X(int32_t, spinRewardRefreshTime, 5400) \
    X(int32_t, spinVideoRewardMaxCount, 50)
// clang-format on

// The lucky wheel: seconds per free spin and spins by video a day.
// Built-in values until the MMSpinConst table has loaded.
struct MMSpinConstVOStatic {
    BRIXEL_VO_STATIC_TYPES
    BRIXEL_MM_SPIN_CONST_CONSTANTS(BRIXEL_VO_STATIC_VALUE)

    static void InitStaticField(const QuorelCore::Data::BaseDataVOModel& table);
};

struct MMSpinConstVOStaticKey {
    BRIXEL_MM_SPIN_CONST_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

// The row keys of the exported table, the same names as the static keys.
struct MMSpinConstVOSKey {
    BRIXEL_MM_SPIN_CONST_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

}  // namespace ProjectApp::Data
