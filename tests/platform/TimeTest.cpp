/*
 * Runs frames on a clock the tests control and checks what the Time functions read between frames
 * and inside the component hooks. SetUp fixes the frame rate at 4, so that a frame lasts 0.25
 * seconds, and puts one ClockReader in the scene, which records the clocks at each fixed step and
 * each update. The tests then change the time scale, fixed step or frame rate, run frames, and
 * compare the clocks and the recorded readings with sums worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Component;
using Engine::SceneObject;
using Engine::Time;

// Notes what the clocks read in each hook.
class ClockReader : public Component {
  public:
    struct Reading {
        float time;
        float delta;
        float fixedTime;
    };
    // The clocks are copied during the hook because the same functions give other values once the
    // fixed step is over.
    void FixedUpdate() override {
        fixed.push_back({Time::ScaledTime(), Time::DeltaTime(), Time::FixedTime()});
    }
    void Update() override {
        frames.push_back({Time::ScaledTime(), Time::DeltaTime(), Time::FixedTime()});
    }

    // One entry per call, in call order, so the size is also the number of times the hook ran.
    std::vector<Reading> fixed;
    std::vector<Reading> frames;
};

class TimeTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        Engine::Application::SetTargetFrameRate(4);  // quarter-second frames
        // The component belongs to the scene object; reader only points at it.
        reader = SceneObject::Create("Clock")->AddComponent<ClockReader>();
    }
    ClockReader* reader = nullptr;
};

TEST_F(TimeTest, FramesAdvanceScaledAndUnscaledTimeByTheClock) {
    RunFrames(3);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_FLOAT_EQ(Time::ScaledTime(), 0.75f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.75f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
}

TEST_F(TimeTest, TimeScaleScalesOnlyTheScaledClock) {
    RunFrames(2);
    Time::SetTimeScale(0.5f);
    RunFrames(2);
    // Two frames at full scale and two at half: 2 x 0.25 + 2 x 0.125 = 0.75 scaled, against 4 x
    // 0.25 = 1 unscaled.
    EXPECT_FLOAT_EQ(Time::ScaledTime(), 0.75f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
}

TEST_F(TimeTest, TimeScaleZeroFreezesScaledTimeAndFixedSteps) {
    // Shorter than a frame, so at normal scale each frame would hold two fixed steps. That makes
    // the empty list below a result of the zero scale.
    Time::SetFixedDeltaTime(0.125f);
    Time::SetTimeScale(0);
    RunFrames(4);
    EXPECT_FLOAT_EQ(Time::ScaledTime(), 0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.0f);
    EXPECT_TRUE(reader->fixed.empty());
    EXPECT_EQ(reader->frames.size(), 4u) << "Update still runs";
}

TEST_F(TimeTest, ANegativeTimeScaleIsTakenAsZero) {
    Time::SetTimeScale(-2);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
}

TEST_F(TimeTest, FixedStepsCatchUpWithFrameTimeAndReadFixedValuesInside) {
    Time::SetFixedDeltaTime(0.125f);
    RunFrames(2);  // 0.25 s: steps at 0.125 and 0.25; 0.5 s: at 0.375 and 0.5
    ASSERT_EQ(reader->fixed.size(), 4u);
    for (std::size_t i = 0; i < reader->fixed.size(); ++i) {
        // Step i ends at (i + 1) x 0.125, so the four readings are 0.125, 0.25, 0.375 and 0.5.
        EXPECT_FLOAT_EQ(reader->fixed[i].fixedTime, 0.125f * static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(reader->fixed[i].time, reader->fixed[i].fixedTime)
            << "scaled time reads fixed time inside FixedUpdate";
        EXPECT_FLOAT_EQ(reader->fixed[i].delta, 0.125f);
    }
    ASSERT_EQ(reader->frames.size(), 2u);
    // Update reads the frame's own clock again: 0.5 after two frames, with the frame's delta of
    // 0.25 and not the fixed step.
    EXPECT_FLOAT_EQ(reader->frames[1].time, 0.5f);
    EXPECT_FLOAT_EQ(reader->frames[1].delta, 0.25f);
}

TEST_F(TimeTest, ALongFrameRunsEveryFixedStepItCovers) {
    Time::SetFixedDeltaTime(0.02f);
    RunFrames(1);
    // The first frame runs fixed steps too, so they are counted here and taken off below.
    std::size_t before = reader->fixed.size();
    // The clock is moved by hand and a single frame is run, making that frame one second long: 1.0
    // / 0.02 = 50 steps, with no cap that cuts them short.
    Clock().Advance(1.0);
    Runtime().RunFrame();
    EXPECT_EQ(reader->fixed.size() - before, 50u);
}

TEST_F(TimeTest, RealtimeIsReadAtTheCallWhileFrameTimesWaitForTheNextFrame) {
    RunFrames(1);
    Clock().Advance(0.3);
    // 0.25 from the frame plus 0.3 from the clock; no frame has run since, so UnscaledTime stays
    // at 0.25.
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 0.55f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.25f);
}

TEST_F(TimeTest, RunForLandsExactlyOnTheAskedTime) {
    RunFor(0.6);
    EXPECT_EQ(Time::FrameCount(), 3);  // 0.25, 0.5, then a shortened 0.1
    EXPECT_DOUBLE_EQ(Clock().Now(), 0.6);
    EXPECT_NEAR(Time::DeltaTime(), 0.1f, 1e-6);
}

TEST_F(TimeTest, TheTargetFrameRateIsSharedAndSetsTheFrameStep) {
    Time::SetTargetFrameRate(45);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 45);
    EXPECT_DOUBLE_EQ(Runtime().FrameInterval(), 1.0 / 45);
    // A negative rate sets no target of its own, and the interval falls back to a sixtieth of a
    // second.
    Engine::Application::SetTargetFrameRate(-1);
    EXPECT_DOUBLE_EQ(Runtime().FrameInterval(), 1.0 / 60);
}

TEST_F(TimeTest, NonPositiveFixedStepsAreIgnored) {
    Time::SetFixedDeltaTime(0);
    // Nothing set the step before, so 0.02 is the default, left in place because a step of 0 is
    // refused.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

}  // namespace
