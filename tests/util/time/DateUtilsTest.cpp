/*
 * Checks DateUtils against a fixed time zone and a fixed device clock, so local times come out the
 * same on any machine. The fixture sets both before a test and gives back the real ones after it,
 * since they are static and would carry over into other tests. The text test works on plain second
 * counts and needs no fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "engine/time/DeviceClock.h"
#include "engine/time/TimeZone.h"
#include "util/time/DateUtils.h"

namespace {

using QuorelCore::DateUtils;
using QuorelCore::LocalDateTime;

// Seven hours east of UTC, the clock at 2026-12-28 05:30:15 UTC (12:30:15 local).
class DateUtilsTest : public ::testing::Test {
  protected:
    static constexpr int64_t Now = 1'798'435'815;
    void SetUp() override {
        // The zone offset is in minutes, while the clock below takes microseconds.
        Engine::TimeZone::SetFixed(7 * 60, "WIB");
        Engine::DeviceClock::SetFixed(Now * 1'000'000);
    }
    void TearDown() override {
        Engine::TimeZone::UseLocal();
        Engine::DeviceClock::UseReal();
    }
};

TEST_F(DateUtilsTest, LocalTimesGoBothWays) {
    const LocalDateTime local{2026, 12, 28, 12, 30, 15};
    EXPECT_EQ(DateUtils::GetTime(Now), local);
    EXPECT_EQ(DateUtils::ConvertDateTimeInt(local), Now);
    // An evening in UTC is already the next morning here.
    EXPECT_EQ(DateUtils::GetTime(1'798'416'000 - 3600), (LocalDateTime{2026, 12, 28, 6, 0, 0}));
    EXPECT_EQ(DateUtils::GetNowClientTime(), Now);
}

TEST_F(DateUtilsTest, TheTimeOfDayIsSplitIntoItsParts) {
    // The parts are in seconds, not hours or minutes: 43200, 1800 and 15, which add up to 45015
    // since local midnight.
    EXPECT_EQ(DateUtils::GetNowHourTimeStamp(), 12 * 3600);
    EXPECT_EQ(DateUtils::GetNowMinuteTimeStamp(), 30 * 60);
    EXPECT_EQ(DateUtils::GetNowSecondTimeStamp(), 15);
    EXPECT_EQ(DateUtils::GetNowTimeStampFromZeroOClock(), 12 * 3600 + 30 * 60 + 15);
}

TEST(DateUtilsTextTest, DifferencesReadAsTheirTexts) {
    // 90061 s is one day and 01:01:01, and the day is dropped. A negative difference gives a bare
    // 0.
    const std::pair<int64_t, const char*> diff[] = {
        {90'061, "01:01:01"}, {0, "00:00:00"}, {-1, "0"}, {86'399, "23:59:59"}};
    for (const auto& [seconds, text] : diff) {
        EXPECT_EQ(DateUtils::GetTimeDiff(seconds), text) << seconds;
    }
    // Whole hours are dropped: 3725 s is 1 h 2 min 5 s and shows 02:05.
    const std::pair<int64_t, const char*> minuteSecond[] = {
        {3'725, "02:05"}, {-1, "0"}, {59, "00:59"}, {3'600, "00:00"}};
    for (const auto& [seconds, text] : minuteSecond) {
        EXPECT_EQ(DateUtils::GetTimeDiffMinuteAndSecond(seconds), text) << seconds;
    }
    // The largest unit present decides the form: with days the seconds are left out, and below an
    // hour or a minute the empty leading units go. Zero and negative values come out as the plain
    // number.
    const std::pair<int64_t, const char*> all[] = {{90'061, "1天01时01分"},
                                                   {3'725, "01时02分05秒"},
                                                   {125, "02分05秒"},
                                                   {5, "05秒"},
                                                   {0, "0"},
                                                   {-30, "-30"}};
    for (const auto& [seconds, text] : all) {
        EXPECT_EQ(DateUtils::GetTimeDiffShowAll(seconds), text) << seconds;
    }
    EXPECT_EQ(DateUtils::FixZero(9), "09");
    EXPECT_EQ(DateUtils::FixZero(10), "10");
}

}  // namespace
