#pragma once

#include <cstdint>
#include <string>

#include "data/config/VOStatic.h"

namespace QuorelCore::Data {
class BaseDataVOModel;
}  // namespace QuorelCore::Data

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_PP_CARD_CONST_CONSTANTS(X) \
    X(TextFloatMap, propUseCountRate, {"BE", 0.5f}, {"FR", 0.5f}, {"DE", 0.5f}, {"JP", 0.5f}, {"IL", 0.5f}, {"FI", 0.5f}, {"DK", 0.5f}, {"NL", 0.5f}, {"NZ", 0.5f}, {"CI", 0.5f}, {"CH", 0.5f}, {"CA", 0.5f}, {"IT", 0.5f}, {"AU", 0.5f}, {"GB", 0.5f}, {"IE", 0.5f}, {"US", 0.5f}, {"SE", 0.5f}, {"AT", 0.5f}) \
    X(int32_t, paypalStateByProcessing, 4)                                                                                                                                                                                                                                                                      \
    X(int32_t, paypalStateByPending, 5)
// clang-format on

// The cash-out order's stages in login days and the video rate per country.
// Built-in values until the PpCardConst table has loaded.
struct PpCardConstVOStatic {
    BRIXEL_VO_STATIC_TYPES
    BRIXEL_PP_CARD_CONST_CONSTANTS(BRIXEL_VO_STATIC_VALUE)

    static void InitStaticField(const QuorelCore::Data::BaseDataVOModel& table);
};

struct PpCardConstVOStaticKey {
    BRIXEL_PP_CARD_CONST_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

}  // namespace ProjectApp::Data
