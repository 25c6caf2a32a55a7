// The queued bus under posts from several threads at once (run it under ThreadSanitizer too).
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <latch>
#include <thread>
#include <vector>

#include "EngineSingletonFixture.h"
#include "core/bus/MainThreadDispatcher.h"

namespace {

using QuorelCore::MainThreadDispatcher;
using QuorelCore::Payload;
using Listener = MainThreadDispatcher::ListenerType;

constexpr uint32_t kPost = 1;
// Its listener comes and goes every frame while the workers post to it.
constexpr uint32_t kFlicker = 2;
constexpr int kThreads = 8;
constexpr int kPerThread = 2000;

struct Post {
    int thread;
    int seq;
};

class QueuedBusThreadsTest : public BrixelTest::EngineSingletonFixture {
  public:
    // The handlers are public for the listeners the test body makes of them.
    void OnPost(const Payload& payload) {
        offMainThread += std::this_thread::get_id() == mainThread ? 0 : 1;
        const Post post = std::any_cast<Post>(payload);
        outOfOrder += post.seq == next[post.thread] ? 0 : 1;
        next[post.thread] = post.seq + 1;
        ++received;
    }
    void OnFlicker(const Payload&) {}

  protected:
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> next = std::vector<int>(kThreads, 0);
    int received = 0;
    int outOfOrder = 0;
    int offMainThread = 0;
};

TEST_F(QueuedBusThreadsTest, EveryPostArrivesOnceInPerThreadOrderOnTheMainThread) {
    MainThreadDispatcher* bus = MainThreadDispatcher::Instance();
    bus->AddListener(kPost, Listener::Of<&QueuedBusThreadsTest::OnPost>(this));
    const Listener flicker = Listener::Of<&QueuedBusThreadsTest::OnFlicker>(this);

    std::latch start(kThreads + 1);
    std::atomic<int> done{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([bus, t, &start, &done] {
            start.arrive_and_wait();
            for (int seq = 0; seq < kPerThread; ++seq) {
                bus->Dispatch(kPost, Post{t, seq});
                bus->Dispatch(kFlicker, Post{t, seq});
            }
            ++done;
        });
    }
    start.arrive_and_wait();

    // Frames run while the workers post; the main thread changes the tables meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((done < kThreads || received < kThreads * kPerThread) &&
           std::chrono::steady_clock::now() < deadline) {
        bus->AddListener(kFlicker, flicker);
        RunFrames(1);
        bus->RemoveListener(kFlicker, flicker);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    RunFrames(1);

    EXPECT_EQ(kThreads * kPerThread, received);
    EXPECT_EQ(std::vector<int>(kThreads, kPerThread), next);
    EXPECT_EQ(0, outOfOrder);
    EXPECT_EQ(0, offMainThread);
}

}  // namespace
