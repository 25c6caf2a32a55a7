#include "core/timer/HeavyTimer.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/timer/TimerFixture.h"
#include "engine/time/Time.h"

namespace {

using QuorelCore::HeavyTimer;
using QuorelCore::TimerTimeType;

class HeavyTimerTest : public BrixelTest::TimerFixture {
  protected:
    void SetUp() override { timer = MakeTimer<HeavyTimer>(TimerTimeType::Time); }

    HeavyTimer::TimerEvent Rec(std::string name) {
        return [this, name = std::move(name)] {
            calls.push_back(name);
            times.push_back(Engine::Time::ScaledTime());
        };
    }

    HeavyTimer* timer = nullptr;
    std::vector<std::string> calls;
    std::vector<float> times;
};

TEST_F(HeavyTimerTest, OnceTimerFiresAtItsDueTimeAndRunsUntilTheNextUpdate) {
    FrameAt(10.0);
    EXPECT_TRUE(timer->AddTimer("once", 2.0f, Rec("once")));
    EXPECT_FALSE(timer->IsRunning("once"));
    FrameAt(11.0);
    EXPECT_TRUE(timer->IsRunning("once"));
    FrameAt(11.75);
    EXPECT_TRUE(calls.empty());
    FrameAt(12.0);
    EXPECT_EQ((std::vector<float>{12.0f}), times);
    EXPECT_TRUE(timer->IsRunning("once"));
    EXPECT_FLOAT_EQ(0.0f, timer->GetTimerLeft("once"));
    FrameAt(12.5);
    EXPECT_FALSE(timer->IsRunning("once"));
    EXPECT_EQ(1u, calls.size());
}

TEST_F(HeavyTimerTest, OnceTimerOfNoDurationRunsInsideTheAdd) {
    std::vector<std::any> seen;
    EXPECT_FALSE(timer->AddTimer("now", 0.0f, Rec("now")));
    EXPECT_FALSE(timer->AddTimer("args", -1.0f, [&](const HeavyTimer::Args& args) { seen = args; },
                                 {std::any(5)}));
    EXPECT_EQ((std::vector<std::string>{"now"}), calls);
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(5, std::any_cast<int>(seen[0]));
    FrameAt(1.0);
    EXPECT_FALSE(timer->IsRunning("now"));
    EXPECT_TRUE(timer->timerList.empty());
}

TEST_F(HeavyTimerTest, RepeatTimerOfNoDurationIsRefusedWithAnError) {
    EXPECT_FALSE(timer->AddRepeatTimer("loop", 0.0f, Rec("loop")));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Log().Has("[HeavyTimer]Add Repeat Timer Error: Time is Not Greater Than Zero"));
    EXPECT_TRUE(timer->addTimerList.empty());
}

TEST_F(HeavyTimerTest, EmptyKeyIsRefusedAndNothingRuns) {
    EXPECT_FALSE(timer->AddTimer("", 0.0f, Rec("empty")));
    EXPECT_FALSE(timer->AddRepeatTimer("", 1.0f, Rec("empty")));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(timer->addTimerList.empty());
}

TEST_F(HeavyTimerTest, AddingAKeyTwiceBeforeTheUpdateKeepsTheSecond) {
    timer->AddTimer("k", 1.0f, Rec("first"));
    timer->AddTimer("k", 2.0f, Rec("second"));
    FrameAt(1.0);
    FrameAt(2.0);
    EXPECT_EQ((std::vector<std::string>{"second"}), calls);
}

TEST_F(HeavyTimerTest, AddingAnActiveKeyReplacesItCountedFromTheSecondAdd) {
    timer->AddTimer("k", 2.0f, Rec("first"));
    FrameAt(1.0);
    timer->AddTimer("k", 2.0f, Rec("second"));
    FrameAt(2.0);
    EXPECT_TRUE(calls.empty());
    FrameAt(3.0);
    EXPECT_EQ((std::vector<std::string>{"second"}), calls);
}

