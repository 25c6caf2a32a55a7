/*
 * Converts between second counts and zone-less wall-clock date-times, keeps the device clock
 * aligned with a server clock, and formats dates and durations as text. Current time flows from
 * the device clock through LocalWallClock into a DateTime, and second counts are measured from
 * StartTimestampDT, the same conversion applied to instant 0. The server methods share
 * m_serverTimeOffset, which SetServerCurrTimestamp must set before their answers follow the
 * server. Day keys in yyyyMMdd form all pass through DigitsAt, and the date texts all read their
 * parts from Fields.
 */
#include "core/time/DateTimeMgr.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/time/DeviceClock.h"
#include "engine/time/TimeZone.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

using std::chrono::days;
using std::chrono::duration;
using std::chrono::duration_cast;
using std::chrono::local_days;
using std::chrono::microseconds;
using std::chrono::seconds;

constexpr int64_t SecondsPerDay = 86400;

// The calendar and clock fields of a date-time.
struct DateFields {
    int32_t year;
    int32_t month;
    int32_t day;
    int64_t hour;
    int64_t minute;
    int64_t second;
    int64_t microsecond;
    unsigned weekday;  // 0 is Sunday
};

// Flooring to the day, not truncating, keeps the time part non-negative before 1970 too: one
// microsecond before the epoch becomes 23:59:59.999999 on 31 December 1969.
DateFields Fields(DateTime dateTime) {
    const local_days day = std::chrono::floor<days>(dateTime);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss<microseconds> time{dateTime - day};
    return DateFields{static_cast<int>(date.year()),
                      static_cast<int32_t>(static_cast<unsigned>(date.month())),
                      static_cast<int32_t>(static_cast<unsigned>(date.day())),
                      time.hours().count(),
                      time.minutes().count(),
                      time.seconds().count(),
                      time.subseconds().count(),
                      std::chrono::weekday{day}.c_encoding()};
}

// The Unix instant as the device's wall clock shows it in the zone's offset at that instant.
DateTime LocalWallClock(int64_t unixMicroseconds) {
    // The offset lookup takes whole seconds, while the sum below keeps the microseconds. With an
    // offset of 330 minutes, instant 0 becomes 05:30 on 1 January 1970.
    const int64_t unixSeconds = std::chrono::floor<seconds>(microseconds{unixMicroseconds}).count();
    const std::chrono::minutes offset{Engine::TimeZone::OffsetMinutesAt(unixSeconds)};
    return DateTime{microseconds{unixMicroseconds} + offset};
}

// The number in `count` digits from `offset` of a day key, whose first eight characters must
// all be digits.
int32_t DigitsAt(std::string_view date, size_t offset, size_t count) {
    constexpr size_t KeyLength = 8;
    // Text after the eighth character is ignored, but the error message quotes the whole input.
    // For "20240315", offset 4 and count 2 select "03", which the loop turns into 3.
    const std::string_view key = date.substr(0, KeyLength);
    if (key.size() < KeyLength || key.find_first_not_of("0123456789") != std::string_view::npos) {
        throw std::invalid_argument(TextFormat::Of("\"{0}\" is not a yyyyMMdd date", date));
    }
    int32_t value = 0;
    for (char c : key.substr(offset, count)) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// Adds the time of day of timeOf to the midnight that starts the given day.
DateTime AtTimeOfDay(local_days day, DateTime timeOf) {
    return DateTime{day} + (timeOf - std::chrono::floor<days>(timeOf));
}

std::string_view DayName(unsigned weekday) {
    static constexpr std::array<std::string_view, 7> Names = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return Names[weekday % Names.size()];
}

}  // namespace

DateTime DateTimeMgr::StartTimestampDT() {
    // Computed on the first call and then kept, so every conversion in the process uses the same
    // origin.
    static const DateTime start = LocalWallClock(0);
    return start;
}

// --- Server clock ---

int64_t DateTimeMgr::GetCurrTimestamp() {
    // Both sides are wall-clock readings, so the zone offset cancels out when the offset now
    // equals the one at instant 0.
    return duration_cast<seconds>(GetCurrDateTime() - StartTimestampDT()).count();
}

std::string DateTimeMgr::GetCurrTimestampInfo() {
    return TextFormat::Of("{0}", GetCurrTimestamp());
}

void DateTimeMgr::SetServerCurrTimestamp(int64_t serverTimestamp) {
    m_serverTickTimestamp = serverTimestamp;
    // Positive when the device is ahead. With the device at 1000 and the server at 940 the offset
    // is 60, so at device time 1010 GetServerCurrTimestamp gives 950.
    m_serverTimeOffset = GetCurrTimestamp() - serverTimestamp;
}

int64_t DateTimeMgr::GetServerCurrTimestamp() const {
    return GetCurrTimestamp() - m_serverTimeOffset;
}

int64_t DateTimeMgr::GetCurrTimeInterval(int64_t timestamp) {
    return timestamp - GetCurrTimestamp();
}

