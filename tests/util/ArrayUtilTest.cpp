/*
 * Pins how ArrayUtil treats positions and values in an IntArray. A write at or past the end is
 * dropped silently, while a negative position throws; a lookup by position throws at both ends.
 * Search by value gives the first match or -1, and deletion returns a new array without the first
 * match.
 */
#include "util/scene/ArrayUtil.h"

#include <gtest/gtest.h>

#include "util/text/NumberErrors.h"

namespace {

using QuorelCore::ArrayUtil;
using QuorelCore::IndexOutOfRangeException;

TEST(ArrayUtilTest, ChangeSetsInsideAndIgnoresPastTheEnd) {
    ArrayUtil::IntArray array{1, 2, 3};
    ArrayUtil::Change(array, 1, 9);
    // Position 3 equals the size, so it is the first one outside.
    ArrayUtil::Change(array, 3, 7);
    ArrayUtil::Change(array, 100, 7);
    EXPECT_EQ((ArrayUtil::IntArray{1, 9, 3}), array);
    EXPECT_THROW(ArrayUtil::Change(array, -1, 7), IndexOutOfRangeException);
}

TEST(ArrayUtilTest, SearchesByValueAndByIndex) {
    const ArrayUtil::IntArray array{4, 5, 4};
    EXPECT_EQ(0, ArrayUtil::SearchIdx(array, 4));
    EXPECT_EQ(1, ArrayUtil::SearchIdx(array, 5));
    EXPECT_EQ(-1, ArrayUtil::SearchIdx(array, 6));
    EXPECT_TRUE(ArrayUtil::Search(array, 2, 4));
    EXPECT_FALSE(ArrayUtil::Search(array, 1, 4));
    EXPECT_THROW(ArrayUtil::Search(array, 3, 4), IndexOutOfRangeException);
    EXPECT_THROW(ArrayUtil::Search(array, -1, 4), IndexOutOfRangeException);
}

TEST(ArrayUtilTest, DeleteGivesAShortenedCopyAndLeavesTheArray) {
    const ArrayUtil::IntArray array{4, 5, 4};
    EXPECT_EQ((ArrayUtil::IntArray{5, 4}), ArrayUtil::Delete(array, 4));
    EXPECT_EQ(array, ArrayUtil::Delete(array, 7));
    EXPECT_EQ((ArrayUtil::IntArray{4, 5, 4}), array);
}

}  // namespace