TEST_F(HeavyTimerTest, PausedTimerWaitsExactlyTheTimeItHadLeft) {
    timer->AddTimer("k", 5.0f, Rec("k"));
    FrameAt(1.0);
    EXPECT_FLOAT_EQ(4.0f, timer->GetTimerLeft("k"));
    timer->BreakTimer("k");
    timer->BreakTimer("k");
    FrameAt(4.0);
    // The pause is counted only on resuming.
    EXPECT_FLOAT_EQ(1.0f, timer->GetTimerLeft("k"));
    timer->ResumeTimer("k");
    timer->ResumeTimer("k");
    EXPECT_FLOAT_EQ(4.0f, timer->GetTimerLeft("k"));
    FrameAt(7.75);
    EXPECT_TRUE(calls.empty());
    FrameAt(8.0);
    EXPECT_EQ((std::vector<float>{8.0f}), times);
}

TEST_F(HeavyTimerTest, PausedTimerNeverFires) {
    timer->AddTimer("k", 1.0f, Rec("k"));
    FrameAt(0.5);
    timer->BreakTimer("k");
    FrameAt(5.0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(0.0f, timer->GetTimerLeft("k"));
}

TEST_F(HeavyTimerTest, PrefixOperationsReachOnlyTheKeysWithThePrefix) {
    timer->AddTimer("shop_a", 2.0f, Rec("shop_a"));
    timer->AddTimer("shop_b", 3.0f, Rec("shop_b"));
    timer->AddTimer("bag", 2.0f, Rec("bag"));
    FrameAt(0.5);
    EXPECT_FLOAT_EQ(1.5f, timer->GetTimerLeftWithPrefix("shop_"));
    EXPECT_FLOAT_EQ(0.0f, timer->GetTimerLeftWithPrefix("none_"));
    timer->BreakTimerWithPrefix("shop_");
    FrameAt(2.0);
    EXPECT_EQ((std::vector<std::string>{"bag"}), calls);
    timer->ResumeTimerWithPrefix("shop_");
    timer->ClearTimerWithPrefix("shop_");
    EXPECT_TRUE(timer->IsRunning("shop_a"));
    FrameAt(2.25);
    EXPECT_FALSE(timer->IsRunning("shop_a"));
    EXPECT_FALSE(timer->IsRunning("shop_b"));
    FrameAt(10.0);
    EXPECT_EQ((std::vector<std::string>{"bag"}), calls);
}

TEST_F(HeavyTimerTest, LateRepeatTimerCountsItsNextPeriodFromTheLatePass) {
    timer->AddRepeatTimer("r", 1.0f, Rec("r"));
    FrameAt(1.25);
    FrameAt(2.0);
    FrameAt(2.25);
    FrameAt(3.25);
    EXPECT_EQ((std::vector<float>{1.25f, 2.25f, 3.25f}), times);
}

TEST_F(HeavyTimerTest, WithoutSetTimerItNeverFires) {
    HeavyTimer* bare = MakeBareTimer<HeavyTimer>();
    EXPECT_EQ(TimerTimeType::Null, bare->type);
    EXPECT_TRUE(bare->AddTimer("k", 1.0f, Rec("k")));
    FrameAt(1.0);
    FrameAt(100.0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(bare->IsRunning("k"));
}

TEST_F(HeavyTimerTest, RemovalWaitsForTheNextUpdateAndPendingTimersCannotBeRemoved) {
    timer->AddTimer("k", 1.0f, Rec("k"));
    EXPECT_FALSE(timer->RemoveTimer("k"));
    FrameAt(0.25);
    EXPECT_TRUE(timer->RemoveTimer("k"));
    EXPECT_TRUE(timer->RemoveTimer("k"));
    EXPECT_EQ(1u, timer->destroyTimerList.size());
    EXPECT_TRUE(timer->IsRunning("k"));
    FrameAt(2.0);
    EXPECT_FALSE(timer->IsRunning("k"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(HeavyTimerTest, KeyRemovedAndAddedAgainBetweenUpdatesEndsWithTheNewTimer) {
    timer->AddTimer("k", 1.0f, Rec("old"));
    FrameAt(0.5);
    timer->RemoveTimer("k");
    timer->AddTimer("k", 1.0f, Rec("new"));
    FrameAt(1.0);
    EXPECT_TRUE(timer->IsRunning("k"));
    FrameAt(1.5);
    EXPECT_EQ((std::vector<std::string>{"new"}), calls);
}

TEST_F(HeavyTimerTest, CallbacksMayAddRemoveAndPauseOtherTimersDuringThePass) {
    timer->AddRepeatTimer("a", 1.0f, [this] {
        calls.push_back("a");
        timer->RemoveTimer("b");
        timer->BreakTimer("c");
        timer->AddTimer("d", 0.5f, Rec("d"));
    });
    timer->AddRepeatTimer("b", 1.0f, Rec("b"));
    timer->AddRepeatTimer("c", 1.0f, Rec("c"));
    FrameAt(1.0);
    // b's removal waits for the next update, and c was paused before its check.
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), calls);
    FrameAt(1.5);
    FrameAt(2.0);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "d", "a"}), calls);
}

