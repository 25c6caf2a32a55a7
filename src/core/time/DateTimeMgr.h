#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/mgr/BaseMgr.h"
#include "core/time/DateTime.h"

namespace QuorelCore {

// The server clock, held as a whole-second offset from the device's clock, and the conversions
// between timestamps, date-times and display texts.
//
// A timestamp is whole seconds from StartTimestampDT, the Unix epoch read on the device's wall
// clock in the zone the device had when the clock was first used. The device clock's timestamps
// therefore equal Unix time only while the zone's offset is the one it had at 1970; the server
// offset absorbs any difference, so arithmetic on server timestamps stays exact. Main thread only.
class DateTimeMgr : public BaseMgr<DateTimeMgr> {
  public:
    // Zero point of every timestamp; fixed on first use, in the zone of that moment.
    static DateTime StartTimestampDT();

    // Seconds between heartbeats, read by the heartbeat controller.
    float heartBeatInterval = 6.0f;

    // Device timestamp minus server timestamp at the last synchronisation (seconds); 0 before any.
    int64_t ServerTimeOffset() const { return m_serverTimeOffset; }
    // The last server timestamp received; 0 before any.
    int64_t ServerTickTimestamp() const { return m_serverTickTimestamp; }

    // --- Server clock ---
    // Whole seconds from StartTimestampDT to the device's now, truncated toward zero.
    static int64_t GetCurrTimestamp();
    static std::string GetCurrTimestampInfo();
    // Learns the offset from a server timestamp (Unix seconds), in 64 bits: a server time past
    // 2038 or far from the device clock keeps its whole offset.
    void SetServerCurrTimestamp(int64_t serverTimestamp);
    float GetServerTimeOffset() const { return static_cast<float>(m_serverTimeOffset); }
    int64_t GetServerTickTimestamp() const { return m_serverTickTimestamp; }
    DateTime GetServerTickDateTime() const { return GetDateTime(m_serverTickTimestamp); }
    // The server's now.
    int64_t GetServerCurrTimestamp() const;
    DateTime GetServerCurrDateTime() const { return GetDateTime(GetServerCurrTimestamp()); }
    // Seconds from the device's now until the timestamp.
    static int64_t GetCurrTimeInterval(int64_t timestamp);
    // Seconds from the server's now until the server timestamp (negative when past).
    int64_t GetServerCurrTimeInterval(int64_t serverTimestamp) const;
    // Whole days until a server timestamp at or after the server's now, rounded up.
    int32_t GetInteralDay(uint64_t serverTimestamp) const;
    void SetHeartBeatTime(int32_t seconds) { heartBeatInterval = static_cast<float>(seconds); }
    float GetHeartBeatTime() const { return heartBeatInterval; }

    // --- Conversions ---
    // StartTimestampDT plus that many seconds.
    static DateTime GetDateTime(int64_t timestamp);
    // Seconds from StartTimestampDT, with the fraction.
    static double GetTimestamp(DateTime dateTime);
    static double GetTimestampInMilliSecond(DateTime dateTime) {
        return GetTimestamp(dateTime) * 1000.0;
    }
    // The device's now on its wall clock, in its current zone.
    static DateTime GetCurrDateTime();
    static int32_t GetNowYear();
    static int32_t GetNowMonth();
    static int32_t GetNowDay();
    static int32_t GetNowHour();
    static int32_t GetNowMinute();
    static int32_t GetNowSecond();
    static int32_t GetNowMillisecond();
    // The zone's offset from UTC now in whole hours, truncated toward zero (+5:30 gives 5).
    static int32_t GetCurrTimeZone();
    static float Millisecond2Second(uint32_t milliseconds);
    // Calendar months from the old date's month to the new one's; the days do not count.
    static int32_t GetMonthDuration(DateTime oldDate, DateTime newDate);
    static int32_t GetMonthDuration(std::string_view oldDate, std::string_view newDate);
    // The same time of day on the first / last day of the date's month.
    static DateTime FirstDayOfMonth(DateTime dateTime);
    static DateTime LastDayOfMonth(DateTime dateTime);
    // The "yyyyMMdd" readers take the first eight characters and throw std::invalid_argument
    // when they are not digits, or not a date for GetDateTimeBy_yyyyMMddStr.
    static DateTime GetDateTimeBy_yyyyMMddStr(std::string_view date);
    static int32_t GetYearByDateStr(std::string_view date);
    static int32_t GetMonthByDateStr(std::string_view date);
    static int32_t GetDayByDateStr(std::string_view date);
    // Minute, second and millisecond of the now, one after another without leading zeros.
    static std::string GetMSMTimeUID();

    // --- Duration texts (whole seconds, integer division toward zero) ---
    static void GetIntervalHMS(int64_t interval, int64_t& hours, int64_t& minutes,
                               int64_t& seconds);
    // Minutes are not capped at 59.
    static void GetIntervalMS(int64_t interval, int64_t& minutes, int64_t& seconds);
    static std::string GetIntervalHMSTextEn(int64_t interval, int64_t extraHours = 0);
    static std::string GetIntervalHMSTextCn(int64_t interval);
    static std::string GetIntervalMSTextEn(int64_t interval);
    static std::string GetIntervalMSTextCn(int64_t interval);

    // --- Date texts ("/" and ":" are the date and time separators) ---
    static std::string DateTimeToSimpleString(DateTime dateTime);  // yyyy/MM/dd
    static std::string GetIntervalDateSimpleString(int64_t timestamp) {
        return DateTimeToSimpleString(GetDateTime(timestamp));
    }
    static std::string DateTimeToMMdd(DateTime dateTime);      // MM/dd
    static std::string DateTimeToMMDotdd(DateTime dateTime);   // MM.dd
    static std::string DateTimeToYYYYMMDD(DateTime dateTime);  // yyyyMMdd
    static std::string DateTimeToString(DateTime dateTime);    // yyyy/MM/dd HH:mm:ss
    static std::string TimestampToString(int64_t timestamp) {
        return DateTimeToString(GetDateTime(timestamp));
    }
    // yyyy/MM/dd HH:mm:ss:ffff dddd (ten-thousandths of a second, the day's English name).
    static std::string DateTimeToDetailString(DateTime dateTime);

  private:
    int64_t m_serverTimeOffset = 0;
    int64_t m_serverTickTimestamp = 0;
};

}  // namespace QuorelCore
