// Dispatch on the synchronous bus against a plain loop over std::function
// listeners doing the same work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/bus/AppDispatcher.h"
#include "core/bus/Payload.h"

namespace {

using QuorelCore::AppDispatcher;
using QuorelCore::Payload;

constexpr uint32_t kId = 100001;

// Receives the same payloads under both benchmarks, so the two timings differ only in how the call
// reaches it.
struct Counter {
    int64_t sum = 0;
    // The payload must hold exactly an int32_t. A payload holding another type makes the cast
    // throw std::bad_any_cast.
    void On(const Payload& p) { sum += std::any_cast<int32_t>(p); }
};

void BM_BusDispatch(benchmark::State& state) {
    const auto listeners = static_cast<int>(state.range(0));
    // Sized once and never grown, because the listeners keep pointers or references to its
    // elements.
    std::vector<Counter> counters(listeners);
    AppDispatcher bus;
    for (Counter& c : counters) {
        bus.AddListener(kId, AppDispatcher::ListenerType::Of<&Counter::On>(&c));
    }
    int32_t i = 0;
    for (auto _ : state) {
        bus.Dispatch(kId, Payload(i++));
    }
    for (Counter& c : counters) {
        benchmark::DoNotOptimize(c.sum);
    }
}

void BM_FunctionLoop(benchmark::State& state) {
    const auto listeners = static_cast<int>(state.range(0));
    std::vector<Counter> counters(listeners);
    std::vector<std::function<void(const Payload&)>> functions;
    for (Counter& c : counters) {
        // The capture refers to the vector's element, not to the loop variable, so it stays valid
        // after this loop ends.
        functions.emplace_back([&c](const Payload& p) { c.On(p); });
    }
    int32_t i = 0;
    for (auto _ : state) {
        // One payload per iteration is shared by all listeners, just as one Dispatch call takes
        // one payload.
        const Payload payload(i++);
        for (const auto& f : functions) {
            f(payload);
        }
    }
    for (Counter& c : counters) {
        benchmark::DoNotOptimize(c.sum);
    }
}

BENCHMARK(BM_BusDispatch)->Arg(1)->Arg(3);
BENCHMARK(BM_FunctionLoop)->Arg(1)->Arg(3);

}  // namespace

BENCHMARK_MAIN();
