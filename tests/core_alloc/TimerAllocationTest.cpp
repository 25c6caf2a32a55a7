/*
 * Checks that the passes of four timer classes allocate no memory. The fixture makes a timer
 * component that is switched off, then moves the clock, runs an engine frame and calls Update by
 * hand, counting that call alone. The three component timers get ten passes to warm up before 400
 * counted ones, while the TickMgr passes are counted from the first. Each test ends with a check
 * on how many callbacks ran, so a timer that does nothing cannot pass.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "core/EngineSingletonFixture.h"
#include "core/timer/Action.h"
#include "core/timer/HeavyTimer.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/TickMgr.h"
#include "core/timer/Timer.h"
#include "engine/scene/SceneObject.h"

namespace {

using BrixelTest::AllocationsDuring;
using QuorelCore::Action;
using QuorelCore::TimerTimeType;

constexpr int kFrames = 400;

// Runs the timer passes by hand, one per frame, so that only the passes are
// counted and not the engine's own frame.
class TimerAllocationTest : public BrixelTest::EngineSingletonFixture {
  protected:
    template <class T>
    T* Make() {
        T* timer = Engine::SceneObject::Create("Timer")->AddComponent<T>();
        timer->SetTimer("Test", TimerTimeType::Time);
        // Switched off so that RunFrame does not run the timer as well and use up due tasks
        // outside the count.
        timer->SetEnabled(false);
        return timer;
    }

    // Frames of 0.125 s; each pass of `component` is counted.
    template <class C>
    long PassAllocations(C* component, int frames) {
        long total = 0;
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame, so that the Update after it sees the new time.
            Clock().Advance(0.125);
            Runtime().RunFrame();
            total += AllocationsDuring([component] { component->Update(); });
        }
        return total;
    }
};

// Each run books the next one 0.25 s later, so one task per object is pending at a time. The
// action holds this object's address, so the object must stay in place while the timer runs.
struct Rescheduler {
    QuorelCore::SimpleTimer* timer = nullptr;
    int runs = 0;
    void Run() {
        ++runs;
        timer->AddTimer(0.25f, Action::Of<&Rescheduler::Run>(this));
    }
};

TEST_F(TimerAllocationTest, TimerPassAllocatesNothingOnceWarm) {
    auto* timer = Make<QuorelCore::Timer>();
    int fired = 0;
    auto count = [&fired](QuorelCore::TimerTask&) { ++fired; };
    timer->AddLoopTimer(0.25f, count);
    timer->AddLoopTimer(0.5f, count);
    // A million repeats cannot run out within the 410 passes of this test.
    timer->AddRepeatTimer(1000000, 0.125f, count);
    timer->AddFrameUpdateTimer(count);
    PassAllocations(timer, 10);
    EXPECT_EQ(0, PassAllocations(timer, kFrames));
    // By their intervals the four timers fire about 200 + 100 + 400 + 400 = 1100 times in 400
    // frames, well above the floor of 800.
    EXPECT_GT(fired, kFrames * 2);
}

TEST_F(TimerAllocationTest, SimpleTimerPassWithSelfReschedulingActionsAllocatesNothingOnceWarm) {
    auto* timer = Make<QuorelCore::SimpleTimer>();
    Rescheduler a{timer};
    Rescheduler b{timer};
    // The first run is made by hand, as it is what books the first task.
    a.Run();
    b.Run();
    PassAllocations(timer, 10);
    EXPECT_EQ(0, PassAllocations(timer, kFrames));
    // A run on every second frame of 0.125 s gives about 200 in 400 frames; the floor is 199.
    EXPECT_GT(a.runs, kFrames / 2 - 1);
}

TEST_F(TimerAllocationTest, HeavyTimerPassOfRepeatingTimersAllocatesNothingOnceWarm) {
    auto* timer = Make<QuorelCore::HeavyTimer>();
    int fired = 0;
    timer->AddRepeatTimer("a", 0.25f, [&fired] { ++fired; });
    timer->AddRepeatTimer("b", 0.125f, [&fired] { ++fired; });
    PassAllocations(timer, 10);
    EXPECT_EQ(0, PassAllocations(timer, kFrames));
    // About 200 runs of "a" and 400 of "b" are due in the counted frames alone.
    EXPECT_GT(fired, kFrames);
}

TEST_F(TimerAllocationTest, TickMgrPassesAllocateNothing) {
    auto* mgr = QuorelCore::TickMgr::Instance();
    mgr->SetEnabled(false);
    int runs = 0;
    Action count = Action::FromFunction([&runs] { ++runs; });
    mgr->Add(count);
    mgr->Add(count, QuorelCore::TickUpdateType::TickUpdate, 3);
    mgr->Add(count, QuorelCore::TickUpdateType::LateTick, 9);
    const long allocations = AllocationsDuring([mgr] {
        for (int i = 0; i < kFrames; ++i) {
            mgr->Update();
            mgr->LateUpdate();
        }
    });
    EXPECT_EQ(0, allocations);
    // The same action was added three times and is not merged into one entry: 3 * 400 = 1200 runs.
    EXPECT_EQ(3 * kFrames, runs);
}

}  // namespace
