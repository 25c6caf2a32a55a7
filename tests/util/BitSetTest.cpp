/*
 * Checks two ways of holding bits: BitMask, a fixed number of bits reached by checked indices, and
 * BitFieldFlags, a 64-bit number whose operations change Value and return the result.
 */
#include <gtest/gtest.h>

#include "util/scene/BitFieldFlags.h"
#include "util/scene/BitMask.h"
#include "util/text/NumberErrors.h"

namespace {

using QuorelCore::BitFieldFlags;
using QuorelCore::BitMask;

TEST(BitMaskTest, AllTrueAndHasTrueFollowTheBits) {
    BitMask mask(3, false);
    EXPECT_FALSE(mask.IsAllTrue());
    EXPECT_FALSE(mask.HasTrue());
    mask.Set(1, true);
    EXPECT_TRUE(mask.HasTrue());
    EXPECT_FALSE(mask.IsAllTrue());
    mask.Set(0, true);
    mask.Set(2, true);
    EXPECT_TRUE(mask.IsAllTrue());

    BitMask empty(0, false);
    // With no bits there is no false one, so "all true" holds while "has true" does not.
    EXPECT_TRUE(empty.IsAllTrue());
    EXPECT_FALSE(empty.HasTrue());
}

TEST(BitMaskTest, SetLastWorksBackwardsFromTheLastBit) {
    BitMask mask(5, false);
    mask.SetLast(2, true);
    const bool expected[] = {false, false, false, true, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(expected[i], mask.Get(i)) << i;
    }
    // Zero and negative counts change nothing, so bit 4 keeps the true set above.
    mask.SetLast(0, false);
    mask.SetLast(-3, false);
    EXPECT_TRUE(mask.Get(4));
}

TEST(BitMaskTest, OutOfRangeIndicesThrow) {
    BitMask mask(2, true);
    EXPECT_THROW(mask.Set(2, false), QuorelCore::IndexOutOfRangeException);
    EXPECT_THROW(mask.Set(-1, false), QuorelCore::IndexOutOfRangeException);
    // Asked for more bits than it has, SetLast sets them all, then throws.
    EXPECT_THROW(mask.SetLast(3, false), QuorelCore::IndexOutOfRangeException);
    // Both bits began true, so finding none left proves they were cleared before the throw.
    EXPECT_FALSE(mask.HasTrue());
    EXPECT_THROW(BitMask(-1, false), QuorelCore::OverflowException);
}

TEST(BitFieldFlagsTest, FlagOperationsReturnTheNewValue) {
    BitFieldFlags flags(5);
    EXPECT_TRUE(flags.HasFlag(4));
    // 5 is 101 and 6 is 110 in binary; they share only bit 4, so one common bit is enough.
    EXPECT_TRUE(flags.HasFlag(6));
    EXPECT_FALSE(flags.HasFlag(2));
    EXPECT_EQ(4, flags.RemoveFlag(1));
    EXPECT_EQ(6, flags.AddFlag(2));
    EXPECT_EQ(6, flags.Value);
    // True removes and false adds: 6 without 4 is 2, then bit 40 joins it.
    EXPECT_EQ(2, flags.ModifyFlag(true, 4));
    EXPECT_EQ(int64_t{1} << 40 | 2, flags.ModifyFlag(false, int64_t{1} << 40));
    EXPECT_EQ(0, BitFieldFlags().Value);
}

}  // namespace
