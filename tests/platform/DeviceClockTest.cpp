/*
 * Drives the static device clock in its two modes, a fixed reading that tests move by hand and the
 * machine's own clock. The mode outlives a test, so the fixture switches back to the real clock
 * after each one.
 */
#include "engine/time/DeviceClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

using Engine::DeviceClock;

class DeviceClockTest : public ::testing::Test {
  protected:
    void TearDown() override { DeviceClock::UseReal(); }
};

int64_t SystemMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

TEST_F(DeviceClockTest, AFixedReadingMovesOnlyWhenTold) {
    DeviceClock::SetFixed(1'704'067'200'000'000);
    EXPECT_TRUE(DeviceClock::IsFixed());
    EXPECT_EQ(DeviceClock::UnixMicroseconds(), 1'704'067'200'000'000);
    // Moves by 1.5 s forward and then 3 s back, so the last reading lies 1.5 s before the start.
    DeviceClock::Advance(1'500'000);
    EXPECT_EQ(DeviceClock::UnixMicroseconds(), 1'704'067'201'500'000);
    // The user may set the clock back.
    DeviceClock::Advance(-3'000'000);
    EXPECT_EQ(DeviceClock::UnixMicroseconds(), 1'704'067'198'500'000);
}

TEST_F(DeviceClockTest, TheMachineClockByDefault) {
    EXPECT_FALSE(DeviceClock::IsFixed());
    DeviceClock::Advance(3'600'000'000);  // ignored on the machine's clock
    // The tolerance is five seconds and the advance above was one hour, so an advance that took
    // effect would fail here.
    EXPECT_LT(std::llabs(DeviceClock::UnixMicroseconds() - SystemMicroseconds()), 5'000'000);
    DeviceClock::SetFixed(0);
    DeviceClock::UseReal();
    EXPECT_LT(std::llabs(DeviceClock::UnixMicroseconds() - SystemMicroseconds()), 5'000'000);
}

}  // namespace
