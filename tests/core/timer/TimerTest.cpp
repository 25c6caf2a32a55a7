/*
 * Runs Timer components frame by frame on a manual clock and checks when their tasks fire, in what
 * order, and which tasks stay in timerTaskList. The fixture makes one Timer on scaled time for
 * each test, and callbacks made by Rec append a name to calls and the frame's scaled time to
 * times. A test adds tasks, moves through chosen clock readings with FrameAt and compares those
 * records. A task's due time comes from the clock at the moment it is added, so the order of
 * adding and stepping is part of each test.
 */
#include "core/timer/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/timer/TimerFixture.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace {

using QuorelCore::Timer;
using QuorelCore::TimerTask;
using QuorelCore::TimerTaskPtr;
using QuorelCore::TimerTimeType;

class TimerTest : public BrixelTest::TimerFixture {
  protected:
    // The clock still reads 0 here, so a task added with interval 1 before the first FrameAt is
    // due at 1.0.
    void SetUp() override { timer = MakeTimer<Timer>(TimerTimeType::Time); }

    // A callback that records `name` and the frame's clock.
    Timer::CallBack Rec(std::string name) {
        // The closure owns its copy of the name but only points at the fixture, so it must not run
        // after the test has ended.
        return [this, name = std::move(name)](TimerTask&) {
            calls.push_back(name);
            times.push_back(Engine::Time::ScaledTime());
        };
    }
    size_t Count(const std::string& name) const {
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), name));
    }
    bool Holds(const TimerTaskPtr& task) const {
        // Looks for this very handle; another task with equal settings does not count.
        return std::find(timer->timerTaskList.begin(), timer->timerTaskList.end(), task) !=
               timer->timerTaskList.end();
    }

    Timer* timer = nullptr;
    std::vector<std::string> calls;
    std::vector<float> times;
};

TEST_F(TimerTest, OneShotFiresOnceInFirstPassAtOrAfterItsDueTime) {
    FrameAt(10.0);
    TimerTaskPtr task = timer->AddTimer(0.5f, Rec("once"));
    // The due time is the clock at adding plus the interval: 10.0 + 0.5 = 10.5. The pass at 10.25
    // is too early, and the one at exactly 10.5 already counts as due.
    EXPECT_FLOAT_EQ(10.5f, task->time);
    FrameAt(10.25);
    EXPECT_TRUE(calls.empty());
    FrameAt(10.5);
    // Comparing whole vectors compares the floats exactly. That works because the readings used
    // with times are multiples of 0.25 or 0.5, which float holds without rounding.
    EXPECT_EQ((std::vector<float>{10.5f}), times);
    EXPECT_FALSE(Holds(task));
    FrameAt(12.0);
    EXPECT_EQ(1u, calls.size());
}

TEST_F(TimerTest, PositiveIntervalNeverFiresInTheFrameOfCreation) {
    timer->AddFrameUpdateTimer([this](TimerTask&) {
        // The list is empty only in the first pass, so the extra task is added once. The clock
        // stands still during a pass, so its due time of 1.001 lies beyond the pass at 1.0 and is
        // first reached at 2.0.
        if (calls.empty()) {
            timer->AddTimer(0.001f, Rec("made in pass"));
        }
        calls.push_back("frame");
    });
    FrameAt(1.0);
    EXPECT_EQ(0u, Count("made in pass"));
    FrameAt(2.0);
    EXPECT_EQ(1u, Count("made in pass"));
}

TEST_F(TimerTest, RepeatTaskFiresItsCountAndIsGoneBeforeTheLastCallback) {
    // Starts as true, so the final check fails if the callback never runs. Each run overwrites it,
    // which leaves the answer of the third and last run.
    bool heldAtLast = true;
    TimerTaskPtr task;
    // The handle is declared first and captured by reference, because the callback needs it before
    // AddRepeatTimer has returned it. It is filled by the time the first frame runs.
    task = timer->AddRepeatTimer(3, 1.0f, [&](TimerTask&) {
        times.push_back(Engine::Time::ScaledTime());
        heldAtLast = Holds(task);
    });
    // Goes on to 6.0, three intervals past the last expected run at 3.0, so that a fourth run
    // would show up.
    for (double t = 0.5; t <= 6.0; t += 0.5) {
        FrameAt(t);
    }
    EXPECT_EQ((std::vector<float>{1.0f, 2.0f, 3.0f}), times);
    EXPECT_TRUE(timer->timerTaskList.empty());
    EXPECT_FALSE(heldAtLast);
    EXPECT_EQ(0, task->repeatCount);
}

// Interval 0 or less: run once inside the creating call, never stored.
struct ImmediateCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    TimerTaskPtr (*add)(Timer&, Timer::CallBack);
};

