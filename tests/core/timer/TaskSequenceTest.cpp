#include "core/timer/TaskSequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/timer/TimerMgr.h"
#include "engine/time/Time.h"

namespace {

using QuorelCore::Action;
using QuorelCore::TaskProcedure;
using QuorelCore::TaskSequence;
using QuorelCore::TimerMgr;

class TaskSequenceTest : public BrixelTest::EngineSingletonFixture {
  protected:
    void SetUp() override { TimerMgr::Instance()->Init(); }

    // Moves the clock on to `seconds` and runs one frame there.
    void FrameAt(double seconds) {
        Clock().Advance(seconds - Clock().Now());
        Runtime().RunFrame();
    }

    // A step that records its name and completes at once.
    TaskSequence::TaskFunc Done(std::string name) {
        return [this, name = std::move(name)](TaskProcedure& step) {
            Record(name);
            step.InvokeComplete();
        };
    }
    // A step that records its name and keeps its procedure for later.
    TaskSequence::TaskFunc Held(std::string name) {
        return [this, name = std::move(name)](TaskProcedure& step) {
            Record(name);
            held = step.shared_from_this();
        };
    }
    Action Finish() {
        return Action::FromFunction([this] { Record("finish"); });
    }
    void Record(const std::string& name) {
        calls.push_back(name);
        times.push_back(Engine::Time::ScaledTime());
    }

    std::vector<std::string> calls;
    std::vector<float> times;
    std::shared_ptr<TaskProcedure> held;
};

TEST_F(TaskSequenceTest, StepsThatCompleteAtOnceAllRunInsideRunInOrder) {
    TaskSequence seq(Finish());
    TaskSequence* result = seq.Add(Done("a")).Add(Done("b")).Add(Done("c")).Run();
    EXPECT_EQ(&seq, result);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "finish"}), calls);
}

TEST_F(TaskSequenceTest, EmptySequenceRunsNothingNotEvenOnFinish) {
    TaskSequence seq(Finish());
    seq.Add(false, Done("skipped"));
    EXPECT_TRUE(seq.taskList.empty());
    EXPECT_EQ(&seq, seq.Run());
    EXPECT_TRUE(calls.empty());
}

TEST_F(TaskSequenceTest, FlagSelectsTheStepFunction) {
    TaskSequence seq;
    seq.Add(true, Done("kept"))
        .Add(true, Done("yes"), Done("no"))
        .Add(false, Done("yes2"), Done("no2"));
    seq.Run();
    EXPECT_EQ((std::vector<std::string>{"kept", "yes", "no2"}), calls);
}

TEST_F(TaskSequenceTest, StepThatNeverCompletesStopsTheChainUntilItDoes) {
    TaskSequence seq(Finish());
    seq.Add(Held("wait")).Add(Done("next")).Run();
    EXPECT_EQ((std::vector<std::string>{"wait"}), calls);
    held->InvokeComplete();
    EXPECT_EQ((std::vector<std::string>{"wait", "next", "finish"}), calls);
}

TEST_F(TaskSequenceTest, StepThatCompletesTwiceStartsItsSuccessorTwice) {
    TaskSequence seq;
    seq.Add(Held("wait")).Add(Done("next")).Run();
    held->InvokeComplete();
    held->InvokeComplete();
    EXPECT_EQ((std::vector<std::string>{"wait", "next", "next"}), calls);
}

TEST_F(TaskSequenceTest, AddDelayWaitsFromTheMomentTheChainReachesIt) {
    TaskSequence seq(Finish());
    seq.Add(Held("first")).AddDelay(1.0f).Add(Done("after")).Run();
    FrameAt(2.0);
    held->InvokeComplete();
    FrameAt(2.5);
    FrameAt(2.75);
    EXPECT_EQ((std::vector<std::string>{"first"}), calls);
    FrameAt(3.0);
    EXPECT_EQ((std::vector<std::string>{"first", "after", "finish"}), calls);
    EXPECT_FLOAT_EQ(3.0f, times.back());
}

TEST_F(TaskSequenceTest, DelayedStepRunsItsFunctionAfterTheDelayAndCompletesItself) {
    TaskSequence seq(Finish());
    seq.Add(0.5f, Done("late")).Run();
    EXPECT_TRUE(calls.empty());
    FrameAt(0.25);
    FrameAt(0.5);
    EXPECT_EQ((std::vector<std::string>{"late", "finish"}), calls);
}

TEST_F(TaskSequenceTest, CancelDuringAStepMakesItsLaterCompletionDoNothing) {
    TaskSequence seq(Finish());
    seq.Add(Held("work")).Add(Done("next")).Run();
    EXPECT_EQ(&seq, &seq.Cancel());
    held->InvokeComplete();
    EXPECT_EQ((std::vector<std::string>{"work"}), calls);
    EXPECT_EQ(nullptr, seq.Run());
    EXPECT_TRUE(seq.isCancel);
    EXPECT_TRUE(seq.taskList.empty());
    EXPECT_EQ(nullptr, held->taskSequence);
}

