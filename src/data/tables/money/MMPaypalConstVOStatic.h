#pragma once

#include <cstdint>
#include <string>

#include "data/config/VOStatic.h"

namespace QuorelCore::Data {
class BaseDataVOModel;
}  // namespace QuorelCore::Data

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_MM_PAYPAL_CONST_CONSTANTS(X) \
    X(int32_t, IsOpenThisModel, 0)         \
    X(int32_t, PaypalLimitDay, 999)        \
    X(int32_t, ActiveTime, 2)              \
    X(int32_t, paypalStateByProcessing, 5) \
    X(int32_t, paypalStateByPending, 10)   \
    X(int32_t, paypalRedeemTime, 8)        \
    X(int32_t, taskVideoCount, 800)
// clang-format on

// The timed cash mode and the video-redeem order: whether new players get
// the mode, its length in days, the order's days and videos.
// Built-in values until the MMPaypalConst table has loaded.
struct MMPaypalConstVOStatic {
    BRIXEL_VO_STATIC_TYPES
    BRIXEL_MM_PAYPAL_CONST_CONSTANTS(BRIXEL_VO_STATIC_VALUE)

    static void InitStaticField(const QuorelCore::Data::BaseDataVOModel& table);
};

struct MMPaypalConstVOStaticKey {
    BRIXEL_MM_PAYPAL_CONST_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

// The row keys of the exported table, the same names as the static keys.
struct MMPaypalConstVOSKey {
    BRIXEL_MM_PAYPAL_CONST_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

}  // namespace ProjectApp::Data