class TimerImmediateTest : public TimerTest, public ::testing::WithParamInterface<ImmediateCase> {};

TEST_P(TimerImmediateTest, RunsOnceInsideTheCallAndStoresNothing) {
    int runs = 0;
    // The caller gets a handle even though the task is already over when the call returns.
    TimerTaskPtr task = GetParam().add(*timer, [&](TimerTask&) { ++runs; });
    EXPECT_EQ(1, runs);
    ASSERT_TRUE(task);
    EXPECT_TRUE(timer->timerTaskList.empty());
    // Two later frames would expose a task that was left behind. For the repeat case the total
    // stays 1, although its count is 5.
    FrameAt(1.0);
    FrameAt(2.0);
    EXPECT_EQ(1, runs);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TimerImmediateTest,
    ::testing::Values(
        ImmediateCase{"LoopOfIntervalZero",
                      [](Timer& t, Timer::CallBack cb) { return t.AddLoopTimer(0, cb); }},
        ImmediateCase{"RepeatFiveOfIntervalMinusOne",
                      [](Timer& t, Timer::CallBack cb) { return t.AddRepeatTimer(5, -1, cb); }},
        ImmediateCase{"OneShotOfIntervalZero",
                      [](Timer& t, Timer::CallBack cb) { return t.AddTimer(0, cb); }}),
    [](const ::testing::TestParamInfo<ImmediateCase>& info) { return info.param.name; });

TEST_F(TimerTest, FrameTaskFiresEveryPassWhileOnAndResumesTheNextPassAfterSwitchingOn) {
    TimerTaskPtr task = timer->AddFrameUpdateTimer(Rec("frame"));
    FrameAt(0.1);
    FrameAt(0.2);
    EXPECT_EQ(2u, calls.size());
    task->SetActive(false);
    FrameAt(0.3);
    FrameAt(0.4);
    EXPECT_EQ(2u, calls.size());
    task->SetActive(true);
    // A frame task's due time is 0, which the clock has already reached in every pass. Switching
    // it on therefore brings it back in the very next pass, with no interval to wait for.
    EXPECT_FLOAT_EQ(0.0f, task->time);
    FrameAt(0.5);
    EXPECT_EQ(3u, calls.size());
    task->Dispose();
    FrameAt(0.6);
    EXPECT_EQ(3u, calls.size());
}

TEST_F(TimerTest, LoopSwitchedOffAndOnWaitsAFullIntervalFromSwitchingOn) {
    TimerTaskPtr task = timer->AddLoopTimer(2.0f, Rec("loop"));
    FrameAt(2.0);
    FrameAt(3.0);
    task->SetActive(false);
    FrameAt(4.0);
    FrameAt(7.0);
    // The loop fired at 2.0 and was next due at 4.0, which passed while it was off. Switching on
    // at 7.0 sets the due time to 7.0 + 2.0 = 9.0, so 8.0 and 8.5 stay silent and the missed run
    // is not made up.
    task->SetActive(true);
    FrameAt(8.0);
    FrameAt(8.5);
    EXPECT_EQ((std::vector<float>{2.0f}), times);
    FrameAt(9.0);
    EXPECT_EQ((std::vector<float>{2.0f, 9.0f}), times);
}

TEST_F(TimerTest, SwitchedOffTaskKeepsItsDueTime) {
    TimerTaskPtr task = timer->AddTimer(1.0f, Rec("once"));
    // Being off only keeps the task from firing: the pass at 1.5 is past its due time, yet the due
    // time is neither cleared nor moved.
    task->SetActive(false);
    FrameAt(1.5);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(1.0f, task->time);
}

TEST_F(TimerTest, SwitchingOnATaskThatIsOnKeepsItsDueTime) {
    FrameAt(1.0);
    TimerTaskPtr task = timer->AddLoopTimer(2.0f, Rec("loop"));
    FrameAt(2.5);
    // The task is already on, so this must not re-arm it. It was added at 1.0 and stays due at
    // 3.0; a re-arm here would move it to 4.5.
    task->SetActive(true);
    EXPECT_FLOAT_EQ(3.0f, task->time);
    FrameAt(3.0);
    EXPECT_EQ(1u, calls.size());
}

TEST_F(TimerTest, TasksDueInOnePassFireInTheOrderTheyWereAdded) {
    // The due times are deliberately out of step with the order of adding. All three have passed
    // at 1.0, and a sort by due time would give b, c, a.
    timer->AddTimer(0.75f, Rec("a"));
    timer->AddTimer(0.25f, Rec("b"));
    timer->AddTimer(0.5f, Rec("c"));
    FrameAt(1.0);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), calls);
}

