#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// The device's time zone, process-wide: the machine's local zone unless a
// fixed one is set (tests set one).
class TimeZone {
  public:
    // Minutes east of UTC at the given instant (Unix seconds), by the zone's
    // rules (so daylight saving time counts for the local zone).
    static int OffsetMinutesAt(std::int64_t unixSeconds);
    // Local wall-clock seconds for a Unix time: unix + offset at that instant.
    static std::int64_t ToLocalSeconds(std::int64_t unixSeconds);
    // The zone's name: the fixed zone's name, or the local zone's abbreviation.
    static std::string Name();

    static void SetFixed(int offsetMinutes, std::string name);
    static void UseLocal();
    static bool IsFixed();
};

}  // namespace Engine
