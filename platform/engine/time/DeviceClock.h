#pragma once

#include <cstdint>

namespace Engine {

// The device's wall clock, process-wide: the machine's clock unless a fixed
// reading is set (tests set one and move it on). Unlike the frame clocks it is
// not monotonic: the user may set the phone's clock to any time.
class DeviceClock {
  public:
    // Microseconds since 1970-01-01 00:00:00 UTC.
    static std::int64_t UnixMicroseconds();

    static void SetFixed(std::int64_t unixMicroseconds);
    // Moves a fixed reading on (or back, for a negative amount); the machine's
    // clock is left alone.
    static void Advance(std::int64_t microseconds);
    static void UseReal();
    static bool IsFixed();
};

}  // namespace Engine