TEST_F(TimerTest, LoopReArmsFromTheClockOfThePassThatFiredIt) {
    timer->AddLoopTimer(2.0f, Rec("loop"));
    // Due at 2.0 but first seen at 2.25, so the next due time is 2.25 + 2.0 = 4.25. A pass at 4.0
    // finds nothing due, which means lateness carries over into later runs.
    FrameAt(2.25);
    FrameAt(4.0);
    FrameAt(4.25);
    EXPECT_EQ((std::vector<float>{2.25f, 4.25f}), times);
}

TEST_F(TimerTest, ALateTaskFiresOnlyOncePerPass) {
    timer->AddLoopTimer(0.5f, Rec("loop"));
    // Twenty intervals of 0.5 have gone by, but the pass makes one call and re-arms to 10.5. The
    // pass at 10.25 is before that.
    FrameAt(10.0);
    EXPECT_EQ(1u, calls.size());
    FrameAt(10.25);
    EXPECT_EQ(1u, calls.size());
}

TEST_F(TimerTest, DisposingAOneShotFromItsOwnCallbackChangesNothing) {
    timer->AddTimer(1.0f, [this](TimerTask& self) {
        calls.push_back("once");
        self.Dispose();
        self.Dispose();
    });
    // Added behind the disposing task, so that a pass upset by the removal would skip it.
    timer->AddTimer(1.0f, Rec("next"));
    FrameAt(1.0);
    EXPECT_EQ((std::vector<std::string>{"once", "next"}), calls);
}

TEST_F(TimerTest, LoopDisposedFromItsOwnCallbackDoesNotFireAgain) {
    TimerTaskPtr task = timer->AddLoopTimer(1.0f, [this](TimerTask& self) {
        calls.push_back("loop");
        self.Dispose();
    });
    FrameAt(1.0);
    FrameAt(2.0);
    FrameAt(3.0);
    EXPECT_EQ(1u, calls.size());
    EXPECT_FALSE(Holds(task));
}

TEST_F(TimerTest, TaskOfWhichTheTimerHoldsTheOnlyHandleSurvivesDisposingItselfInItsCallback) {
    // Nobody but the timer keeps this handle: the callback must still be able
    // to read its task after removing it.
    timer->AddLoopTimer(1.0f, [this](TimerTask& self) {
        self.Dispose();
        // A loop's repeatCount reads -1, so this text shows that the task's fields are still
        // intact after Dispose.
        calls.push_back(std::to_string(self.repeatCount));
    });
    FrameAt(1.0);
    EXPECT_EQ((std::vector<std::string>{"-1"}), calls);
}

TEST_F(TimerTest, TaskDisposedByAnotherCallbackOfThePassStillFiresInIt) {
    // Captured by reference and filled only after the first loop is added, because that loop has
    // to come earlier in the list to run before this one.
    TimerTaskPtr second;
    timer->AddLoopTimer(1.0f, [&](TimerTask&) {
        calls.push_back("first");
        second->Dispose();
    });
    second = timer->AddLoopTimer(1.0f, Rec("second"));
    FrameAt(1.0);
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), calls);
    EXPECT_FALSE(Holds(second));
    FrameAt(2.0);
    EXPECT_EQ(1u, Count("second"));
}

TEST_F(TimerTest, TaskSwitchedOffByAnotherCallbackOfThePassStillFiresInIt) {
    TimerTaskPtr second;
    timer->AddLoopTimer(1.0f, [&](TimerTask&) {
        calls.push_back("first");
        // Runs again in each later pass, where the task is already off. The first loop fires at
        // 1.0, 2.0 and 3.0, the second only at 1.0.
        second->SetActive(false);
    });
    second = timer->AddLoopTimer(1.0f, Rec("second"));
    FrameAt(1.0);
    EXPECT_EQ(1u, Count("second"));
    FrameAt(2.0);
    FrameAt(3.0);
    EXPECT_EQ(1u, Count("second"));
    EXPECT_EQ(3u, Count("first"));
}

TEST_F(TimerTest, ClearAllFromACallbackEndsThePass) {
    timer->AddTimer(1.0f, Rec("before"));
    timer->AddTimer(1.0f, [this](TimerTask&) {
        calls.push_back("clear");
        // Unlike Dispose on a single task, this also drops tasks that are due in the running pass:
        // "after" was due at 1.0 too and never fires.
        timer->ClearAll();
    });
    timer->AddTimer(1.0f, Rec("after"));
    FrameAt(1.0);
    EXPECT_EQ((std::vector<std::string>{"before", "clear"}), calls);
    EXPECT_TRUE(timer->timerTaskList.empty());
    FrameAt(2.0);
    EXPECT_EQ(2u, calls.size());
}

