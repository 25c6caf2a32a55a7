#pragma once

#include <cstdint>
#include <string>

#include "data/config/VOStatic.h"

namespace QuorelCore::Data {
class BaseDataVOModel;
}  // namespace QuorelCore::Data

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_GP_CARD_CONST_CONSTANTS(X) \
    X(std::string, GpCardTableName, "gpCard1") \
    X(float, GpCardMaxReward, 49.6f)           \
    X(int32_t, gpCard1DailyLimit, 15)          \
    X(int32_t, revivalLimit, 5)                \
    X(IntArray, propLimit, 50, 50, 50, 50)
// clang-format on

// The gift-card constants: revivals per game and uses of each prop per game.
// Built-in values until the GpCardConst table has loaded.
struct GpCardConstVOStatic {
    BRIXEL_VO_STATIC_TYPES
    BRIXEL_GP_CARD_CONST_CONSTANTS(BRIXEL_VO_STATIC_VALUE)

    static void InitStaticField(const QuorelCore::Data::BaseDataVOModel& table);
};

struct GpCardConstVOStaticKey {
    BRIXEL_GP_CARD_CONST_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

}  // namespace ProjectApp::Data
