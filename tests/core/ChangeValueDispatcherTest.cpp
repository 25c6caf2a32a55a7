#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/bus/PreferencesDispatcher.h"

namespace {

using Bus = QuorelCore::PreferencesDispatcher<std::string>;
using Change = QuorelCore::ChangeValue<std::string>;

// Each nesting depth refills a value of its own, so the outer change still
// reads its own values after an inner change of the same type.
TEST(ChangeValueDispatcherTest, EachDepthHasItsOwnValue) {
    Bus* bus = Bus::Instance();
    std::vector<std::string> outerSeenAfterInner;
    bus->AddListener("outer", Bus::ListenerType::FromFunction([&](const Change& change) {
                         bus->DispatchChange("inner", "i0", "i1");
                         outerSeenAfterInner.push_back(change.oldValue + ">" + change.newValue);
                     }));
    bus->AddListener("inner", Bus::ListenerType::FromFunction([](const Change&) {}));
    bus->DispatchChange("outer", "a", "b");
    EXPECT_EQ(outerSeenAfterInner, std::vector<std::string>{"a>b"});
    EXPECT_EQ(bus->changeValue.newValue, "b");  // the outermost depth is changeValue
}

TEST(ChangeValueDispatcherTest, AThrowingListenerLeavesTheDepthAsItWas) {
    Bus* bus = Bus::Instance();
    bus->AddListener("fails", Bus::ListenerType::FromFunction(
                                  [](const Change&) { throw std::runtime_error("lone"); }));
    EXPECT_THROW(bus->DispatchChange("fails", "x", "y"), std::runtime_error);
    EXPECT_EQ(&bus->NextChangeValue(), &bus->changeValue);
}

}  // namespace