TEST_F(TimerTest, TaskAddedDuringThePassWaitsForTheNextPass) {
    // The new frame task has due time 0 and so counts as due at once, yet the running pass does
    // not pick it up. It first fires at 1.5.
    timer->AddTimer(1.0f, [this](TimerTask&) { timer->AddFrameUpdateTimer(Rec("added")); });
    FrameAt(1.0);
    EXPECT_EQ(0u, Count("added"));
    FrameAt(1.5);
    EXPECT_EQ(1u, Count("added"));
}

TEST_F(TimerTest, WithoutATimeBaseOnlyFrameTasksFire) {
    Timer* bare = MakeBareTimer<Timer>();
    EXPECT_EQ(TimerTimeType::Null, bare->type);
    // GetTime stays at 0 without a time base, so due times of 0.5 and 1.0 are never reached,
    // however far the clock moves. The frame task's due time of 0 is.
    bare->AddTimer(0.5f, Rec("timed"));
    bare->AddLoopTimer(1.0f, Rec("loop"));
    bare->AddFrameUpdateTimer(Rec("frame"));
    FrameAt(1.0);
    FrameAt(100.0);
    EXPECT_EQ((std::vector<std::string>{"frame", "frame"}), calls);
    EXPECT_FLOAT_EQ(0.0f, bare->GetTime());
}

TEST_F(TimerTest, FailingCallbackEndsThePassAndTheRestFireInTheNextPass) {
    timer->AddLoopTimer(1.0f, Rec("before"));
    timer->AddTimer(1.0f, [](TimerTask&) { throw std::runtime_error("callback failed"); });
    timer->AddTimer(1.0f, Rec("after"));
    FrameAt(1.0);
    EXPECT_EQ((std::vector<std::string>{"before"}), calls);
    EXPECT_TRUE(Log().HasContaining("callback failed"));
    // The failed one-shot had left the list before its callback ran and is not tried again.
    // "after" was still waiting, so it fires now, late by 0.25, and only the "before" loop, due at
    // 2.0, remains stored.
    FrameAt(1.25);
    // "before" was re-armed before the failure and waits its interval.
    EXPECT_EQ((std::vector<std::string>{"before", "after"}), calls);
    EXPECT_EQ(1u, timer->timerTaskList.size());
}

TEST_F(TimerTest, DestroyedTimerFiresNothingAndItsHandlesStaySafe) {
    TimerTaskPtr task = timer->AddLoopTimer(1.0f, Rec("loop"));
    timer->Destroy();
    FrameAt(0.5);
    FrameAt(1.0);
    FrameAt(2.0);
    EXPECT_TRUE(calls.empty());
    // The handle outlives its component and no longer refers to it, so the calls below have to
    // manage without a timer.
    EXPECT_FALSE(task->timer);
    task->Dispose();
    task->SetActive(false);
    task->SetActive(true);
}

TEST_F(TimerTest, RemoveIgnoresNullAndForeignTasks) {
    Timer* other = MakeTimer<Timer>(TimerTimeType::Time);
    TimerTaskPtr foreign = other->AddTimer(1.0f, Rec("foreign"));
    TimerTaskPtr own = timer->AddTimer(1.0f, Rec("own"));
    timer->RemoveTimer(nullptr);
    // The task sits in the other timer's list, which this call must leave alone; it still fires
    // once below.
    timer->RemoveTimer(foreign);
    // An empty handle is ignored as well, so only "own" is counted.
    timer->AddTimer(TimerTaskPtr());
    EXPECT_EQ(1u, timer->timerTaskList.size());
    FrameAt(1.0);
    EXPECT_EQ(1u, Count("foreign"));
    EXPECT_EQ(1u, Count("own"));
}

TEST_F(TimerTest, CallbackReceivesItsOwnHandle) {
    TimerTask* seen = nullptr;
    // The callback gets a reference to the task itself, not to a copy, so its address must equal
    // that of the returned handle.
    TimerTaskPtr task = timer->AddTimer(1.0f, [&](TimerTask& self) { seen = &self; },
                                        {QuorelCore::Payload(int32_t{7})});
    FrameAt(1.0);
    EXPECT_EQ(task.get(), seen);
    EXPECT_EQ(7, std::any_cast<int32_t>(task->args.at(0)));
}

TEST_F(TimerTest, SetTimerNamesTheComponentAfterOwnerAndTimeBase) {
    // SetUp has already called SetTimer with "Test", so this also shows that a second call
    // replaces both the name and the time base.
    timer->SetTimer("TimerUtil", TimerTimeType::RealtimeSinceStartup);
    EXPECT_EQ("TimerUtil_RealtimeSinceStartup", timer->timerName);
    EXPECT_EQ(TimerTimeType::RealtimeSinceStartup, timer->type);
}

}  // namespace
