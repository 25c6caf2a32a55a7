#pragma once

#include <cstdint>
#include <string_view>

namespace QuorelCore {

// The clock a timer reads.
enum class TimerTimeType : int32_t {
    // No clock: it always reads 0.
    Null = -1,
    // Scaled time as of the start of the frame.
    Time = 0,
    // Unscaled time as of the start of the frame.
    UnscaledTime = 1,
    // Real seconds since start-up, read at the call.
    RealtimeSinceStartup = 2,
};

// The reading of that clock now, in seconds.
float ReadTimerClock(TimerTimeType type);

// The name of the time base as a timer's name shows it ("Time",
// "UnscaledTime", "RealtimeSinceStartup"; "Null").
std::string_view TimerTimeTypeName(TimerTimeType type);

}  // namespace QuorelCore
