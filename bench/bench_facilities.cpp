// The thread manager's worker hand-off and the event node's delivery, each
// beside the plainest way to do the same work.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/scene/SceneObject.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "util/facilities/EventNode.h"
#include "util/facilities/ThreadMgr.h"

namespace {

constexpr int kActions = 100000;
constexpr int kEvents = 1000000;

// Does nothing, so the time measured is the cost of handing an action over and calling it.
void EmptyAction() {}

void BM_ThreadMgrRunAsyncThread(benchmark::State& state) {
    Engine::Runtime runtime(std::make_unique<Engine::ManualClock>());
    runtime.Start("0_Main");
    QuorelCore::ThreadMgr* mgr = QuorelCore::ThreadMgr::Instance();
    for (auto _ : state) {
        for (int i = 0; i < kActions; ++i) {
            mgr->RunAsyncThread(&EmptyAction);
        }
        // Waits inside the timed loop until no thread is in use, so an iteration covers running
        // the actions as well as submitting them, and the next one starts with none left over.
        while (mgr->UseThreads() != 0) {
            std::this_thread::yield();
        }
    }
    // Counts actions, not iterations: 3 iterations of 100000 report 300000 items.
    state.SetItemsProcessed(state.iterations() * kActions);
}
BENCHMARK(BM_ThreadMgrRunAsyncThread)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same actions run by one plain thread in a loop.
void BM_RawThreadLoop(benchmark::State& state) {
    // Held in a std::function so that the baseline also pays for an indirect call.
    const std::function<void()> action = &EmptyAction;
    for (auto _ : state) {
        // Creating and joining the thread are timed too, but that cost is spread over 100000
        // actions.
        std::thread worker([&] {
            for (int i = 0; i < kActions; ++i) {
                action();
                // Keeps the compiler from dropping a loop whose body has no effect.
                benchmark::ClobberMemory();
            }
        });
        worker.join();
    }
    state.SetItemsProcessed(state.iterations() * kActions);
}
BENCHMARK(BM_RawThreadLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

struct Sink {
    int64_t count = 0;
    void OnEvent(QuorelCore::EventNodeData<>& data) {
        benchmark::DoNotOptimize(&data);
        ++count;
    }
};

// Sets up a running engine with one node and one listener. The member initialisers run before the
// constructor body, so the runtime already exists when the body starts it.
class NodeFixture {
  public:
    explicit NodeFixture(bool threadSafe) {
        runtime.Start("0_Main");
        node = Engine::SceneObject::Create("node")->AddComponent<QuorelCore::EventNode>();
        node->threadSafe = threadSafe;
        node->AttachListener("tick", QuorelCore::EventListenerDele::Of<&Sink::OnEvent>(&sink));
        // Runs a frame before any timing, so the node's first frame is not part of the result.
        runtime.RunFrames(1);
    }
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    QuorelCore::EventNode* node = nullptr;
    Sink sink;
};

void BM_EventNodeQueueEventNow(benchmark::State& state) {
    NodeFixture fixture(false);
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            fixture.node->QueueEventNow("tick");
        }
    }
    benchmark::DoNotOptimize(fixture.sink.count);
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_EventNodeQueueEventNow)->Unit(benchmark::kMillisecond);

// Thread-safe mode: queued under the shared event lock, delivered two updates later.
void BM_EventNodeThreadSafeQueued(benchmark::State& state) {
    NodeFixture fixture(true);
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            fixture.node->QueueEvent("tick");
        }
        // The frames belong to the timed work: without them the events would only be queued, and
        // the queue would grow by 1000000 per iteration.
        fixture.runtime.RunFrames(2);
    }
    benchmark::DoNotOptimize(fixture.sink.count);
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_EventNodeThreadSafeQueued)->Unit(benchmark::kMillisecond);

// The same listener called directly.
void BM_DirectCall(benchmark::State& state) {
    Sink sink;
    // Built once and reused, so the baseline measures the call alone and not the making of event
    // data.
    QuorelCore::EventNodeData<> data("tick");
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            sink.OnEvent(data);
        }
    }
    benchmark::DoNotOptimize(sink.count);
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_DirectCall)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
