#include "core/timer/SimpleTimer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/timer/TimerFixture.h"
#include "engine/time/Time.h"

namespace {

using QuorelCore::Action;
using QuorelCore::SimpleTimer;
using QuorelCore::TimerTimeType;

// Receivers whose member functions are the actions; each records its name and
// the frame's clock, and may run a follow-up.
struct Step {
    std::vector<std::string>* calls = nullptr;
    std::vector<float>* times = nullptr;
    std::string name;
    std::function<void()> then;

    void Run() {
        calls->push_back(name);
        times->push_back(Engine::Time::ScaledTime());
        if (then) {
            then();
        }
    }
    Action AsAction() { return Action::Of<&Step::Run>(this); }
};

class SimpleTimerTest : public BrixelTest::TimerFixture {
  protected:
    void SetUp() override { timer = MakeTimer<SimpleTimer>(TimerTimeType::Time); }

    Step& Make(std::string name, std::function<void()> then = {}) {
        steps.push_back(
            std::make_unique<Step>(Step{&calls, &times, std::move(name), std::move(then)}));
        return *steps.back();
    }

    SimpleTimer* timer = nullptr;
    std::vector<std::unique_ptr<Step>> steps;
    std::vector<std::string> calls;
    std::vector<float> times;
};

TEST_F(SimpleTimerTest, SchedulingAgainMovesTheDueTime) {
    Step& a = Make("a");
    FrameAt(1.0);
    timer->AddTimer(2.0f, a.AsAction());
    FrameAt(2.0);
    // Made separately, the same receiver and method are the same action.
    timer->AddTimer(2.0f, Action::Of<&Step::Run>(&a));
    EXPECT_EQ(1u, timer->mIntervalDic.size());
    FrameAt(3.0);
    FrameAt(3.5);
    EXPECT_TRUE(calls.empty());
    FrameAt(4.0);
    FrameAt(6.0);
    EXPECT_EQ((std::vector<float>{4.0f}), times);
}

TEST_F(SimpleTimerTest, IntervalZeroRunsNowAndKeepsTheEarlierSchedule) {
    Step& a = Make("a");
    timer->AddTimer(1.0f, a.AsAction());
    timer->AddTimer(0.0f, a.AsAction());
    EXPECT_EQ(1u, calls.size());
    FrameAt(1.0);
    EXPECT_EQ((std::vector<float>{0.0f, 1.0f}), times);
    EXPECT_TRUE(timer->mIntervalDic.empty());
}

TEST_F(SimpleTimerTest, NullActionIsIgnored) {
    timer->AddTimer(1.0f, Action());
    timer->AddTimer(0.0f, nullptr);
    EXPECT_TRUE(timer->mIntervalDic.empty());
    timer->RemoveTimer(Action());
}

TEST_F(SimpleTimerTest, ActionThatSchedulesItselfAgainStaysScheduled) {
    Step* a = nullptr;
    a = &Make("a", [&] { timer->AddTimer(1.0f, a->AsAction()); });
    timer->AddTimer(1.0f, a->AsAction());
    FrameAt(1.0);
    FrameAt(2.0);
    FrameAt(2.5);
    FrameAt(3.0);
    EXPECT_EQ((std::vector<float>{1.0f, 2.0f, 3.0f}), times);
    EXPECT_EQ(1u, timer->mIntervalDic.size());
}

TEST_F(SimpleTimerTest, ActionScheduledDuringThePassWaitsForTheNextPass) {
    Step& late = Make("late");
    Step& first = Make("first", [&] { timer->AddTimer(0.001f, late.AsAction()); });
    timer->AddTimer(1.0f, first.AsAction());
    FrameAt(1.0);
    EXPECT_EQ((std::vector<std::string>{"first"}), calls);
    FrameAt(1.5);
    EXPECT_EQ((std::vector<std::string>{"first", "late"}), calls);
}

TEST_F(SimpleTimerTest, ActionRemovedByAnEarlierActionOfThePassStillRuns) {
    Step& second = Make("second");
    Step& first = Make("first", [&] { timer->RemoveTimer(second.AsAction()); });
    timer->AddTimer(1.0f, first.AsAction());
    timer->AddTimer(1.0f, second.AsAction());
    FrameAt(1.0);
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), calls);
}

TEST_F(SimpleTimerTest, ActionRescheduledByAnEarlierActionOfThePassRunsAndLosesTheNewTime) {
    Step& second = Make("second");
    Step& first = Make("first", [&] { timer->AddTimer(5.0f, second.AsAction()); });
    timer->AddTimer(1.0f, first.AsAction());
    timer->AddTimer(1.0f, second.AsAction());
    FrameAt(1.0);
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), calls);
    EXPECT_TRUE(timer->mIntervalDic.empty());
    FrameAt(7.0);
    EXPECT_EQ(2u, calls.size());
}

TEST_F(SimpleTimerTest, ClearAllFromAnActionEndsThePass) {
    Step& after = Make("after");
    Step& clear = Make("clear", [&] { timer->ClearAll(); });
    timer->AddTimer(1.0f, clear.AsAction());
    timer->AddTimer(1.0f, after.AsAction());
    FrameAt(1.0);
    FrameAt(2.0);
    EXPECT_EQ((std::vector<std::string>{"clear"}), calls);
}

TEST_F(SimpleTimerTest, FailingActionEndsThePassAndTheRestRunInTheNextPass) {
    Step& after = Make("after");
    Step& failing = Make("failing", [] { throw std::runtime_error("action failed"); });
    timer->AddTimer(1.0f, failing.AsAction());
    timer->AddTimer(1.0f, after.AsAction());
    FrameAt(1.0);
    EXPECT_EQ((std::vector<std::string>{"failing"}), calls);
    EXPECT_TRUE(Log().HasContaining("action failed"));
    FrameAt(1.25);
    // The failing action had already been removed: it does not run again.
    EXPECT_EQ((std::vector<std::string>{"failing", "after"}), calls);
}

TEST_F(SimpleTimerTest, FunctionActionOwnsItsStateAndLeavesWhenRemoved) {
    int runs = 0;
    Action counted = Action::FromFunction([&runs] { ++runs; });
    timer->AddTimer(1.0f, counted);
    timer->AddTimer(2.0f, Action::FromFunction([&runs] { ++runs; }));
    EXPECT_EQ(2u, timer->mIntervalDic.size());
    timer->RemoveTimer(counted);
    FrameAt(3.0);
    EXPECT_EQ(1, runs);
}

TEST_F(SimpleTimerTest, AttachedWithoutSetTimerItRunsOnScaledTime) {
    SimpleTimer* bare = MakeBareTimer<SimpleTimer>();
    EXPECT_EQ(TimerTimeType::Time, bare->type);
    Step& a = Make("a");
    bare->AddTimer(1.0f, a.AsAction());
    Engine::Time::SetTimeScale(0.5f);
    FrameAt(1.0);
    EXPECT_TRUE(calls.empty());
    FrameAt(2.0);
    EXPECT_EQ(1u, calls.size());
}

TEST_F(SimpleTimerTest, DestroyedTimerRunsNothing) {
    Step& a = Make("a");
    timer->AddTimer(1.0f, a.AsAction());
    timer->Destroy();
    FrameAt(0.5);
    FrameAt(2.0);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
