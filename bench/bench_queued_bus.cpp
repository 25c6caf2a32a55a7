// A queued-bus round trip: a worker thread posts N messages, and the main thread's next frame
// delivers them all. One iteration is one frame's worth of N messages.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <semaphore>
#include <thread>

#include "core/bus/MainThreadDispatcher.h"
#include "core/bus/Payload.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"

namespace {

using QuorelCore::MainThreadDispatcher;
using QuorelCore::Payload;

constexpr uint32_t kId = 1;

struct Counter {
    int64_t sum = 0;
    int64_t calls = 0;
    void On(const Payload& p) {
        sum += std::any_cast<int32_t>(p);
        ++calls;
    }
};

// Posts `count` messages each time it is released, then signals that it is done.
class Poster {
  public:
    Poster(MainThreadDispatcher* bus, int count)
        : bus_(bus), count_(count), thread_([this] { Run(); }) {}
    ~Poster() {
        stop_ = true;
        go_.release();
        thread_.join();
    }

    void PostAndWait() {
        go_.release();
        done_.acquire();
    }

  private:
    void Run() {
        for (;;) {
            go_.acquire();
            if (stop_) {
                return;
            }
            for (int32_t i = 0; i < count_; ++i) {
                bus_->Dispatch(kId, Payload(i));
            }
            done_.release();
        }
    }

    MainThreadDispatcher* bus_;
    int count_;
    bool stop_ = false;  // written before the release that the worker acquires
    std::binary_semaphore go_{0};
    std::binary_semaphore done_{0};
    std::thread thread_;
};

void BM_QueuedBusRoundTrip(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine::Runtime runtime(std::make_unique<Engine::ManualClock>());
    MainThreadDispatcher* bus = MainThreadDispatcher::Instance();
    Counter counter;
    bus->AddListener(kId, MainThreadDispatcher::ListenerType::Of<&Counter::On>(&counter));
    runtime.RunFrame();  // the bus starts in its first frame
    {
        Poster poster(bus, count);
        for (auto _ : state) {
            poster.PostAndWait();
            runtime.RunFrame();
        }
    }
    bus->Clear();
    benchmark::DoNotOptimize(counter.sum);
    if (counter.calls != static_cast<int64_t>(state.iterations()) * count) {
        state.SkipWithError("a frame did not deliver every message");
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_QueuedBusRoundTrip)->Arg(1)->Arg(100)->Arg(10000)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
