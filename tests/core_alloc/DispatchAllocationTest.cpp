/*
 * Checks that dispatching on the buses and cycling lists through ListPool allocate nothing once
 * their storage has grown. Each of these tests first does the work outside the count to warm up,
 * then repeats it 1000 times inside AllocationsDuring and expects 0. The expectations stand
 * outside the counted work, so GoogleTest's own allocations do not enter the result. The buses are
 * reached through Instance(), so the tests use ids of their own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/DataDispatcher.h"
#include "core/bus/Payload.h"
#include "core/bus/PreferencesDispatcher.h"
#include "core/pool/ListPool.h"

namespace {

using BrixelTest::AllocationsDuring;
using QuorelCore::AppDispatcher;
using QuorelCore::Payload;

struct Counter {
    int64_t sum = 0;
    // The three handlers weigh the value by 1, 2 and 3. The any_cast throws unless the payload
    // holds exactly an int32_t.
    void OnA(const Payload& p) { sum += std::any_cast<int32_t>(p); }
    void OnB(const Payload& p) { sum += 2 * std::any_cast<int32_t>(p); }
    void OnC(const Payload& p) { sum += 3 * std::any_cast<int32_t>(p); }
    void OnText(const Payload&) { ++sum; }
};

constexpr uint32_t kId = 100001;
constexpr int kDispatches = 1000;

// The optimiser may drop a new whose result goes nowhere; a volatile store keeps it.
int* volatile allocationSink = nullptr;

// Proves the counter itself first: without it, the zeros expected elsewhere could come from a
// counter that never counts.
TEST(DispatchAllocationTest, CounterSeesOrdinaryAllocations) {
    EXPECT_GE(AllocationsDuring([] {
                  allocationSink = new int(1);
                  delete allocationSink;
              }),
              1);
    EXPECT_EQ(0, AllocationsDuring([] {}));
}

class SteadyDispatch : public ::testing::TestWithParam<int> {};

TEST_P(SteadyDispatch, AllocatesNothingOnceWarm) {
    using L = AppDispatcher::ListenerType;
    Counter counter;
    const L listeners[] = {L::Of<&Counter::OnA>(&counter), L::Of<&Counter::OnB>(&counter),
                           L::Of<&Counter::OnC>(&counter)};
    AppDispatcher* bus = AppDispatcher::Instance();
    for (int i = 0; i < GetParam(); ++i) {
        bus->AddListener(kId, listeners[i]);
    }
    // A priority and a finally listener on another id, so that a dispatch
    // also walks tables that have nothing for its id.
    bus->AddPriorityListener(kId + 1, listeners[0]);
    bus->AddFinallyListener(kId + 1, listeners[1]);

    // Lets the bus build whatever it keeps between dispatches before counting starts.
    for (int i = 0; i < 10; ++i) {
        bus->Dispatch(kId, Payload(int32_t{1}));
    }
    const long allocations = AllocationsDuring([&] {
        for (int i = 0; i < kDispatches; ++i) {
            // The payload is built inside the counted work, so wrapping an int32_t must not
            // allocate either.
            bus->Dispatch(kId, Payload(int32_t{i}));
        }
    });
    EXPECT_EQ(0, allocations);
    // Shows that the listeners really ran, since a dispatch that reached nobody would allocate
    // nothing as well.
    EXPECT_NE(0, counter.sum);
}

INSTANTIATE_TEST_SUITE_P(Listeners, SteadyDispatch, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Listeners";
                         });

TEST(DispatchAllocationTest, TextIdsLongerThanTheShortStringBufferAllocateNothing) {
    using Bus = QuorelCore::DataDispatcher;
    Counter counter;
    Bus* bus = Bus::Instance();
    // At 26 characters the id does not fit the in-place buffer of the common std::string
    // implementations, so a dispatch that built a string from it would be counted.
    bus->AddListener("Preferences_acc_coin_total",
                     Bus::ListenerType::Of<&Counter::OnText>(&counter));
    bus->AddListener("Preferences_acc_coin_total", Bus::ListenerType::Of<&Counter::OnA>(&counter));
    bus->Dispatch("Preferences_acc_coin_total", Payload(int32_t{1}));
    const long allocations = AllocationsDuring([&] {
        for (int i = 0; i < kDispatches; ++i) {
            bus->Dispatch("Preferences_acc_coin_total", Payload(int32_t{1}));
        }
    });
    EXPECT_EQ(0, allocations);
    // Each dispatch adds 1 through OnText and 1 through OnA. With the warm-up that makes 2 * 1001
    // = 2002.
    EXPECT_EQ(2 * (kDispatches + 1), counter.sum);
}

TEST(DispatchAllocationTest, TypedChangeBusReusesItsChangeValue) {
    using Bus = QuorelCore::PreferencesDispatcher<double>;
    double total = 0;
    Bus* bus = Bus::Instance();
    bus->AddListener("Preferences_coin", Bus::ListenerType::FromFunction([&](const auto& change) {
                         total += change.newValue;
                     }));
    bus->Dispatch("Preferences_coin", bus->changeValue);
    const long allocations = AllocationsDuring([&] {
        for (int i = 0; i < kDispatches; ++i) {
            // Changes the bus's own value in place instead of building a new one for each
            // dispatch.
            bus->changeValue.oldValue = bus->changeValue.newValue;
            bus->changeValue.newValue = i;
            bus->Dispatch("Preferences_coin", bus->changeValue);
        }
    });
    EXPECT_EQ(0, allocations);
    // The sum of 0 to 999 is 1000 * 999 / 2 = 499500. The warm-up dispatch has to contribute 0, so
    // the change value must start with newValue at 0.
    EXPECT_EQ(kDispatches * (kDispatches - 1) / 2, total);
}

TEST(DispatchAllocationTest, ListPoolGetAndReleaseAllocateNothingOnceWarm) {
    using Pool = QuorelCore::ListPool<int>;
    auto warm = Pool::Get();
    // Grows the list to 8 elements before it goes back to the pool. The counted rounds assign 8 as
    // well, which fits only if the pool hands back a list that kept its capacity.
    warm->assign(8, 0);
    Pool::Release(std::move(warm));
    const long allocations = AllocationsDuring([] {
        for (int i = 0; i < kDispatches; ++i) {
            auto list = Pool::Get();
            list->assign(8, i);
            Pool::Release(std::move(list));
        }
    });
    EXPECT_EQ(0, allocations);
}

}  // namespace
