/*
 * Checks a sort that orders elements by an integer weight from a caller's function, for lists and
 * for arrays. The elements pass through a shared item list, one per element type, that is kept
 * between calls.
 */
#include "util/scene/SortUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using QuorelCore::SortUtil;

TEST(SortUtilTest, SortsAListByAscendingWeight) {
    std::vector<std::string> words{"ccc", "a", "bb", "dddd"};
    SortUtil::Sort(&words, [](const std::string& w) { return static_cast<int>(w.size()); });
    EXPECT_EQ((std::vector<std::string>{"a", "bb", "ccc", "dddd"}), words);
}

TEST(SortUtilTest, SortsAnArrayByNegatedWeight) {
    std::array<int, 5> values{3, 9, 1, 7, 5};
    // Negating the weight gives descending order: 9 weighs -9, the smallest, and comes first.
    SortUtil::Sort(std::span<int>(values), [](int v) { return -v; });
    EXPECT_EQ((std::array<int, 5>{9, 7, 5, 3, 1}), values);
}

TEST(SortUtilTest, AbsentEmptyAndSingleElementInputsAreLeftAlone) {
    int calls = 0;
    auto weight = [&calls](int v) {
        ++calls;
        return v;
    };
    // The cast gives the null pointer an element type, which a bare nullptr could not supply to
    // the template.
    SortUtil::Sort(static_cast<std::vector<int>*>(nullptr), weight);
    std::vector<int> empty;
    SortUtil::Sort(&empty, weight);
    std::array<int, 1> one{4};
    SortUtil::Sort(std::span<int>(one), weight);
    EXPECT_EQ(0, calls);
    EXPECT_EQ(4, one[0]);
}

TEST(SortUtilTest, SharedItemsAreReusedAndKeepTheirLastElements) {
    std::vector<int> big{5, 4, 3, 2, 1};
    SortUtil::Sort(&big, [](int v) { return v; });
    std::vector<int> small{9, 8};
    SortUtil::Sort(&small, [](int v) { return v; });
    EXPECT_EQ((std::vector<int>{8, 9}), small);
    const auto& items = SortUtil::sortItemList<int>;
    // The list did not shrink for the second sort, which overwrote only the first two entries.
    ASSERT_EQ(5u, items.size());
    // Entries past the second still hold what the first sort put there.
    EXPECT_EQ(3, items[2].data);
    EXPECT_EQ(5, items[4].data);
}

TEST(SortUtilTest, AFailingWeightFunctionPropagatesAndLeavesTheList) {
    std::vector<int> values{3, 1, 2};
    // Weights 3 and 1 are taken before the last element raises, and the list is still untouched.
    auto failing = [](int v) {
        if (v == 2) {
            throw std::runtime_error("weight");
        }
        return v;
    };
    EXPECT_THROW(SortUtil::Sort(&values, failing), std::runtime_error);
    EXPECT_EQ((std::vector<int>{3, 1, 2}), values);
}

}  // namespace
