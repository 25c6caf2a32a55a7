#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "AllocationCounter.h"
#include "core/bus/PreferencesDispatcher.h"
#include "data/state/PreferencesMgr.h"

namespace {

using BrixelTest::AllocationsDuring;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using QuorelCore::ChangeValue;

constexpr int kChanges = 1000;

// Each nesting depth keeps its own value once reached: nested changes in the
// steady state allocate nothing.
TEST(PreferencesAllocationTest, NestedChangesAllocateNothingOnceWarm) {
    using Bus = QuorelCore::PreferencesDispatcher<int32_t>;
    Bus* bus = Bus::Instance();
    int64_t inner = 0;
    bus->AddListener("outer", Bus::ListenerType::FromFunction([&](const ChangeValue<int32_t>& c) {
                         bus->DispatchChange("inner", c.oldValue, c.newValue + 1);
                     }));
    bus->AddListener("inner", Bus::ListenerType::FromFunction(
                                  [&](const ChangeValue<int32_t>& c) { inner += c.newValue; }));
    bus->DispatchChange("outer", 0, 0);
    const long allocations = AllocationsDuring([&] {
        for (int i = 0; i < kChanges; ++i) {
            bus->DispatchChange("outer", i, i + 1);
        }
    });
    EXPECT_EQ(0, allocations);
    EXPECT_EQ(1 + int64_t{kChanges} * (kChanges + 3) / 2, inner);
}

// The per-change path of a property (compare, store, a pooled pair queued,
// both dispatches) and the move of the queue into the pending message reuse
// their storage.
TEST(PreferencesAllocationTest, PropertyChangesAndTheirQueueAllocateNothingOnceWarm) {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    prefs->UsePreferences(std::make_shared<ProjectApp::Data::Preferences>());
    auto round = [&](int32_t base) {
        for (int32_t i = 0; i < 16; ++i) {
            prefs->Set(PreferencesField::spinAllTime, int64_t{base + i});
            prefs->Set(PreferencesField::newTime, base + i);
        }
        prefs->AutoSaveList(prefs->saveBatch.autoDelaySaveList);
        prefs->ClearPreferencesDic();
    };
    round(1);
    const long allocations = AllocationsDuring([&] {
        for (int32_t r = 0; r < kChanges; ++r) {
            round(100 + r * 16);
        }
    });
    EXPECT_EQ(0, allocations);
    EXPECT_EQ(prefs->newTime(), 100 + (kChanges - 1) * 16 + 15);
}

}  // namespace
