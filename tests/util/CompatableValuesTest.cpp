/*
 * Checks a dictionary that creates a value on the first Get of a key and keeps it until Dispose,
 * and a plain key and value pair that can be refilled.
 */
#include "util/text/CompatableValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "util/text/KeyValue.h"

using QuorelCore::CompatableValues;

namespace {

TEST(CompatableValuesTest, CreatesEachValueOnceAndStoresEvenAnEmptyOne) {
    int calls = 0;
    CompatableValues<int, std::shared_ptr<std::string>> values([&](const int& key) {
        ++calls;
        return key == 0 ? nullptr : std::make_shared<std::string>(std::to_string(key));
    });
    auto first = values.Get(3);
    // Comparing shared pointers compares addresses, so this is the same object and not an equal
    // copy.
    EXPECT_EQ(first, values.Get(3));
    EXPECT_EQ("3", *first);
    EXPECT_EQ(nullptr, values.Get(0));
    // A stored null counts as present, so four Gets on two keys make only two creator calls.
    EXPECT_EQ(nullptr, values.Get(0));
    EXPECT_EQ(2, calls);
    ASSERT_NE(nullptr, values.GetCompatable());
    EXPECT_EQ(2u, values.GetCompatable()->size());
}

TEST(CompatableValuesTest, DisposeDropsTheDictionaryAndLaterGetsFail) {
    CompatableValues<std::string, int> values(
        [](const std::string& key) { return static_cast<int>(key.size()); });
    EXPECT_EQ(2, values.Get("ab"));
    values.Dispose();
    EXPECT_EQ(nullptr, values.GetCompatable());
    EXPECT_THROW(values.Get("ab"), std::logic_error);
    // A second Dispose must be harmless.
    values.Dispose();
}

TEST(KeyValueTest, PairsAreBuiltEmptyOrFilledAndRefilledInPlace) {
    QuorelCore::KeyValue empty;
    EXPECT_EQ("", empty.key);
    EXPECT_FALSE(empty.value.has_value());
    QuorelCore::KeyValue pair("coin", std::any(int32_t{5}));
    pair.key = "cash";
    pair.value = 1.5;
    EXPECT_EQ("cash", pair.key);
    // The cast needs the exact stored type, which the assignment changed from int32_t to double.
    EXPECT_EQ(1.5, std::any_cast<double>(pair.value));
}

}  // namespace
