#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timer/HeavyTimer.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerFixture.h"
#include "engine/time/Time.h"

namespace {

using QuorelCore::Action;
using QuorelCore::HeavyTimer;
using QuorelCore::SimpleTimer;
using QuorelCore::Timer;
using QuorelCore::TimerTask;
using QuorelCore::TimerTimeType;

struct TimeBaseCase {
    const char* name;
    TimerTimeType type;
    float timeScale;
    // The clock reading (frames run every 0.25 s) at which a 1 s timer made
    // at 0 fires; 0: never within 3 s.
    double firesAt;
};

class TimeBaseTest : public BrixelTest::TimerFixture,
                     public ::testing::WithParamInterface<TimeBaseCase> {
  protected:
    // Runs frames every 0.25 s up to 3 s; gives the clock reading of each
    // firing of the three kinds, in the order Timer, SimpleTimer, HeavyTimer.
    std::vector<std::vector<double>> RunAllKinds() {
        std::vector<std::vector<double>> fired(3);
        Engine::Time::SetTimeScale(GetParam().timeScale);
        auto record = [this, &fired](int kind) { fired[kind].push_back(Clock().Now()); };
        MakeTimer<Timer>(GetParam().type)->AddTimer(1.0f, [record](TimerTask&) { record(0); });
        MakeTimer<SimpleTimer>(GetParam().type)->AddTimer(1.0f, Action::FromFunction([record] {
                                                              record(1);
                                                          }));
        MakeTimer<HeavyTimer>(GetParam().type)->AddTimer("k", 1.0f, [record] { record(2); });
        for (double t = 0.25; t <= 3.0; t += 0.25) {
            FrameAt(t);
        }
        return fired;
    }
};

TEST_P(TimeBaseTest, EveryKindFiresOnTheFrameItsClockReachesTheDueTime) {
    const std::vector<double> expected =
        GetParam().firesAt > 0 ? std::vector<double>{GetParam().firesAt} : std::vector<double>{};
    const auto fired = RunAllKinds();
    EXPECT_EQ(expected, fired[0]) << "Timer";
    EXPECT_EQ(expected, fired[1]) << "SimpleTimer";
    EXPECT_EQ(expected, fired[2]) << "HeavyTimer";
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, TimeBaseTest,
    ::testing::Values(TimeBaseCase{"Scaled", TimerTimeType::Time, 1.0f, 1.0},
                      TimeBaseCase{"ScaledAtHalfSpeed", TimerTimeType::Time, 0.5f, 2.0},
                      TimeBaseCase{"ScaledFrozen", TimerTimeType::Time, 0.0f, 0},
                      TimeBaseCase{"Unscaled", TimerTimeType::UnscaledTime, 1.0f, 1.0},
                      TimeBaseCase{"UnscaledWhileFrozen", TimerTimeType::UnscaledTime, 0.0f, 1.0},
                      TimeBaseCase{"Real", TimerTimeType::RealtimeSinceStartup, 1.0f, 1.0},
                      TimeBaseCase{"RealWhileFrozen", TimerTimeType::RealtimeSinceStartup, 0.0f,
                                   1.0}),
    [](const ::testing::TestParamInfo<TimeBaseCase>& info) { return info.param.name; });

class ClockReadingTest : public BrixelTest::TimerFixture {};

TEST_F(ClockReadingTest, RealTimeIsReadAtTheCallFrameClocksAtTheFrameStart) {
    Timer* real = MakeTimer<Timer>(TimerTimeType::RealtimeSinceStartup);
    Timer* unscaled = MakeTimer<Timer>(TimerTimeType::UnscaledTime);
    FrameAt(1.0);
    Clock().Advance(0.5);
    EXPECT_FLOAT_EQ(1.5f, real->GetTime());
    EXPECT_FLOAT_EQ(1.0f, unscaled->GetTime());
    EXPECT_FLOAT_EQ(2.5f, real->AddTimer(1.0f, [](TimerTask&) {})->time);
    EXPECT_FLOAT_EQ(2.0f, unscaled->AddTimer(1.0f, [](TimerTask&) {})->time);
}

}  // namespace
