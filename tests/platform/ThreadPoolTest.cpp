/*
 * Queues work on the shared thread pool and checks that it runs on other threads, that blocked or
 * throwing items do not stop later ones, and that items queued from several threads are all
 * counted. The pool's functions are static, so these tests have no pool object to wait on or join.
 * Instead the work reports through atomics or the log, and WaitFor polls those until they reach
 * the expected value.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/time/ThreadPool.h"
#include "support/LogCapture.h"

namespace {

// Polls about once a millisecond and gives up after roughly five seconds, so work that never
// finishes fails the test instead of hanging it. The condition is tested before the deadline, so
// one that already holds succeeds at once. The steady clock keeps the limit free of changes to the
// system time.
template <class Condition>
bool WaitFor(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(ThreadPoolTest, WorkRunsOffTheCallingThread) {
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> elsewhere{false}, ran{false};
    Engine::ThreadPool::QueueWork([&] {
        // Stored before ran, so once the waiting thread sees ran as true this value is final.
        elsewhere = std::this_thread::get_id() != caller;
        ran = true;
    });
    ASSERT_TRUE(WaitFor([&] { return ran.load(); }));
    EXPECT_TRUE(elsewhere.load());
}

TEST(ThreadPoolTest, BlockedWorkDoesNotHoldBackLaterWork) {
    constexpr int kBlocked = 12;
    // Starts at 0, so every item stops at acquire until the test releases the gate.
    std::counting_semaphore<kBlocked> gate(0);
    std::atomic<int> waiting{0}, through{0};
    for (int i = 0; i < kBlocked; ++i) {
        Engine::ThreadPool::QueueWork([&] {
            waiting.fetch_add(1);
            gate.acquire();
            through.fetch_add(1);
        });
    }
    // All 12 items have to be inside the pool at once for this to hold. A pool that stayed at
    // fewer threads would leave some of them queued behind the blocked ones.
    EXPECT_TRUE(WaitFor([&] { return waiting.load() == kBlocked; }));
    gate.release(kBlocked);
    // The work uses this frame's locals until it is through.
    ASSERT_TRUE(WaitFor([&] { return through.load() == kBlocked; }));
    EXPECT_GE(Engine::ThreadPool::WorkerCount(), kBlocked);
}

TEST(ThreadPoolTest, FailingWorkIsLoggedAndTheWorkersGoOn) {
    BrixelTest::LogCapture log;
    Engine::ThreadPool::QueueWork([] { throw std::runtime_error("work failed"); });
    // An int is not a std::exception, so a worker that caught only that type would let this one
    // escape.
    Engine::ThreadPool::QueueWork([] { throw 1; });
    ASSERT_TRUE(WaitFor([&] { return log.Count() == 2; }));
    EXPECT_TRUE(log.HasContaining("work failed"));
    std::atomic<bool> ran{false};
    Engine::ThreadPool::QueueWork([&] { ran = true; });
    EXPECT_TRUE(WaitFor([&] { return ran.load(); }));
}

TEST(ThreadPoolTest, WorkQueuedFromManyThreadsAllRunsOnce) {
    constexpr int kThreads = 4, kEach = 2000;
    std::atomic<int> runs{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                // The lambda refers to runs in the test's frame, not to the loop variable, which
                // may be gone by the time the work runs.
                Engine::ThreadPool::QueueWork([&] { runs.fetch_add(1); });
            }
        });
    }
    // Joining first means that all 4 x 2000 = 8000 items are queued before the count is awaited.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(WaitFor([&] { return runs.load() == kThreads * kEach; }));
    EXPECT_LE(Engine::ThreadPool::WorkerCount(), Engine::ThreadPool::MaxWorkers);
}

}  // namespace
