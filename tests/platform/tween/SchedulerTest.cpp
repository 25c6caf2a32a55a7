/*
 * Exercises the scheduler of delayed, repeating, frame-counted and sequenced calls by running
 * engine frames and looking at which actions ran. Actions made with At append their name and frame
 * number to the fixture's events, so one comparison checks both order and timing. Unless a test
 * changes the frame rate, a frame lasts 0.25 s, and a call runs in the first frame whose time
 * reaches its delay.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "tween/Scheduler.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Tween::DelayedCallHandle;
using Tween::Scheduler;

class SchedulerTest : public BrixelTest::TweenFixture {
  protected:
    Scheduler& S() { return Scheduler::Instance(); }
    // Notes the name with the frame it ran in.
    Tween::Action At(std::string name) {
        // The name is captured by value because the action outlives this call. The frame number is
        // read when the action runs, not when it is made.
        return [this, name] {
            events.push_back(name + "@" + std::to_string(Engine::Time::FrameCount()));
        };
    }
};

// With frames at 0.25 s steps, 0.5 s is reached in frame 2, and 0.6 s has to wait for frame 3 at
// 0.75 s. A delay of 0 does not run on the spot but in the next frame.
TEST_F(SchedulerTest, ACallRunsInTheFrameWhereItsTimeIsReached) {
    Tween::DelayedCall(0.5f, At("half"));
    S().Run(0, At("zero"));
    S().Run(0.6f, At("later"));
    RunFrames(4);
    EXPECT_THAT(events, ElementsAre("zero@1", "half@2", "later@3"));
    EXPECT_EQ(S().Count(), 0);
}

TEST_F(SchedulerTest, CallsDueInOneFrameRunMostOverdueFirstTiesInOrderMade) {
    // One frame now covers a whole second, so all four calls fall due together. y and z are
    // overdue by 0.75 s, w by 0.5 s and x by 0.25 s.
    Engine::Application::SetTargetFrameRate(1);
    S().Run(0.75f, At("x"));
    S().Run(0.25f, At("y"));
    S().Run(0.5f, At("w"));
    S().Run(0.25f, At("z"));
    RunFrames(1);
    EXPECT_THAT(events, ElementsAre("y@1", "z@1", "w@1", "x@1"));
}

TEST_F(SchedulerTest, ACallMadeInsideAnotherCallWaitsForTheNextFrame) {
    S().Run(0.25f, [this] {
        At("outer")();
        // Even with no delay the inner call is left for the next pass, so an action that keeps
        // scheduling itself cannot hold up a frame forever.
        S().Run(0, At("inner"));
    });
    RunFrames(3);
    EXPECT_THAT(events, ElementsAre("outer@1", "inner@2"));
}

TEST_F(SchedulerTest, AKilledCallNeverRunsEvenLaterInTheSamePass) {
    DelayedCallHandle second;
    S().Run(0.25f, [&] {
        At("first")();
        // Both calls are due in frame 1, and this one was made first, so the kill arrives while
        // the pass is already under way. The handle is captured by reference because it is
        // assigned further down.
        S().Kill(second);
    });
    second = S().Run(0.25f, At("second"));
    DelayedCallHandle third = S().Run(0.5f, At("third"));
    EXPECT_TRUE(S().Kill(third));
    // A handle that is already dead reports false, so the result tells whether this call ended
    // anything.
    EXPECT_FALSE(S().Kill(third));
    RunFrames(3);
    EXPECT_THAT(events, ElementsAre("first@1"));
    EXPECT_FALSE(S().IsActive(second));
}

TEST_F(SchedulerTest, TagsPauseResumeAndKillTheirCalls) {
    const std::string tag = S().CreateTag();
    EXPECT_NE(S().CreateTag(), tag);
    S().Run(0.5f, At("tagged"), tag);
    S().Run(0.5f, At("other"), "other");
    RunFrames(1);
    // Frame 1 used up 0.25 s of the tagged call's 0.5 s. Frames 2 and 3 pass while it is paused
    // and do not count, so it runs in frame 4, one frame after resuming.
    EXPECT_EQ(S().Pause(tag), 1);
    RunFrames(2);
    EXPECT_THAT(events, ElementsAre("other@2"));
    EXPECT_EQ(S().Resume(tag), 1);
    RunFrames(1);  // a quarter second was left when it paused
    EXPECT_THAT(events, ElementsAre("other@2", "tagged@4"));

    S().Run(1, At("a"), tag);
    S().Run(1, At("b"), tag);
    EXPECT_EQ(S().Kill(tag), 2);
    EXPECT_EQ(S().Kill(""), 0);
    RunFor(2);
    EXPECT_EQ(events.size(), 2u);
}

// The first call is due at 0.25 s but runs at 0.3 s. Counting on from the due time puts the next
// at 0.5 s, in frame 5; counting from the run time would give 0.55 s and frame 6, and the drift
// would grow.
TEST_F(SchedulerTest, ARepeatingCallReArmsFromItsDueTimeAndStopsAfterItsCount) {
    Engine::Application::SetTargetFrameRate(10);
    S().Repeat(0.25f, At("tick"), 3);
    RunFrames(10);
    // 0.25, 0.5, 0.75 s fall in frames 3, 5 and 8 at 0.1 s a frame.
    EXPECT_THAT(events, ElementsAre("tick@3", "tick@5", "tick@8"));
    EXPECT_EQ(S().Count(), 0);
}

TEST_F(SchedulerTest, AnEndlessRepeatCanKillItselfFromItsOwnAction) {
    int queries = 0;
    DelayedCallHandle poll;
    // A count of -1 repeats without end, and the last argument selects unscaled time, which moves
    // on although the time scale is 0. Twenty seconds would fit ten calls, so a total of five
    // shows that the kill took hold.
    poll = S().Repeat(
        2,
        [&] {
            if (++queries == 5) {
                S().Kill(poll);
            }
        },
        -1, {}, true);
    Engine::Time::SetTimeScale(0);
    RunFor(20);
    EXPECT_EQ(queries, 5);
    EXPECT_FALSE(S().IsActive(poll));
}

TEST_F(SchedulerTest, UnscaledCallsRunAtTimeScaleZeroScaledOnesWait) {
    Engine::Time::SetTimeScale(0);
    Tween::DelayedCall(0.5f, At("unscaled"), true);
    Tween::DelayedCall(0.5f, At("scaled"));
    // These four frames add nothing to the scaled call. It needs two more at scale 1 to gather its
    // 0.5 s, which makes it frame 6.
    RunFrames(4);
    EXPECT_THAT(events, ElementsAre("unscaled@2"));
    Engine::Time::SetTimeScale(1);
    RunFrames(2);
    EXPECT_THAT(events, ElementsAre("unscaled@2", "scaled@6"));
}

TEST_F(SchedulerTest, AFrameCountedCallRunsThatManyFramesLater) {
    S().RunAfterFrames(2, At("two"));
    // A count of 0 still waits for the next frame.
    S().RunAfterFrames(0, At("next"));
    Engine::Time::SetTimeScale(0);  // frames count whatever the time scale
    RunFrames(3);
    EXPECT_THAT(events, ElementsAre("next@1", "two@2"));
}

TEST_F(SchedulerTest, ACallSequenceRunsItsStepsInOrderWithItsPauses) {
    Tween::CallSequence steps;
    steps.AddMethod(At("one")).AddDelay(0.5f).AddMethod(At("two")).AddMethod(At("three"));
    // The initial 0.25 s puts "one" in frame 1. The 0.5 s pause leads to 0.75 s, frame 3, where
    // "two" and "three" run together as nothing separates them.
    DelayedCallHandle h = S().RunSequence(std::move(steps), 0.25f);
    RunFrames(2);
    EXPECT_THAT(events, ElementsAre("one@1"));
    EXPECT_TRUE(S().IsActive(h));
    RunFrames(2);
    EXPECT_THAT(events, ElementsAre("one@1", "two@3", "three@3"));
    EXPECT_FALSE(S().IsActive(h));
}

TEST_F(SchedulerTest, EmptyWorkRunsNothingAndRaisesNothing) {
    S().RunSequence(Tween::CallSequence{}, 0);
    S().Run(0, nullptr);
    RunFrames(2);
    EXPECT_EQ(S().Count(), 0);
    EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
    EXPECT_TRUE(Log().Texts(Engine::LogType::Exception).empty());
}

TEST_F(SchedulerTest, ACallWhoseOwnerIsDestroyedIsDropped) {
    Engine::SceneObject* owner = Engine::SceneObject::Create("owner");
    Engine::SceneObject* other = Engine::SceneObject::Create("other");
    S().SetOwner(S().Run(0.5f, At("owned")), owner);
    S().SetOwner(S().Run(0.5f, At("kept")), other);
    S().SetOwner(S().Run(0.5f, At("killed")), other);
    Engine::Object::DestroyImmediate(owner);
    // One frame is enough to drop the owned call, before its time at 0.5 s. The two calls of the
    // other object remain.
    RunFrames(1);
    EXPECT_EQ(S().Count(), 2);
    EXPECT_EQ(S().KillOwnedBy(other), 2);
    RunFrames(2);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SchedulerTest, AnActionThatThrowsIsLoggedAndTheOthersRun) {
    // The throwing action comes first on purpose: the exception must not end the pass before the
    // next call gets its turn.
    S().Run(0.25f, [] { throw std::runtime_error("bad action"); });
    S().Run(0.25f, At("after"));
    RunFrames(1);
    EXPECT_THAT(events, ElementsAre("after@1"));
    EXPECT_TRUE(Log().HasContaining("bad action"));
}

TEST_F(SchedulerTest, KillAllDropsEveryCall) {
    S().Run(0.25f, At("a"));
    S().Repeat(0.25f, At("b"));
    EXPECT_EQ(S().KillAll(), 2);
    RunFrames(2);
    EXPECT_THAT(events, IsEmpty());
    // KillAll removes the calls but leaves the scheduler's scene object in place.
    EXPECT_NE(Engine::SceneObject::Find(std::string(Scheduler::kRootName)), nullptr);
}

}  // namespace
