/*
 * Checks a map from integer ids to values that must behave the same whether ids lie close together
 * or far apart. Put fills a slot, Get looks an id up and All gathers whatever ForEach visits, so
 * each test can compare lookup with iteration. The values are unique pointers, and a null one
 * counts as no entry. The parameterized suite runs one check over several insertion orders, and
 * the other tests cover signed ids, erasing, empty slots and clearing.
 */
#include "core/bus/DenseIdMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

using QuorelCore::DenseIdMap;

template <class Id>
using Map = DenseIdMap<Id, std::unique_ptr<int>>;

template <class Id>
void Put(Map<Id>& map, Id id, int value) {
    map.Slot(id) = std::make_unique<int>(value);
}

template <class Id>
int Get(const Map<Id>& map, Id id) {
    // Find gives a pointer to the stored unique_ptr, hence the double dereference. The tests store
    // no negative values, so -1 can stand for absent.
    const std::unique_ptr<int>* found = map.Find(id);
    return found == nullptr ? -1 : **found;
}

template <class Id>
std::vector<int> All(Map<Id>& map) {
    std::vector<int> values;
    map.ForEach([&](std::unique_ptr<int>& v) { values.push_back(*v); });
    // Sorted so that the tests do not depend on the order in which ForEach visits entries.
    std::sort(values.begin(), values.end());
    return values;
}

// Ids in the orders that exercise the window: growing up, growing down, and
// far beyond it, before and after ids that widen it.
struct IdOrder {
    const char* name;
    // 64 bits wide so that 4294967295, the largest uint32_t, fits. The test narrows each id when
    // it uses it.
    std::vector<int64_t> ids;
};

class DenseIdMapOrderTest : public ::testing::TestWithParam<IdOrder> {};

TEST_P(DenseIdMapOrderTest, EveryIdFindsItsOwnValueAndNoOther) {
    Map<uint32_t> map;
    const std::vector<int64_t>& ids = GetParam().ids;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The value is the position in the list, so an id that landed in another's slot would show
        // up as a wrong number. For Upward, 105 maps to 2.
        Put(map, static_cast<uint32_t>(ids[i]), static_cast<int>(i));
    }
    std::vector<int> expected;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(static_cast<int>(i), Get(map, static_cast<uint32_t>(ids[i]))) << ids[i];
        expected.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(expected, All(map));
    for (int64_t absent : {int64_t{1}, int64_t{99}, int64_t{5000}, int64_t{4000000000}}) {
        // A probe that is itself one of the inserted ids is skipped.
        if (std::find(ids.begin(), ids.end(), absent) == ids.end()) {
            EXPECT_EQ(-1, Get(map, static_cast<uint32_t>(absent))) << absent;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, DenseIdMapOrderTest,
    ::testing::Values(IdOrder{"Upward", {100, 101, 105, 140}},
                      IdOrder{"Downward", {500, 498, 300, 0}},
                      IdOrder{"FarApart", {7, 19921129, 300000, 4294967295}},
                      IdOrder{"FarThenNear", {0, 2000, 1500, 900, 1200, 1023}},
                      IdOrder{"GrowingDownPastAFarId", {3000, 1000, 2500, 2040}}),
    [](const ::testing::TestParamInfo<IdOrder>& info) { return std::string(info.param.name); });

TEST(DenseIdMapTest, SignedIdsBelowZeroAndAroundIt) {
    Map<int32_t> map;
    // The smallest and largest int32_t are both here, and the distance between them does not fit
    // in an int32_t.
    const int32_t ids[] = {
        -4, 3, 0, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), -1000};
    for (int i = 0; i < 6; ++i) {
        Put(map, ids[i], i);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(i, Get(map, ids[i])) << ids[i];
    }
    // -3 and 1 lie between stored ids, so room may exist for them, yet they must read as absent.
    EXPECT_EQ(-1, Get(map, int32_t{-3}));
    EXPECT_EQ(-1, Get(map, int32_t{1}));
}

TEST(DenseIdMapTest, EraseForgetsTheIdWhereverItLives) {
    Map<uint32_t> map;
    Put(map, 10u, 1);
    Put(map, 11u, 2);
    // Far from 10 and 11, so that erasing is tried on a near id and on a distant one.
    Put(map, 9000000u, 3);
    map.Erase(10u);
    map.Erase(9000000u);
    map.Erase(12u);  // absent: nothing happens
    EXPECT_EQ(-1, Get(map, 10u));
    EXPECT_EQ(-1, Get(map, 9000000u));
    EXPECT_EQ(2, Get(map, 11u));
    EXPECT_EQ(std::vector<int>{2}, All(map));
    // An erased id can be filled again.
    Put(map, 10u, 4);
    EXPECT_EQ(4, Get(map, 10u));
}

TEST(DenseIdMapTest, ASlotLeftNullCountsAsAbsent) {
    Map<uint32_t> map;
    // Slot makes room but leaves a null pointer, which neither Find nor ForEach may report.
    map.Slot(5u);
    map.Slot(8000000u);
    EXPECT_EQ(nullptr, map.Find(5u));
    EXPECT_EQ(nullptr, map.Find(8000000u));
    EXPECT_TRUE(All(map).empty());
}

TEST(DenseIdMapTest, ClearForgetsEverythingAndTheNextIdStartsAfresh) {
    Map<uint32_t> map;
    Put(map, 1u, 1);
    Put(map, 7000000u, 2);
    map.Clear();
    EXPECT_TRUE(All(map).empty());
    // The first id after Clear is far from the earlier ones, and the old id 1 must not come back.
    Put(map, 5000000u, 3);
    Put(map, 5000001u, 4);
    EXPECT_EQ(3, Get(map, 5000000u));
    EXPECT_EQ(4, Get(map, 5000001u));
    EXPECT_EQ(-1, Get(map, 1u));
}

}  // namespace
