/*
 * Checks the clock manager by fixing the device clock and time zone, then comparing timestamps,
 * server time, intervals and texts with values worked out by hand. In the tests that synchronise,
 * SetServerCurrTimestamp records the server's time and its distance from the device clock, and
 * later server readings are the device timestamp less that distance. The fixture tests share one
 * manager instance, so teardown disposes it and puts the real clock and zone back. The countdown,
 * calendar, text and conversion tests depend only on their arguments and need no fixed clock.
 */
#include "core/time/DateTimeMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/time/DeviceClock.h"
#include "engine/time/TimeZone.h"
#include "support/LogCapture.h"

namespace {

using namespace std::chrono;
using Engine::DeviceClock;
using Engine::TimeZone;
using QuorelCore::DateTime;
using QuorelCore::DateTimeMgr;

constexpr int64_t Jan1st2024Utc = 1704067200;  // 2024-01-01 00:00:00 UTC
// Microseconds in one second: the device clock is set and advanced in microseconds, while
// timestamps here are whole seconds.
constexpr int64_t Micro = 1'000'000;

// Builds a wall-clock time from its parts. It goes through local_days, which carries no zone, so
// an expected value stays the same whatever zone a test has set.
DateTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int64_t us = 0) {
    return DateTime{local_days{year{y} / mo / d}} + hours{h} + minutes{mi} + seconds{s} +
           microseconds{us};
}

// The device in Jakarta (UTC+7) with its clock at a fixed Unix time. The zone is set before
// the clock manager is first used, so its timestamps start in that zone.
class DateTimeMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TimeZone::SetFixed(7 * 60, "Asia/Jakarta");
        SetDeviceUnixSeconds(Jan1st2024Utc);
    }
    // The manager outlives each test, so the offset, tick and heartbeat one test leaves must go
    // before the next. The test that expects an offset of 0 and a heartbeat of 6 relies on this
    // whenever it runs after others in the same process.
    void TearDown() override {
        DateTimeMgr::Instance()->Dispose();
        DeviceClock::UseReal();
        TimeZone::UseLocal();
    }
    static void SetDeviceUnixSeconds(int64_t unixSeconds) {
        DeviceClock::SetFixed(unixSeconds * Micro);
    }
    // The day key is taken from the server's clock, not the device's, so a device that runs fast
    // or slow does not change the expected day.
    static std::string ServerDayKey() {
        return DateTimeMgr::DateTimeToYYYYMMDD(DateTimeMgr::Instance()->GetServerCurrDateTime());
    }

    BrixelTest::LogCapture log;
};

// Midnight UTC on 1 January 1970 is 07:00 in Jakarta, so that is the zero point. Counting
// wall-clock seconds from it gives the plain Unix time, as both ends carry the same seven hours.
TEST_F(DateTimeMgrTest, TimestampsStartAtTheEpochOnTheLocalWallClock) {
    EXPECT_EQ(DateTimeMgr::StartTimestampDT(), At(1970, 1, 1, 7));
    // The zone's offset now equals its offset at 1970, so device timestamps are Unix time.
    EXPECT_EQ(DateTimeMgr::GetCurrTimestamp(), Jan1st2024Utc);
    EXPECT_EQ(DateTimeMgr::GetCurrTimestampInfo(), "1704067200");
    EXPECT_EQ(DateTimeMgr::GetCurrDateTime(), At(2024, 1, 1, 7));
    EXPECT_EQ(DateTimeMgr::GetDateTime(Jan1st2024Utc), At(2024, 1, 1, 7));
    EXPECT_DOUBLE_EQ(DateTimeMgr::GetTimestamp(At(2024, 1, 1, 7, 0, 0, 250000)),
                     Jan1st2024Utc + 0.25);
    EXPECT_DOUBLE_EQ(DateTimeMgr::GetTimestampInMilliSecond(At(2024, 1, 1, 7, 0, 0, 250000)),
                     Jan1st2024Utc * 1000.0 + 250.0);
}

