/*
 * Splits Unix seconds into local calendar fields and back, gives the current local time of day in
 * parts, and formats counts of seconds as text. Unix time first becomes local seconds through
 * Engine::TimeZone, and plain arithmetic then cuts those into days and seconds of the day. The
 * time-of-day getters build on SecondsOfDay, while the GetTimeDiff formatters use nothing but the
 * number passed in.
 */
#include "util/time/DateUtils.h"

#include <chrono>

#include "engine/time/DeviceClock.h"
#include "engine/time/TimeZone.h"

namespace QuorelCore {

namespace {

constexpr int64_t kDay = 86400;

// Rounds towards negative infinity where / rounds towards zero, so a moment before 1970 falls in
// its own day: FloorDiv(-1, 86400) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

int64_t NowLocalSeconds() {
    const int64_t now = FloorDiv(Engine::DeviceClock::UnixMicroseconds(), 1'000'000);
    return Engine::TimeZone::ToLocalSeconds(now);
}

int64_t SecondsOfDay() {
    const int64_t local = NowLocalSeconds();
    return local - FloorDiv(local, kDay) * kDay;
}

}  // namespace

LocalDateTime DateUtils::GetTime(int64_t unixSeconds) {
    const int64_t local = Engine::TimeZone::ToLocalSeconds(unixSeconds);
    const int64_t days = FloorDiv(local, kDay);
    // Because the day is floored, rest stays within 0 to 86399 even for a negative local time.
    const int64_t rest = local - days * kDay;
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    return {
        static_cast<int32_t>(date.year()),          static_cast<int32_t>(unsigned(date.month())),
        static_cast<int32_t>(unsigned(date.day())), static_cast<int32_t>(rest / 3600),
        static_cast<int32_t>(rest % 3600 / 60),     static_cast<int32_t>(rest % 60)};
}

int64_t DateUtils::ConvertDateTimeInt(const LocalDateTime& local) {
    const std::chrono::year_month_day date{std::chrono::year{local.year},
                                           std::chrono::month{static_cast<unsigned>(local.month)},
                                           std::chrono::day{static_cast<unsigned>(local.day)}};
    const int64_t localSeconds = std::chrono::sys_days{date}.time_since_epoch().count() * kDay +
                                 local.hour * 3600 + local.minute * 60 + local.second;
    // The offset in force at that moment: taken at the local reading, then checked once.
    int64_t unix = localSeconds - Engine::TimeZone::OffsetMinutesAt(localSeconds) * 60;
    // The first offset is looked up as if the local reading were Unix time, which can land beyond
    // an offset change. If the offset goes from 60 to 120 minutes at T, local T+1800 first takes
    // 120 and gives T-5400; the offset there is 60, so the result becomes T-1800.
    unix = localSeconds - Engine::TimeZone::OffsetMinutesAt(unix) * 60;
    return unix;
}

int64_t DateUtils::GetNowClientTime() {
    return FloorDiv(Engine::DeviceClock::UnixMicroseconds(), 1'000'000);
}

// Whole hours of the day in seconds, not the hour number: 13:45:30 is 49530, which gives 46800.
int64_t DateUtils::GetNowHourTimeStamp() {
    return SecondsOfDay() / 3600 * 3600;
}

int64_t DateUtils::GetNowMinuteTimeStamp() {
    return SecondsOfDay() % 3600 / 60 * 60;
}

int64_t DateUtils::GetNowSecondTimeStamp() {
    return SecondsOfDay() % 60;
}

int64_t DateUtils::GetNowTimeStampFromZeroOClock() {
    return GetNowHourTimeStamp() + GetNowMinuteTimeStamp() + GetNowSecondTimeStamp();
}

std::string DateUtils::FixZero(int64_t n) {
    std::string text = n <= 9 ? "0" : "";
    text += std::to_string(n);
    return text;
}

std::string DateUtils::GetTimeDiff(int64_t seconds) {
    if (seconds < 0) {
        return "0";
    }
    const int64_t ofDay = seconds % kDay;
    return FixZero(ofDay / 3600) + ":" + FixZero(ofDay % 3600 / 60) + ":" + FixZero(ofDay % 60);
}

std::string DateUtils::GetTimeDiffMinuteAndSecond(int64_t seconds) {
    if (seconds < 0) {
        return "0";
    }
    const int64_t ofHour = seconds % 3600;
    return FixZero(ofHour / 60) + ":" + FixZero(ofHour % 60);
}

std::string DateUtils::GetTimeDiffShowAll(int64_t seconds) {
    if (seconds <= 0) {
        return std::to_string(seconds);
    }
    const int64_t days = seconds / kDay;
    const int64_t hours = seconds % kDay / 3600;
    const int64_t minutes = seconds % 3600 / 60;
    const int64_t secs = seconds % 60;
    // The largest unit present picks the form, and seconds are dropped once there are days: 93784
    // gives "1天02时03分".
    if (days > 0) {
        return std::to_string(days) + "天" + FixZero(hours) + "时" + FixZero(minutes) + "分";
    }
    if (hours > 0) {
        return FixZero(hours) + "时" + FixZero(minutes) + "分" + FixZero(secs) + "秒";
    }
    if (minutes > 0) {
        return FixZero(minutes) + "分" + FixZero(secs) + "秒";
    }
    return FixZero(secs) + "秒";
}

}  // namespace QuorelCore
