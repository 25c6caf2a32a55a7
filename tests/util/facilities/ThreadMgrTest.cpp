/*
 * Exercises ThreadMgr in both directions: actions handed to worker threads with RunAsyncThread,
 * and actions queued with RunMainThread that run when the main thread steps a frame. The fixture
 * starts an engine runtime on a manual clock, so queued work waits for an explicit Step or Update
 * and delays count in frame time, not real time. Worker tests block and count with a semaphore and
 * atomics and poll through a bounded wait. Main-thread tests write to a journal and compare it as
 * a list, which checks order as well as presence.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <semaphore>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "engine/time/Time.h"
#include "support/LogCapture.h"
#include "util/facilities/ThreadMgr.h"

namespace {

using QuorelCore::ThreadMgr;
using Journal = std::vector<std::string>;

// Waits (bounded) until the condition holds.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    // The limit is real time, apart from the runtime's manual clock, and steady_clock does not
    // jump when the system time is changed.
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one that already holds returns at once, and
    // it is tested once more after the last sleep before giving up.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class ThreadMgrTest : public ::testing::Test {
  protected:
    ThreadMgrTest() {
        runtime.Start("0_Main");
        // Asked for after Start and on the test's own thread, the same thread that later steps the
        // frames.
        mgr = ThreadMgr::Instance();
    }
    void Step() { runtime.RunFrames(1); }

    // Declared before the runtime, so it is built first and destroyed last and is still there
    // while the runtime is torn down.
    BrixelTest::LogCapture log;
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    ThreadMgr* mgr = nullptr;
    Journal journal;
};

TEST_F(ThreadMgrTest, InstanceIsOneComponentOnAnObjectNamedAfterTheClass) {
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(ThreadMgr::Instance(), mgr);
    EXPECT_EQ(mgr->GetSceneObject()->Name(), "ThreadMgr");
}

TEST_F(ThreadMgrTest, NoMoreThanEightWorkerActionsRunAndTheNinthCallerWaits) {
    // Starts with no permits, so each action blocks in acquire and keeps its worker slot until the
    // test lets it go.
    std::counting_semaphore<16> gate(0);
    std::atomic<int> running{0}, started{0}, most{0}, calls{0};
    auto action = [&] {
        // fetch_add returns the value before the addition; the + 1 counts this action too.
        const int now = running.fetch_add(1) + 1;
        int seen = most.load();
        // Raises the maximum without a lock. A failed exchange reloads seen, so with now 5 and
        // another thread having just stored 6, seen becomes 6 and the loop ends without lowering
        // it.
        while (seen < now && !most.compare_exchange_weak(seen, now)) {
        }
        started.fetch_add(1);
        gate.acquire();
        running.fetch_sub(1);
    };
    // The calls come from a thread of their own because the ninth one blocks its caller; on the
    // test thread the gate below would then never be opened.
    std::thread caller([&] {
        for (int i = 0; i < 10; ++i) {
            mgr->RunAsyncThread(action);
            calls.fetch_add(1);
        }
    });
    ASSERT_TRUE(WaitFor([&] { return started.load() == 8; }));
    // Gives a ninth call time to slip through if the limit did not hold, so that the two checks
    // below mean something.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(calls.load(), 8);  // the ninth call is waiting
    EXPECT_EQ(started.load(), 8);
    // One permit ends one action, which frees one slot, and the waiting ninth call goes through.
    gate.release(1);
    ASSERT_TRUE(WaitFor([&] { return started.load() == 9; }));
    // With the one above this makes ten permits for ten actions, so none stays blocked and the
    // caller can finish its loop.
    gate.release(9);
    caller.join();
    // The actions hold references to this test's locals, so they must have ended before the test
    // returns.
    ASSERT_TRUE(WaitFor([&] { return mgr->UseThreads() == 0; }));
    EXPECT_EQ(started.load(), 10);
    EXPECT_LE(most.load(), ThreadMgr::maxThreads);
}

TEST_F(ThreadMgrTest, AFailingWorkerActionIsCountedOutAndLogged) {
    mgr->RunAsyncThread([] { throw std::runtime_error("worker failed"); });
    // Not derived from std::exception, so there is no message to read and the log gets a fixed
    // text instead.
    mgr->RunAsyncThread([] { throw 7; });
    // Waits for the count and the log together, so the test does not depend on which of them a
    // failing worker updates first.
    ASSERT_TRUE(WaitFor([&] { return mgr->UseThreads() == 0 && log.Count() >= 2; }));
    EXPECT_TRUE(log.HasHead("std::runtime_error: worker failed"));
    EXPECT_TRUE(log.HasHead("unknown exception"));
    EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 2u);
}

TEST_F(ThreadMgrTest, ActionsFromOtherThreadsRunOnceOnTheMainThreadAtTheNextStep) {
    constexpr int kThreads = 3, kEach = 200;
    const auto mainId = std::this_thread::get_id();
    // Needs no lock: the lists are filled by actions that run on the main thread, after the
    // producers have been joined.
    std::vector<std::vector<int>> ran(kThreads);
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // t and i are captured by value because the action runs long after the loops have
                // moved on.
                mgr->RunMainThread([&, t, i] {
                    if (std::this_thread::get_id() != mainId) {
                        offMain.fetch_add(1);
                    }
                    ran[t].push_back(i);
                });
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(ran[0].empty());  // nothing runs before the step
    Step();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ran[t].size(), static_cast<size_t>(kEach));
        // Each producer's actions keep their own order; the order between producers is left open
        // and not checked.
        for (int i = 0; i < kEach; ++i) {
            EXPECT_EQ(ran[t][i], i);
        }
    }
    // A second step must add nothing: the size stays 200, so the first step emptied the queue.
    Step();
    EXPECT_EQ(ran[0].size(), static_cast<size_t>(kEach));
    EXPECT_EQ(offMain.load(), 0);
}

TEST_F(ThreadMgrTest, ADelayedActionWaitsForTheScaledClockAndImmediateOnesGoFirst) {
    Step();
    const float asked = Engine::Time::ScaledTime();
    // A negative value marks "not run yet" and also keeps the loop below stepping.
    float ranAt = -1;
    mgr->RunMainThread(0.5f, [&] {
        ranAt = Engine::Time::ScaledTime();
        journal.push_back("A");
    });
    mgr->RunMainThread([&] { journal.push_back("B"); });
    // A delay below zero is due at once, yet it still counts as a delayed action and runs after
    // the immediate ones.
    mgr->RunMainThread(-1.0f, [&] { journal.push_back("late"); });
    Step();
    EXPECT_EQ(journal, (Journal{"B", "late"}));
    // Bounded, so an action that never becomes due fails the assertion below and does not hang the
    // test.
    for (int i = 0; i < 60 && ranAt < 0; ++i) {
        Step();
    }
    ASSERT_GE(ranAt, 0);
    EXPECT_GE(ranAt, asked + 0.5f);
    // The action may run late by less than 0.02, which is room for the frame in which it falls
    // due.
    EXPECT_LT(ranAt, asked + 0.5f + 0.02f);
    EXPECT_EQ(journal, (Journal{"B", "late", "A"}));
}

TEST_F(ThreadMgrTest, AnActionQueuedByAMainThreadActionRunsAtTheFollowingStep) {
    mgr->RunMainThread([&] {
        journal.push_back("outer");
        mgr->RunMainThread([&] { journal.push_back("inner"); });
    });
    // The step runs what was queued when it began. An action that queues another therefore cannot
    // keep the same frame going for ever.
    Step();
    EXPECT_EQ(journal, (Journal{"outer"}));
    Step();
    EXPECT_EQ(journal, (Journal{"outer", "inner"}));
}

TEST_F(ThreadMgrTest, AFailingImmediateActionEndsTheStepAndDropsTheRestOfItsBatch) {
    mgr->RunMainThread([&] { journal.push_back("first"); });
    mgr->RunMainThread([] { throw std::runtime_error("main action failed"); });
    mgr->RunMainThread([&] { journal.push_back("dropped"); });
    mgr->RunMainThread(-1.0f, [&] { journal.push_back("delayed"); });
    // Update is called directly so that the exception reaches this check.
    EXPECT_THROW(mgr->Update(), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"first"}));
    mgr->RunMainThread([&] { journal.push_back("next"); });
    Step();
    // "dropped" is gone for good, while the delayed action outlives the failed step. "next" was
    // queued after "delayed" but runs before it, since immediate work goes first.
    EXPECT_EQ(journal, (Journal{"first", "next", "delayed"}));
}

// Workers queue main-thread work, plain and delayed, while other threads hand
// out worker actions; the main thread steps until everything has run once.
TEST_F(ThreadMgrTest, ManyThreadsHandWorkBothWays) {
    constexpr int kThreads = 4, kEach = 250;
    std::atomic<int> workerRuns{0}, mainRuns{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                mgr->RunAsyncThread([&, i] {
                    workerRuns.fetch_add(1);
                    // 84 of each thread's 250 actions (i = 0, 3, ... 249) wait 0.01; the others
                    // pass a zero delay through the same overload.
                    const float wait = i % 3 == 0 ? 0.01f : 0;
                    mgr->RunMainThread(wait, [&] { mainRuns.fetch_add(1); });
                });
            }
            (void)t;
        });
    }
    const int total = kThreads * kEach;
    // Steps while the workers are still busy, so queueing and draining overlap. The frame limit
    // ends the loop if some action gets lost.
    for (int frame = 0; frame < 20000 && mainRuns.load() < total; ++frame) {
        Step();
        if (frame % 16 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    for (auto& thread : threads) {
        thread.join();
    }
    ASSERT_TRUE(WaitFor([&] { return mgr->UseThreads() == 0; }));
    // Extra frames after the last worker has ended pick up late actions and would also reveal one
    // that runs twice, as the totals below are exact.
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_EQ(workerRuns.load(), total);
    EXPECT_EQ(mainRuns.load(), total);
}

}  // namespace
