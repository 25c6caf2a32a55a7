#pragma once

#include <cstdint>

namespace MM::Utils {

struct MmUtils {
    // 0 or less never hits and 100 or more always does, without a draw; otherwise a uniform
    // draw in [0, 100] at or below the percent hits.
    static bool IsHitProbability(float percent);
    // Whole seconds from 1970-01-01 00:00 local time to the local time now.
    static int64_t GetCurrTimestamp();
};

}  // namespace MM::Utils