TEST_F(DateTimeMgrTest, DeviceTimestampTruncatesTheFraction) {
    // One microsecond short of the next second: rounding instead of truncating would give a
    // timestamp one higher.
    DeviceClock::SetFixed(Jan1st2024Utc * Micro + 999'999);
    EXPECT_EQ(DateTimeMgr::GetCurrTimestamp(), Jan1st2024Utc);
}

// With an offset of 0, subtracting it leaves the device timestamp, so callers can ask for server
// time before a first synchronisation.
TEST_F(DateTimeMgrTest, BeforeAnySynchronisationTheServerClockIsTheDeviceClock) {
    DateTimeMgr* mgr = DateTimeMgr::Instance();
    EXPECT_EQ(mgr->ServerTimeOffset(), 0);
    EXPECT_EQ(mgr->ServerTickTimestamp(), 0);
    EXPECT_EQ(mgr->GetServerCurrTimestamp(), DateTimeMgr::GetCurrTimestamp());
    EXPECT_FLOAT_EQ(mgr->GetHeartBeatTime(), 6.0f);
}

// The offset is device minus server, so it is positive when the device is ahead: (server + 1000) -
// server = 1000.
TEST_F(DateTimeMgrTest, OffsetFromADeviceClockAheadOfTheServer) {
    const int64_t server = Jan1st2024Utc;
    SetDeviceUnixSeconds(server + 1000);
    DateTimeMgr* mgr = DateTimeMgr::Instance();
    mgr->SetServerCurrTimestamp(server);

    EXPECT_EQ(mgr->ServerTimeOffset(), 1000);
    EXPECT_FLOAT_EQ(mgr->GetServerTimeOffset(), 1000.0f);
    EXPECT_EQ(mgr->GetServerTickTimestamp(), server);
    EXPECT_EQ(mgr->GetServerTickDateTime(), At(2024, 1, 1, 7));
    EXPECT_EQ(mgr->GetServerCurrTimestamp(), server);

    // The device now stands at server + 1005.7, which truncates to server + 1005; less the offset
    // of 1000 that is server + 5.
    DeviceClock::Advance(5 * Micro + 700'000);
    EXPECT_EQ(mgr->GetServerCurrTimestamp(), server + 5);
    EXPECT_EQ(mgr->GetServerCurrDateTime(), At(2024, 1, 1, 7, 0, 5));
    // The tick stays the last server time received.
    EXPECT_EQ(mgr->GetServerTickTimestamp(), server);
    // Intervals: by the server clock and by the device clock.
    EXPECT_EQ(mgr->GetServerCurrTimeInterval(server + 65), 60);
    // An interval is the target minus the current time, so a moment already passed comes out
    // negative and is not clamped to zero. By the device clock the target server + 65 is 65 - 1005
    // = -940 seconds away.
    EXPECT_EQ(mgr->GetServerCurrTimeInterval(server), -5);
    EXPECT_EQ(DateTimeMgr::GetCurrTimeInterval(server + 65), -940);
}

TEST_F(DateTimeMgrTest, ServerDayKeyTurnsAtLocalMidnight) {
    // 16:59:59 UTC is 23:59:59 in Jakarta.
    const int64_t lastSecondOfDay = Jan1st2024Utc + 17 * 3600 - 1;
    // The device's own clock is already past midnight here, so the key 20240101 can only come from
    // the corrected server time.
    SetDeviceUnixSeconds(lastSecondOfDay + 30);  // device clock 30 s fast
    DateTimeMgr* mgr = DateTimeMgr::Instance();
    mgr->SetServerCurrTimestamp(lastSecondOfDay);
    EXPECT_EQ(ServerDayKey(), "20240101");

    DeviceClock::Advance(1 * Micro);
    EXPECT_EQ(ServerDayKey(), "20240102");
    EXPECT_EQ(DateTimeMgr::DateTimeToYYYYMMDD(DateTimeMgr::GetDateTime(lastSecondOfDay)),
              "20240101");
    EXPECT_EQ(DateTimeMgr::DateTimeToYYYYMMDD(DateTimeMgr::GetDateTime(lastSecondOfDay + 1)),
              "20240102");
}

TEST_F(DateTimeMgrTest, ATimeZoneChangeIsAbsorbedByTheNextSynchronisation) {
    // 16:30 UTC plus seven hours is 23:30, half an hour before the day turns, so an extra hour
    // from the zone change would push the key to the next day.
    const int64_t server = Jan1st2024Utc + 16 * 3600 + 1800;  // 23:30 in Jakarta
    SetDeviceUnixSeconds(server);
    DateTimeMgr* mgr = DateTimeMgr::Instance();
    mgr->SetServerCurrTimestamp(server);
    EXPECT_EQ(ServerDayKey(), "20240101");
    EXPECT_EQ(DateTimeMgr::GetCurrTimeZone(), 7);

    // The device moves to UTC+8: its wall clock jumps an hour, the instant does not.
    TimeZone::SetFixed(8 * 60, "Asia/Singapore");
    EXPECT_EQ(DateTimeMgr::GetCurrTimeZone(), 8);
    EXPECT_EQ(DateTimeMgr::GetCurrDateTime(), At(2024, 1, 2, 0, 30));
    // The wall clock gained an hour while the zero point stayed at 07:00, so the timestamp runs
    // 3600 seconds ahead of Unix time.
    EXPECT_EQ(DateTimeMgr::GetCurrTimestamp(), server + 3600);
    // Until the next synchronisation the server clock follows the device's jump.
    EXPECT_EQ(mgr->GetServerCurrTimestamp(), server + 3600);

    // The same server time is given again: the offset becomes (server + 3600) - server = 3600,
    // which cancels the jump.
    mgr->SetServerCurrTimestamp(server);
    EXPECT_EQ(mgr->ServerTimeOffset(), 3600);
    EXPECT_EQ(mgr->GetServerCurrTimestamp(), server);
    // Timestamps keep the zero point of the zone the clock started in, so the server's day key
    // does not move with the device's zone.
    EXPECT_EQ(DateTimeMgr::StartTimestampDT(), At(1970, 1, 1, 7));
    EXPECT_EQ(ServerDayKey(), "20240101");
}

// The minutes are divided by 60 and cut towards zero: 330 gives 5, -210 gives -3 and -30 gives 0.
// Rounding down would give -4 and -1 for the last two.
TEST_F(DateTimeMgrTest, TimeZoneIsTheWholeHoursOfTheOffset) {
    const struct {
        int offsetMinutes;
        int32_t hours;
    } cases[] = {{0, 0}, {420, 7}, {330, 5}, {-210, -3}, {-300, -5}, {-30, 0}};
    for (const auto& c : cases) {
        TimeZone::SetFixed(c.offsetMinutes, "zone");
        EXPECT_EQ(DateTimeMgr::GetCurrTimeZone(), c.hours) << c.offsetMinutes;
    }
}

// Any started day counts as a whole one: 1 second ahead gives 1, 86400 still gives 1 and 86401
// gives 2. The count starts from the server's time, 50 seconds behind the device, so a count from
// the device clock would fail at now + 1.
TEST_F(DateTimeMgrTest, InteralDayRoundsUp) {
    SetDeviceUnixSeconds(Jan1st2024Utc);
    DateTimeMgr* mgr = DateTimeMgr::Instance();
    mgr->SetServerCurrTimestamp(Jan1st2024Utc - 50);  // device 50 s ahead
    const uint64_t now = Jan1st2024Utc - 50;
    EXPECT_EQ(mgr->GetInteralDay(now), 0);
    EXPECT_EQ(mgr->GetInteralDay(now + 1), 1);
    EXPECT_EQ(mgr->GetInteralDay(now + 86400), 1);
    EXPECT_EQ(mgr->GetInteralDay(now + 86401), 2);
    EXPECT_EQ(mgr->GetInteralDay(now + 3 * 86400), 3);
}

TEST_F(DateTimeMgrTest, NowComponentsAndTimeUid) {
    // 03:05:07 UTC is 10:05:07 in Jakarta, and the 9500 microseconds are cut to 9 milliseconds.
    // The expected uid "579" is the minute 5, second 7 and millisecond 9 joined without padding,
    // so its length varies with the time.
    DeviceClock::SetFixed((Jan1st2024Utc + 3 * 3600 + 5 * 60 + 7) * Micro + 9'500);
    EXPECT_EQ(DateTimeMgr::GetNowYear(), 2024);
    EXPECT_EQ(DateTimeMgr::GetNowMonth(), 1);
    EXPECT_EQ(DateTimeMgr::GetNowDay(), 1);
    EXPECT_EQ(DateTimeMgr::GetNowHour(), 10);
    EXPECT_EQ(DateTimeMgr::GetNowMinute(), 5);
    EXPECT_EQ(DateTimeMgr::GetNowSecond(), 7);
    EXPECT_EQ(DateTimeMgr::GetNowMillisecond(), 9);
    EXPECT_EQ(DateTimeMgr::GetMSMTimeUID(), "579");
}

TEST_F(DateTimeMgrTest, HeartBeatTimeIsStored) {
    DateTimeMgr* mgr = DateTimeMgr::Instance();
    // The setter writes the public field that the getter reads, so both must show the new value.
    mgr->SetHeartBeatTime(10);
    EXPECT_FLOAT_EQ(mgr->heartBeatInterval, 10.0f);
    EXPECT_FLOAT_EQ(mgr->GetHeartBeatTime(), 10.0f);
}

// One interval in seconds with its four expected texts. The extra hours go only to the English
// hours text; the Cn texts use the full-width colon, which is a different character from the ASCII
// one.
struct CountdownCase {
    int64_t interval;
    int64_t extraHours;
    const char* hmsEn;
    const char* hmsCn;
    const char* msEn;
    const char* msCn;
};

class CountdownTextTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTextTest, FormatsHoursMinutesAndSeconds) {
    const CountdownCase& c = GetParam();
    EXPECT_EQ(DateTimeMgr::GetIntervalHMSTextEn(c.interval, c.extraHours), c.hmsEn);
    EXPECT_EQ(DateTimeMgr::GetIntervalHMSTextCn(c.interval), c.hmsCn);
    EXPECT_EQ(DateTimeMgr::GetIntervalMSTextEn(c.interval), c.msEn);
    EXPECT_EQ(DateTimeMgr::GetIntervalMSTextCn(c.interval), c.msCn);
}

// 3725 seconds is 1 h 2 min 5 s, or 62 min 5 s when there is no hours field. The leading field is
// padded to two digits but neither wrapped nor cut: 24 extra hours give 25, 360000 seconds give
// 100 hours or 6000 minutes.
INSTANTIATE_TEST_SUITE_P(
    Intervals, CountdownTextTest,
    ::testing::Values(CountdownCase{3725, 0, "01:02:05", "01：02：05", "62:05", "62：05"},
                      CountdownCase{3725, 24, "25:02:05", "01：02：05", "62:05", "62：05"},
                      CountdownCase{360000, 0, "100:00:00", "100：00：00", "6000:00", "6000：00"},
                      CountdownCase{0, 0, "00:00:00", "00：00：00", "00:00", "00：00"},
                      CountdownCase{59, 0, "00:00:59", "00：00：59", "00:59", "00：59"},
                      CountdownCase{86399, 0, "23:59:59", "23：59：59", "1439:59", "1439：59"}));

TEST(DateTimeIntervalTest, SplitsIntoFields) {
    // Starting at -1, a value none of the results can have, shows an output that was left
    // unwritten.
    int64_t h = -1, m = -1, s = -1;
    DateTimeMgr::GetIntervalHMS(3725, h, m, s);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(s, 5);
    DateTimeMgr::GetIntervalMS(3725, m, s);
    EXPECT_EQ(m, 62);
    EXPECT_EQ(s, 5);
}

TEST(DateTimeTextTest, DateTexts) {
    const DateTime t = At(2024, 3, 5, 8, 9, 10, 123456);
    EXPECT_EQ(DateTimeMgr::DateTimeToSimpleString(t), "2024/03/05");
    EXPECT_EQ(DateTimeMgr::DateTimeToMMdd(t), "03/05");
    EXPECT_EQ(DateTimeMgr::DateTimeToYYYYMMDD(t), "20240305");
    EXPECT_EQ(DateTimeMgr::DateTimeToString(t), "2024/03/05 08:09:10");
    // The last group is four digits of the second's fraction, cut and not rounded: 123456
    // microseconds give 1234, where rounding would give 1235.
    EXPECT_EQ(DateTimeMgr::DateTimeToDetailString(t), "2024/03/05 08:09:10:1234 Tuesday");
    EXPECT_EQ(DateTimeMgr::DateTimeToDetailString(At(2023, 12, 31, 23, 0, 0)),
              "2023/12/31 23:00:00:0000 Sunday");
    // Years below 1000 are padded to four digits, which keeps the fields at fixed positions.
    EXPECT_EQ(DateTimeMgr::DateTimeToSimpleString(At(987, 1, 2)), "0987/01/02");
}

TEST_F(DateTimeMgrTest, TimestampTextsUseTheLocalWallClock) {
    EXPECT_EQ(DateTimeMgr::TimestampToString(Jan1st2024Utc + 61), "2024/01/01 07:01:01");
    // 17:00 UTC is midnight in Jakarta, so the local date is already the 2nd while the UTC date is
    // still the 1st.
    EXPECT_EQ(DateTimeMgr::GetIntervalDateSimpleString(Jan1st2024Utc + 17 * 3600), "2024/01/02");
}

TEST(DateTimeCalendarTest, FirstAndLastDayOfMonthKeepTheTimeOfDay) {
    EXPECT_EQ(DateTimeMgr::LastDayOfMonth(At(2024, 2, 10, 10)), At(2024, 2, 29, 10));
    EXPECT_EQ(DateTimeMgr::FirstDayOfMonth(At(2024, 2, 10, 10)), At(2024, 2, 1, 10));
    // A date already on the last day comes back unchanged, down to the microseconds.
    EXPECT_EQ(DateTimeMgr::LastDayOfMonth(At(2023, 2, 28, 23, 59, 59, 5)),
              At(2023, 2, 28, 23, 59, 59, 5));
    EXPECT_EQ(DateTimeMgr::LastDayOfMonth(At(2023, 12, 1)), At(2023, 12, 31));
}

// The result is 12 times the year difference plus the month difference, with the day ignored: one
// day across New Year counts as 1, and May 2024 back to April 2023 is -12 - 1 = -13.
TEST(DateTimeCalendarTest, MonthDurationCountsCalendarMonths) {
    EXPECT_EQ(DateTimeMgr::GetMonthDuration("20231231", "20240101"), 1);
    EXPECT_EQ(DateTimeMgr::GetMonthDuration("20231201", "20240131"), 1);
    EXPECT_EQ(DateTimeMgr::GetMonthDuration("20240315", "20240301"), 0);
    EXPECT_EQ(DateTimeMgr::GetMonthDuration("20240501", "20230401"), -13);
    EXPECT_EQ(DateTimeMgr::GetMonthDuration(At(2023, 12, 31, 23), At(2024, 1, 1)), 1);
}

TEST(DateTimeCalendarTest, DayKeyReaders) {
    EXPECT_EQ(DateTimeMgr::GetDateTimeBy_yyyyMMddStr("20240229"), At(2024, 2, 29));
    EXPECT_EQ(DateTimeMgr::GetYearByDateStr("20240229"), 2024);
    EXPECT_EQ(DateTimeMgr::GetMonthByDateStr("20240229"), 2);
    EXPECT_EQ(DateTimeMgr::GetDayByDateStr("20240229"), 29);
    // Characters after the eighth are not read.
    EXPECT_EQ(DateTimeMgr::GetDayByDateStr("20240229xyz"), 29);
}

TEST(DateTimeCalendarTest, DayKeyReadersRefuseWhatIsNotADayKey) {
    // Too short, or eight characters with something other than a digit among them. The leading
    // minus matters because a general number parser would accept it.
    for (const char* text : {"", "2024022", "2024-02-", "2024 229", "abcdefgh", "-2024022"}) {
        EXPECT_THROW(DateTimeMgr::GetDayByDateStr(text), std::invalid_argument) << text;
        EXPECT_THROW(DateTimeMgr::GetDateTimeBy_yyyyMMddStr(text), std::invalid_argument) << text;
    }
    // Eight digits are not enough for the full date reader: 2023 has no 29 February and there is
    // no month 13.
    EXPECT_THROW(DateTimeMgr::GetDateTimeBy_yyyyMMddStr("20230229"), std::invalid_argument);
    EXPECT_THROW(DateTimeMgr::GetDateTimeBy_yyyyMMddStr("20241301"), std::invalid_argument);
    EXPECT_THROW(DateTimeMgr::GetMonthDuration("2023", "20240101"), std::invalid_argument);
}

TEST(DateTimeConversionTest, MillisecondsToSeconds) {
    // The division must be done in floating point; whole-number division would give 1 here and 0
    // for a single millisecond.
    EXPECT_FLOAT_EQ(DateTimeMgr::Millisecond2Second(1500), 1.5f);
    EXPECT_FLOAT_EQ(DateTimeMgr::Millisecond2Second(0), 0.0f);
    EXPECT_FLOAT_EQ(DateTimeMgr::Millisecond2Second(1), 0.001f);
}

}  // namespace