int64_t DateTimeMgr::GetServerCurrTimeInterval(int64_t serverTimestamp) const {
    // Moves the server time onto the device's scale before subtracting. With an offset of 60 and
    // the device at 1010, server time 1000 is 50 seconds away; a past time gives a negative
    // result.
    return serverTimestamp + m_serverTimeOffset - GetCurrTimestamp();
}

int32_t DateTimeMgr::GetInteralDay(uint64_t serverTimestamp) const {
    const auto interval =
        static_cast<float>(GetServerCurrTimeInterval(static_cast<int64_t>(serverTimestamp)));
    // Rounds up to whole days: 1 second ahead counts as 1, 86400 as 1 and 86401 as 2, while a time
    // less than a day past gives 0.
    return static_cast<int32_t>(std::ceil(interval / static_cast<float>(SecondsPerDay)));
}

// --- Conversions ---

DateTime DateTimeMgr::GetDateTime(int64_t timestamp) {
    // Uses the same origin as GetTimestamp, so the two undo each other; GetTimestamp also keeps
    // fractions of a second.
    return StartTimestampDT() + seconds{timestamp};
}

double DateTimeMgr::GetTimestamp(DateTime dateTime) {
    return duration<double>(dateTime - StartTimestampDT()).count();
}

DateTime DateTimeMgr::GetCurrDateTime() {
    return LocalWallClock(Engine::DeviceClock::UnixMicroseconds());
}

int32_t DateTimeMgr::GetNowYear() {
    return Fields(GetCurrDateTime()).year;
}

int32_t DateTimeMgr::GetNowMonth() {
    return Fields(GetCurrDateTime()).month;
}

int32_t DateTimeMgr::GetNowDay() {
    return Fields(GetCurrDateTime()).day;
}

int32_t DateTimeMgr::GetNowHour() {
    return static_cast<int32_t>(Fields(GetCurrDateTime()).hour);
}

int32_t DateTimeMgr::GetNowMinute() {
    return static_cast<int32_t>(Fields(GetCurrDateTime()).minute);
}

int32_t DateTimeMgr::GetNowSecond() {
    return static_cast<int32_t>(Fields(GetCurrDateTime()).second);
}

int32_t DateTimeMgr::GetNowMillisecond() {
    return static_cast<int32_t>(Fields(GetCurrDateTime()).microsecond / 1000);
}

// Whole hours only: 330 minutes gives 5 and -210 gives -3.
int32_t DateTimeMgr::GetCurrTimeZone() {
    const int64_t unixSeconds =
        std::chrono::floor<seconds>(microseconds{Engine::DeviceClock::UnixMicroseconds()}).count();
    // Integer division truncates toward zero, as the whole-hour offset text does.
    return Engine::TimeZone::OffsetMinutesAt(unixSeconds) / 60;
}

float DateTimeMgr::Millisecond2Second(uint32_t milliseconds) {
    return milliseconds == 0 ? 0.0f : static_cast<float>(milliseconds) / 1000.0f;
}

int32_t DateTimeMgr::GetMonthDuration(DateTime oldDate, DateTime newDate) {
    const DateFields from = Fields(oldDate);
    const DateFields to = Fields(newDate);
    // Counts calendar months and ignores the day: 31 January to 1 February is 1, and November 2023
    // to February 2024 is 12 + 2 - 11 = 3. An earlier newDate gives a negative count.
    return (to.year - from.year) * 12 + to.month - from.month;
}

int32_t DateTimeMgr::GetMonthDuration(std::string_view oldDate, std::string_view newDate) {
    return (GetYearByDateStr(newDate) - GetYearByDateStr(oldDate)) * 12 +
           GetMonthByDateStr(newDate) - GetMonthByDateStr(oldDate);
}

DateTime DateTimeMgr::FirstDayOfMonth(DateTime dateTime) {
    const std::chrono::year_month_day date{std::chrono::floor<days>(dateTime)};
    return AtTimeOfDay(local_days{date.year() / date.month() / 1}, dateTime);
}

DateTime DateTimeMgr::LastDayOfMonth(DateTime dateTime) {
    const std::chrono::year_month_day date{std::chrono::floor<days>(dateTime)};
    // The last day is resolved for the given year and month: 15 February 2024 10:30 becomes 29
    // February 2024 10:30.
    return AtTimeOfDay(local_days{date.year() / date.month() / std::chrono::last}, dateTime);
}

DateTime DateTimeMgr::GetDateTimeBy_yyyyMMddStr(std::string_view date) {
    const std::chrono::year_month_day day{
        std::chrono::year{GetYearByDateStr(date)},
        std::chrono::month{static_cast<unsigned>(GetMonthByDateStr(date))},
        std::chrono::day{static_cast<unsigned>(GetDayByDateStr(date))}};
    // DigitsAt checks digits, not the calendar, so "20230229" gets this far. Without this test the
    // conversion below would roll it over to 1 March.
    if (!day.ok()) {
        throw std::invalid_argument(TextFormat::Of("\"{0}\" is not a date", date));
    }
    return DateTime{local_days{day}};
}

