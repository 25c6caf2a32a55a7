#pragma once

#include <cstdint>
#include <string>

namespace QuorelCore {

// A local calendar date and time of day.
struct LocalDateTime {
    int32_t year = 1970;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    bool operator==(const LocalDateTime&) const = default;
};

// Time helpers of the game layer, all in the device's local time zone.
struct DateUtils {
    static LocalDateTime GetTime(int64_t unixSeconds);
    static int64_t ConvertDateTimeInt(const LocalDateTime& local);
    static int64_t GetNowClientTime();
    static int64_t GetNowHourTimeStamp();
    static int64_t GetNowMinuteTimeStamp();
    static int64_t GetNowSecondTimeStamp();
    static int64_t GetNowTimeStampFromZeroOClock();
    // n with a leading "0" when n is 9 or less.
    static std::string FixZero(int64_t n);
    // "HH:mm:ss" of the time of day the seconds make (whole days dropped); "0" when negative.
    static std::string GetTimeDiff(int64_t seconds);
    // "mm:ss" within the hour; "0" when negative.
    static std::string GetTimeDiffMinuteAndSecond(int64_t seconds);
    // The two largest units that are not zero, as "d天h时m分", "h时m分s秒", "m分s秒" or "s秒".
    static std::string GetTimeDiffShowAll(int64_t seconds);
};

}  // namespace QuorelCore