TEST_F(HeavyTimerTest, ClearAllFromACallbackEmptiesEverythingAndEndsThePass) {
    timer->AddTimer("a", 1.0f, [this] {
        calls.push_back("a");
        timer->AddTimer("pending", 1.0f, Rec("pending"));
        timer->ClearAll();
        timer->ClearAll();
        calls.push_back(timer->IsRunning("b") ? "b running" : "b gone");
    });
    timer->AddTimer("b", 1.0f, Rec("b"));
    FrameAt(1.0);
    EXPECT_EQ((std::vector<std::string>{"a", "b gone"}), calls);
    EXPECT_TRUE(timer->timerList.empty());
    EXPECT_TRUE(timer->addTimerList.empty());
    FrameAt(3.0);
    EXPECT_EQ(2u, calls.size());
}

TEST_F(HeavyTimerTest, FailingCallbackEndsThePassAndTheRestAreCheckedAgainNextPass) {
    timer->AddTimer("a", 1.0f, [] { throw std::runtime_error("keyed callback failed"); });
    timer->AddTimer("b", 1.0f, Rec("b"));
    FrameAt(1.0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Log().HasContaining("keyed callback failed"));
    FrameAt(1.25);
    EXPECT_EQ((std::vector<std::string>{"b"}), calls);
    FrameAt(1.5);
    EXPECT_TRUE(timer->timerList.empty());
}

TEST_F(HeavyTimerTest, ArrayCallbackReceivesItsArguments) {
    std::vector<int> seen;
    timer->AddRepeatTimer(
        "r", 1.0f,
        [&](const HeavyTimer::Args& args) { seen.push_back(std::any_cast<int>(args.at(1))); },
        {std::any(1), std::any(2)});
    FrameAt(1.0);
    FrameAt(2.0);
    EXPECT_EQ((std::vector<int>{2, 2}), seen);
}

TEST_F(HeavyTimerTest, MissingKeysAnswerNothingAndLogNothing) {
    Log().Clear();
    EXPECT_FALSE(timer->RemoveTimer("none"));
    EXPECT_FALSE(timer->IsRunning("none"));
    EXPECT_FLOAT_EQ(0.0f, timer->GetTimerLeft("none"));
    timer->BreakTimer("none");
    timer->ResumeTimer("none");
    EXPECT_EQ(0u, Log().Count());
}

TEST_F(HeavyTimerTest, DestroyedComponentFiresNothing) {
    timer->AddRepeatTimer("r", 1.0f, Rec("r"));
    FrameAt(0.5);
    // Between frames, the destruction lands at the end of the next frame.
    timer->Destroy();
    FrameAt(0.75);
    FrameAt(1.0);
    FrameAt(3.0);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