int32_t DateTimeMgr::GetYearByDateStr(std::string_view date) {
    return DigitsAt(date, 0, 4);
}

int32_t DateTimeMgr::GetMonthByDateStr(std::string_view date) {
    return DigitsAt(date, 4, 2);
}

int32_t DateTimeMgr::GetDayByDateStr(std::string_view date) {
    return DigitsAt(date, 6, 2);
}

std::string DateTimeMgr::GetMSMTimeUID() {
    const int32_t minute = GetNowMinute();
    const int32_t second = GetNowSecond();
    const int32_t millisecond = GetNowMillisecond();
    // The parts are joined without separators or padding: minute 5, second 7 and millisecond 42
    // give "5742". Each part comes from its own clock reading.
    return TextFormat::Of("{0}{1}{2}", minute, second, millisecond);
}

// --- Duration texts ---

void DateTimeMgr::GetIntervalHMS(int64_t interval, int64_t& hours, int64_t& minutes,
                                 int64_t& seconds) {
    // Hours aren't wrapped into days: 3725 splits into 1, 2 and 5, and 90000 gives 25 hours. A
    // negative interval gives parts that are negative or zero.
    hours = interval / 3600;
    minutes = interval / 60 % 60;
    seconds = interval % 60;
}

void DateTimeMgr::GetIntervalMS(int64_t interval, int64_t& minutes, int64_t& seconds) {
    // Here the minutes carry the hours, so 3725 becomes 62 and 5.
    minutes = interval / 60;
    seconds = interval % 60;
}

std::string DateTimeMgr::GetIntervalHMSTextEn(int64_t interval, int64_t extraHours) {
    int64_t hours = 0, minutes = 0, seconds = 0;
    GetIntervalHMS(interval, hours, minutes, seconds);
    // extraHours goes into the hour field only: 3725 with 24 extra hours reads "25:02:05".
    return TextFormat::Of("{0:00}:{1:00}:{2:00}", hours + extraHours, minutes, seconds);
}

std::string DateTimeMgr::GetIntervalHMSTextCn(int64_t interval) {
    int64_t hours = 0, minutes = 0, seconds = 0;
    GetIntervalHMS(interval, hours, minutes, seconds);
    // Differs from the En text in its full-width colons, so the two don't compare equal.
    return TextFormat::Of("{0:00}：{1:00}：{2:00}", hours, minutes, seconds);
}

std::string DateTimeMgr::GetIntervalMSTextEn(int64_t interval) {
    int64_t minutes = 0, seconds = 0;
    GetIntervalMS(interval, minutes, seconds);
    return TextFormat::Of("{0:00}:{1:00}", minutes, seconds);
}

std::string DateTimeMgr::GetIntervalMSTextCn(int64_t interval) {
    int64_t minutes = 0, seconds = 0;
    GetIntervalMS(interval, minutes, seconds);
    return TextFormat::Of("{0:00}：{1:00}", minutes, seconds);
}

// --- Date texts ---

std::string DateTimeMgr::DateTimeToSimpleString(DateTime dateTime) {
    const DateFields f = Fields(dateTime);
    return TextFormat::Of("{0:0000}/{1:00}/{2:00}", f.year, f.month, f.day);
}

std::string DateTimeMgr::DateTimeToMMdd(DateTime dateTime) {
    const DateFields f = Fields(dateTime);
    return TextFormat::Of("{0:00}/{1:00}", f.month, f.day);
}

std::string DateTimeMgr::DateTimeToMMDotdd(DateTime dateTime) {
    const DateFields f = Fields(dateTime);
    return TextFormat::Of("{0:00}.{1:00}", f.month, f.day);
}

std::string DateTimeMgr::DateTimeToYYYYMMDD(DateTime dateTime) {
    const DateFields f = Fields(dateTime);
    // Writes the key form that GetDateTimeBy_yyyyMMddStr reads; the time of day is dropped, so
    // reading it back gives midnight.
    return TextFormat::Of("{0:0000}{1:00}{2:00}", f.year, f.month, f.day);
}

std::string DateTimeMgr::DateTimeToString(DateTime dateTime) {
    const DateFields f = Fields(dateTime);
    return TextFormat::Of("{0} {1:00}:{2:00}:{3:00}", DateTimeToSimpleString(dateTime), f.hour,
                          f.minute, f.second);
}

std::string DateTimeMgr::DateTimeToDetailString(DateTime dateTime) {
    const DateFields f = Fields(dateTime);
    // The fraction is in units of 100 microseconds, so 123456 microseconds shows as 1234, as in
    // "2024/03/05 07:08:09:1234 Tuesday".
    return TextFormat::Of("{0}:{1:0000} {2}", DateTimeToString(dateTime), f.microsecond / 100,
                          DayName(f.weekday));
}

}  // namespace QuorelCore
