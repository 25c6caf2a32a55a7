/*
 * Checks that work posted to the queue runs later, on whichever thread drains it. The tests post
 * lambdas that capture locals by reference, drain the queue with RunPending or by running an
 * engine frame, then read those locals back. The queue is static state shared by the process, so
 * the tests that drain it directly clear it before posting.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/MainThreadQueue.h"
#include "support/EngineFixture.h"

namespace {

TEST(MainThreadQueueTest, WorkFromManyThreadsRunsOnTheCallerInEachThreadsOrder) {
    Engine::MainThreadQueue::Clear();
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::vector<int>> seen(kThreads);
    const auto main = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // Copies t and i because both loops have moved on by the time the work runs. The
                // writes to allOnMain and seen need no lock: the bodies run inside RunPending on
                // this thread, after the joins.
                Engine::MainThreadQueue::Post([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == main;
                    seen[t].push_back(i);
                });
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(Engine::MainThreadQueue::RunPending(), std::size_t{kThreads * kEach});
    EXPECT_TRUE(allOnMain);
    for (const auto& order : seen) {
        ASSERT_EQ(order.size(), std::size_t{kEach});
        for (int i = 0; i < kEach; ++i) {
            EXPECT_EQ(order[i], i);
        }
    }
}

TEST(MainThreadQueueTest, WorkPostedWhileRunningWaitsForTheNextRun) {
    Engine::MainThreadQueue::Clear();
    int ran = 0;
    Engine::MainThreadQueue::Post([&] {
        ++ran;
        // Captures the test's own ran, which outlives the outer lambda. Running this item in the
        // same pass would let work that reposts itself keep RunPending from returning.
        Engine::MainThreadQueue::Post([&] { ++ran; });
    });
    EXPECT_EQ(Engine::MainThreadQueue::RunPending(), 1u);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Engine::MainThreadQueue::PendingCount(), 1u);
    EXPECT_EQ(Engine::MainThreadQueue::RunPending(), 1u);
    EXPECT_EQ(ran, 2);
}

TEST(MainThreadQueueTest, ThrowingWorkIsLoggedAndTheRestStillRuns) {
    BrixelTest::LogCapture log;
    Engine::MainThreadQueue::Clear();
    bool after = false;
    Engine::MainThreadQueue::Post([] { throw std::runtime_error("broken work"); });
    Engine::MainThreadQueue::Post([&] { after = true; });
    Engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(after);
    auto errors = log.Heads(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken work"), std::string::npos);
}

class Reader : public Engine::Component {
  public:
    // Must be set before the first frame, because Update dereferences it.
    int* value = nullptr;
    int seenInUpdate = -1;
    void Update() override { seenInUpdate = *value; }
};

class MainThreadQueueFrameTest : public BrixelTest::EngineFixture {};

TEST_F(MainThreadQueueFrameTest, AFrameRunsPostedWorkBeforeUpdate) {
    int value = 0;
    auto object = Engine::SceneObject::Create("reader");
    auto reader = object->AddComponent<Reader>();
    reader->value = &value;
    Runtime().RunFrames(1);
    // The join ensures the work is queued before the next frame starts. The frame above ran with
    // value still 0, so a 7 in Update can come only from this post.
    std::thread([&] { Engine::MainThreadQueue::Post([&] { value = 7; }); }).join();
    Runtime().RunFrames(1);
    EXPECT_EQ(reader->seenInUpdate, 7);
    EXPECT_EQ(Engine::MainThreadQueue::PendingCount(), 0u);
}

}  // namespace
