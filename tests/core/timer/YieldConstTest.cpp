/*
 * Checks that the shared wait objects of YieldConst resume routines at the right clock readings,
 * on both scaled and real time. Two routines await the same objects side by side and must record
 * the same moments, so one routine's wait must not disturb the other's.
 */
#include "core/timer/YieldConst.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/timer/TimerFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace {

using QuorelCore::YieldConst;

struct Host : Engine::Component {};

Engine::Routine Waits(std::vector<double>& resumedAt, const Engine::ManualClock& clock) {
    co_await YieldConst::WaitForNextFrame;
    resumedAt.push_back(clock.Now());
    co_await YieldConst::WaitFor500ms;
    resumedAt.push_back(clock.Now());
    co_await YieldConst::WaitForRealtime1s;
    resumedAt.push_back(clock.Now());
}

class YieldConstTest : public BrixelTest::TimerFixture {};

TEST_F(YieldConstTest, SharedWaitsResumeOnTheirClocks) {
    Host* host = Engine::SceneObject::Create("Host")->AddComponent<Host>();
    std::vector<double> first;
    std::vector<double> second;
    FrameAt(0.25);
    host->StartRoutine(Waits(first, Clock()));
    host->StartRoutine(Waits(second, Clock()));
    FrameAt(0.5);
    FrameAt(0.75);
    // Both routines started at 0.25, so the next-frame wait ended at 0.5 and the 500 ms wait ends
    // here, at 0.5 + 0.5 = 1.0.
    FrameAt(1.0);
    // Scaled time stops; the real-time wait goes on.
    Engine::Time::SetTimeScale(0);
    // The real-time second began at 1.0 and ends at 2.0 although scaled time stands still.
    for (double t = 1.25; t <= 3.0; t += 0.25) {
        FrameAt(t);
    }
    EXPECT_EQ((std::vector<double>{0.5, 1.0, 2.0}), first);
    EXPECT_EQ(first, second);
    EXPECT_FLOAT_EQ(0.5f, YieldConst::WaitFor500ms.seconds);
    EXPECT_FLOAT_EQ(YieldConst::Time5s, YieldConst::WaitFor5s.seconds);
}

}  // namespace
