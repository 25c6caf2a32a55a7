/*
 * Pins down when a bindable property calls its change handler and what the handler sees, along
 * with the old/new pair type and the text form of a property. Recorded wires a property to a
 * handler that logs each call, so tests can compare whole call histories. Tag stands for a
 * referenced object with its own equality and text, which shows how shared pointers are compared
 * and printed.
 */
#include "core/bind/ChangeValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/bind/BindableProperty.h"

namespace {

using QuorelCore::BindableProperty;
using QuorelCore::ChangeValue;

using Calls = std::vector<std::pair<int, int>>;

// A property whose handler records (old, new) and what Value read inside it.
struct Recorded {
    Calls calls;
    std::vector<int> valueInside;
    // Declared after the two vectors its handler writes to, so they exist before it and outlive
    // it. The handler captures this, so a Recorded must stay where it was built.
    BindableProperty<int> property;

    explicit Recorded(int start)
        : property(start, [this](int oldValue, int newValue) {
              calls.emplace_back(oldValue, newValue);
              // Reads the property from within its own handler, which shows that the new value is
              // stored before the call.
              valueInside.push_back(property.Value());
          }) {}
};

TEST(ChangeValueTest, HoldsDefaultsOrTheGivenPair) {
    ChangeValue<double> none;
    EXPECT_EQ(0.0, none.oldValue);
    EXPECT_EQ(0.0, none.newValue);
    ChangeValue<std::string> text("a", "b");
    EXPECT_EQ("a", text.oldValue);
    EXPECT_EQ("b", text.newValue);
}

TEST(BindablePropertyTest, OnlyARealChangeCallsTheHandlerWithTheNewValueStored) {
    Recorded r(3);
    r.property.SetValue(3);
    EXPECT_TRUE(r.calls.empty());
    r.property.SetValue(4);
    EXPECT_EQ((Calls{{3, 4}}), r.calls);
    EXPECT_EQ((std::vector<int>{4}), r.valueInside);
}

TEST(BindablePropertyTest, QuietlySetValueStoresWithoutCalling) {
    Recorded r(3);
    r.property.QuietlySetValue(5);
    // Equal to the quietly stored 5, so no call follows. The next change then reports 5, not 3, as
    // its old value.
    r.property.SetValue(5);
    EXPECT_TRUE(r.calls.empty());
    r.property.SetValue(6);
    EXPECT_EQ((Calls{{5, 6}}), r.calls);
}

TEST(BindablePropertyTest, UpdateCurrValueReportsTheCurrentValueAsOldAndNew) {
    Recorded r(6);
    r.property.UpdateCurrValue();
    EXPECT_EQ((Calls{{6, 6}}), r.calls);
}

TEST(BindablePropertyTest, WithoutHandlerChangesAreSilent) {
    BindableProperty<int> property;
    EXPECT_EQ(0, property.Value());
    property.SetValue(2);
    property.UpdateCurrValue();
    EXPECT_EQ(2, property.Value());
}

struct Tag {
    int id = 0;
    // Compares id, so two separate Tag objects with the same id are equal.
    bool operator==(const Tag&) const = default;
};
void AppendFormatted(std::string& out, std::string_view, const Tag& tag) {
    out += "Tag" + std::to_string(tag.id);
}

TEST(BindablePropertyTest, ReferencesCompareByIdentityOrByWhatTheObjectSays) {
    using Ref = std::shared_ptr<Tag>;
    int changes = 0;
    BindableProperty<Ref> property(nullptr, [&](Ref, Ref) { ++changes; });
    property.SetValue(nullptr);
    EXPECT_EQ(0, changes);

    auto first = std::make_shared<Tag>(Tag{1});
    property.SetValue(first);
    property.SetValue(first);
    // A different pointer, but its Tag equals the stored one, so this is no change. The count
    // stays at 1, from the step from null to first.
    property.SetValue(std::make_shared<Tag>(Tag{1}));
    EXPECT_EQ(1, changes);
    property.SetValue(std::make_shared<Tag>(Tag{2}));
    property.SetValue(nullptr);
    // Tag 2 differs from Tag 1, and null differs from Tag 2, which adds two changes to the earlier
    // one.
    EXPECT_EQ(3, changes);
}

TEST(BindablePropertyTest, ToStringGivesTheValueTextAndNullForAnAbsentReference) {
    EXPECT_EQ("42", BindableProperty<int>(42).ToString());
    EXPECT_EQ("0.1", BindableProperty<double>(0.1).ToString());
    EXPECT_EQ("wifi", BindableProperty<std::string>("wifi").ToString());
    EXPECT_EQ("null", BindableProperty<std::shared_ptr<Tag>>().ToString());
    EXPECT_EQ("Tag7",
              BindableProperty<std::shared_ptr<Tag>>(std::make_shared<Tag>(Tag{7})).ToString());
}

}  // namespace