TEST_F(TaskSequenceTest, CancelledWaitingDelayFindsItsCompletionEmpty) {
    TaskSequence seq(Finish());
    seq.AddDelay(1.0f).Add(Done("after")).Run();
    seq.Cancel();
    FrameAt(2.0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TaskSequenceTest, CancelledWaitingDelayedStepStillRunsItsFunctionButGoesNoFurther) {
    TaskSequence seq(Finish());
    seq.Add(1.0f, Done("bound")).Add(Done("next")).Run();
    seq.Cancel();
    FrameAt(1.0);
    EXPECT_EQ((std::vector<std::string>{"bound"}), calls);
}

TEST_F(TaskSequenceTest, DelayedRunOfZeroRunsAtOnce) {
    TaskSequence seq(Finish());
    EXPECT_EQ(&seq, seq.Add(Done("a")).Run(0.0f));
    EXPECT_EQ((std::vector<std::string>{"a", "finish"}), calls);
}

TEST_F(TaskSequenceTest, SecondDelayedRunMovesTheStartInsteadOfStartingTwice) {
    TaskSequence seq;
    seq.Add(Done("a"));
    seq.Run(1.0f);
    FrameAt(0.5);
    seq.Run(1.0f);
    FrameAt(1.0);
    EXPECT_TRUE(calls.empty());
    FrameAt(1.5);
    FrameAt(3.0);
    EXPECT_EQ((std::vector<float>{1.5f}), times);
}

TEST_F(TaskSequenceTest, DelayedRunFindsTheSequenceCancelledAndDoesNothing) {
    TaskSequence seq(Finish());
    seq.Add(Done("a")).Run(1.0f);
    seq.Cancel();
    FrameAt(2.0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TaskSequenceTest, FinishedSequenceMayRunAgain) {
    TaskSequence seq(Finish());
    seq.Add(Done("a")).Run();
    seq.Run();
    EXPECT_EQ((std::vector<std::string>{"a", "finish", "a", "finish"}), calls);
}

TEST_F(TaskSequenceTest, ClearDropsOnFinishAndTheSteps) {
    TaskSequence seq(Finish());
    seq.Add(Done("a"));
    seq.Clear().Add(Done("b")).Run();
    EXPECT_EQ((std::vector<std::string>{"b"}), calls);
    EXPECT_FALSE(seq.isCancel);
}

TEST_F(TaskSequenceTest, DelayInvokeCompleteAskedAgainMovesTheCompletion) {
    TaskSequence seq(Finish());
    seq.Add(Held("wait")).Run();
    held->DelayInvokeComplete(1.0f);
    FrameAt(0.5);
    held->DelayInvokeComplete(1.0f);
    FrameAt(1.0);
    EXPECT_EQ(1u, calls.size());
    FrameAt(1.5);
    EXPECT_EQ((std::vector<std::string>{"wait", "finish"}), calls);
}

TEST_F(TaskSequenceTest, FailingStepReachesWhoeverStartedItAndStopsTheChain) {
    TaskSequence seq(Finish());
    seq.Add(Done("a")).Add([](TaskProcedure&) { throw std::runtime_error("step failed"); });
    seq.Add(Done("never"));
    EXPECT_THROW(seq.Run(), std::runtime_error);
    EXPECT_EQ((std::vector<std::string>{"a"}), calls);
}

TEST_F(TaskSequenceTest, NullStepFunctionFailsWhenItsStepStarts) {
    TaskSequence seq;
    seq.Add(Done("a")).Add(TaskSequence::TaskFunc());
    EXPECT_THROW(seq.Run(), std::bad_function_call);
    EXPECT_EQ((std::vector<std::string>{"a"}), calls);
}

TEST_F(TaskSequenceTest, StepMayCancelItsOwnSequenceWhileRunning) {
    TaskSequence seq(Finish());
    seq.Add([&seq, this](TaskProcedure& step) {
           Record("cancel");
           seq.Cancel();
           step.InvokeComplete();
       })
        .Add(Done("next"));
    seq.Run();
    EXPECT_EQ((std::vector<std::string>{"cancel"}), calls);
}

TEST_F(TaskSequenceTest, WhatAGoneSequenceScheduledDoesNothing) {
    {
        TaskSequence waiting(Finish());
        waiting.Add(0.5f, Done("delayed")).Run();
        TaskSequence delayedRun(Finish());
        delayedRun.Add(Done("later")).Run(1.0f);
        TaskSequence holding(Finish());
        holding.Add(Held("wait")).Add(Done("next")).Run();
        held->DelayInvokeComplete(0.25f);
    }
    FrameAt(0.25);
    FrameAt(0.75);
    FrameAt(2.0);
    held->InvokeComplete();
    EXPECT_EQ((std::vector<std::string>{"wait"}), calls);
    EXPECT_EQ(nullptr, held->taskSequence);
}

}  // namespace
