/*
 * Tests the static random generator by seeding it and examining what it returns. Since the
 * generator's state is shared, each test calls InitState first, which makes its draws repeatable
 * and independent of test order. Range tests check hard limits on each draw, while distribution
 * tests count hits over kDraws samples and allow a tolerance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/app/Random.h"

namespace {

using Engine::Random;

constexpr int kDraws = 20000;

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    Random::InitState(1234);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(Random::NextUInt());
    }
    Random::InitState(1234);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Random::NextUInt(), first[static_cast<std::size_t>(i)]);
    }
    Random::InitState(1235);
    EXPECT_NE(Random::NextUInt(), first[0]);
}

TEST(RandomTest, ASeedOfZeroStillProducesNumbers) {
    Random::InitState(0);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 16; ++i) {
        seen.insert(Random::NextUInt());
    }
    // A generator stuck at a zero state would repeat one number and leave a set of size 1. Asking
    // for more than 10 distinct values out of 16 rules that out while tolerating a few repeats.
    EXPECT_GT(seen.size(), 10u);
}

// One call of Range(low, high) with the inclusive limits of its result. The high argument itself
// is excluded, so -5 to 5 gives -5 to 4, but equal arguments give that value.
struct IntCase {
    std::int32_t low;
    std::int32_t high;
    std::int32_t min;  // smallest possible result
    std::int32_t max;  // largest possible result
};

class IntRangeTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntRangeTest, StaysInsideAndReachesBothEnds) {
    Random::InitState(7);
    const IntCase c = GetParam();
    std::int32_t lowest = INT32_MAX;
    std::int32_t highest = INT32_MIN;
    for (int i = 0; i < kDraws; ++i) {
        std::int32_t v = Random::Range(c.low, c.high);
        ASSERT_GE(v, c.min);
        ASSERT_LE(v, c.max);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // Both ends can be expected to turn up only in a narrow range, so the full 32-bit case checks
    // the limits alone. The widening matters there: max - min is 4294967294, which overflows a
    // 32-bit int.
    if (static_cast<std::int64_t>(c.max) - c.min < 100) {
        EXPECT_EQ(lowest, c.min);
        EXPECT_EQ(highest, c.max);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, IntRangeTest,
    ::testing::Values(IntCase{3, 3, 3, 3}, IntCase{0, 1, 0, 0}, IntCase{-5, 5, -5, 4},
                      IntCase{10, 5, 6, 10},  // reversed: (high, low]
                      IntCase{INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX - 1}));

TEST(RandomTest, FloatRangeIncludesBothEndsAndNothingOutside) {
    Random::InitState(11);
    for (int i = 0; i < kDraws; ++i) {
        float v = Random::Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
        // Reversed float arguments cover the same interval as ordered ones, with both ends
        // allowed.
        float r = Random::Range(5.0f, -5.0f);
        ASSERT_GE(r, -5.0f);
        ASSERT_LE(r, 5.0f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, ValueSpreadsOverZeroToOne) {
    Random::InitState(3);
    int low = 0;
    int high = 0;
    for (int i = 0; i < kDraws; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low += v < 0.1f;
        high += v > 0.9f;
    }
    // Expects 2000 hits within 400. The standard deviation is about 42, so an even spread passes
    // with a wide margin.
    EXPECT_NEAR(low, kDraws / 10, kDraws / 50);
    EXPECT_NEAR(high, kDraws / 10, kDraws / 50);
}

TEST(RandomTest, PointsFallInsideTheUnitCircleAndSphere) {
    Random::InitState(5);
    int outerCircle = 0;
    for (int i = 0; i < kDraws; ++i) {
        Engine::Vector2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.SqrMagnitude(), 1.0f);
        // Compares squared lengths, so 0.25 stands for radius 0.5. Picking the radius evenly would
        // put only half of the points out here, not three quarters.
        outerCircle += p.SqrMagnitude() > 0.25f;
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
    }
    // Uniform over the disc: three quarters of the points lie beyond radius 0.5.
    EXPECT_NEAR(outerCircle, kDraws * 3 / 4, kDraws / 50);
}

}  // namespace
