/*
 * Tests number and vector helpers in three groups: random choice, rounding with comparison, and
 * plane or space geometry. The random tests run on a fixture that reseeds the engine's shared
 * generator, then repeat a draw many times and compare the set or count of results. The other
 * groups draw nothing and check single values, many of them at ties, zeros and range ends.
 */
#include "util/scene/MathUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Random.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using QuorelCore::MathUtil;

// Enough draws that missing one of three or four equally likely values is practically impossible.
constexpr int kDraws = 2000;

class MathUtilTest : public ::testing::Test {
  protected:
    // The generator is shared state, so reseeding before each test makes the draws repeatable and
    // independent of which tests ran earlier.
    void SetUp() override { Engine::Random::InitState(20240105); }
};

void ExpectVectorNear(Vector3 expected, Vector3 actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// --- random choices

TEST_F(MathUtilTest, WholeRangesExcludeOrIncludeTheEnd) {
    std::set<int32_t> exclusive;
    std::set<int32_t> inclusive;
    for (int i = 0; i < kDraws; ++i) {
        exclusive.insert(MathUtil::RandomRange(3, 6));
        inclusive.insert(MathUtil::RandomRangeIncludeEnd(3, 6));
    }
    EXPECT_EQ((std::set<int32_t>{3, 4, 5}), exclusive);
    EXPECT_EQ((std::set<int32_t>{3, 4, 5, 6}), inclusive);
}

TEST_F(MathUtilTest, EqualWholeBoundsGiveThatNumber) {
    for (int i = 0; i < 100; ++i) {
        // With equal bounds the range without its end would be empty, yet the bound itself comes
        // back and nothing throws.
        EXPECT_EQ(3, MathUtil::RandomRange(3, 3));
        EXPECT_EQ(3, MathUtil::RandomRangeIncludeEnd(3, 3));
    }
}

TEST_F(MathUtilTest, IncludeEndReachesTheLargestWholeNumber) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        // The end cannot simply be raised by one here, because kMax + 1 does not fit int32_t. Both
        // numbers must still turn up.
        int32_t v = MathUtil::RandomRangeIncludeEnd(kMax - 1, kMax);
        ASSERT_GE(v, kMax - 1);
        seen.insert(v);
    }
    EXPECT_EQ(2u, seen.size());
}

TEST_F(MathUtilTest, FloatIncludeEndRaisesTheBoundByATenth) {
    float highest = 0;
    for (int i = 0; i < kDraws; ++i) {
        float plain = MathUtil::RandomRange(1.0f, 2.0f);
        ASSERT_GE(plain, 1.0f);
        ASSERT_LE(plain, 2.0f);
        float raised = MathUtil::RandomRangeIncludeEnd(1.0f, 2.0f);
        ASSERT_GE(raised, 1.0f);
        // Including the end means something else for floats: the range 1.0 to 2.0 becomes 1.0 to
        // 2.1. About one draw in eleven then lies above 2.0, which the check after the loop relies
        // on.
        ASSERT_LE(raised, 2.1f);
        highest = std::max(highest, raised);
    }
    EXPECT_GT(highest, 2.0f);
}

TEST_F(MathUtilTest, RangeArraysUseTwoElementsElseTheFirstElseZero) {
    // Exactly two elements count as a range, here 10 to 12, with or without the 12.
    const std::vector<int32_t> pair{10, 12};
    const std::vector<int32_t> three{7, 100, 200};
    const std::vector<float> floats{5.0f};
    std::set<int32_t> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(MathUtil::RandomRangeIncludeEnd(&pair));
        int32_t v = MathUtil::RandomRange(&pair);
        ASSERT_TRUE(v == 10 || v == 11) << v;
    }
    EXPECT_EQ((std::set<int32_t>{10, 11, 12}), seen);
    // Three elements are no range, so the first one is returned, as it is for a single element.
    EXPECT_EQ(7, MathUtil::RandomRange(&three));
    EXPECT_EQ(7, MathUtil::RandomRangeIncludeEnd(&three));
    EXPECT_EQ(5.0f, MathUtil::RandomRange(&floats));
    // The cast selects the element type; a bare nullptr would not say which version is meant. A
    // null pointer gives zero.
    EXPECT_EQ(0, MathUtil::RandomRange(static_cast<const std::vector<int32_t>*>(nullptr)));
    EXPECT_EQ(0.0f, MathUtil::RandomRange(static_cast<const std::vector<float>*>(nullptr)));
    const std::vector<int32_t> empty;
    // Unlike null, an empty array throws, since there is no first element to fall back on.
    EXPECT_THROW(MathUtil::RandomRange(&empty), QuorelCore::IndexOutOfRangeException);
}

TEST_F(MathUtilTest, RandomIndexEdgesAndSpread) {
    // With no elements there is no index, and -1 says so; callers must test for it before
    // indexing.
    EXPECT_EQ(-1, MathUtil::RandomIndex(0));
    EXPECT_EQ(0, MathUtil::RandomIndex(1));
    std::set<int32_t> seen;
    for (int i = 0; i < 500; ++i) {
        seen.insert(MathUtil::RandomIndex(4));
    }
    EXPECT_EQ((std::set<int32_t>{0, 1, 2, 3}), seen);
}

TEST_F(MathUtilTest, RandomElementsComeFromTheCollectionAndEmptyOnesThrow) {
    const std::vector<std::string> one{"only"};
    const std::vector<int32_t> many{4, 8, 15};
    EXPECT_EQ("only", MathUtil::RandomArray(one));
    EXPECT_EQ("only", MathUtil::RandomList(one));
    std::set<int32_t> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(MathUtil::RandomArray(many));
        seen.insert(MathUtil::RandomList(many));
    }
    EXPECT_EQ((std::set<int32_t>{4, 8, 15}), seen);

    const std::vector<float> none;
    // The same empty vector raises a different exception type from each function, and the index
    // version returns -1 instead of throwing.
    EXPECT_THROW(MathUtil::RandomArray(none), QuorelCore::IndexOutOfRangeException);
    EXPECT_THROW(MathUtil::RandomList(none), QuorelCore::ArgumentOutOfRangeException);
    EXPECT_EQ(-1, MathUtil::RandomListIndex(none));
}

enum class Suit { Hearts, Spades, Clubs };
// The parameter carries no data; its type lets a call find this list for the enum. A value missing
// from the list could not be drawn.
constexpr std::array<Suit, 3> EnumValues(Suit) {
    return {Suit::Hearts, Suit::Spades, Suit::Clubs};
}

TEST_F(MathUtilTest, RandomEnumDrawsEveryDeclaredValue) {
    std::set<Suit> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(MathUtil::RandomEnum<Suit>());
    }
    EXPECT_EQ(3u, seen.size());
}

TEST_F(MathUtilTest, PercentsCompareWithTheDraw) {
    int zeroHits = 0;
    // The comparison includes equality: 99 always hits and -1 never does, so a whole percent p
    // hits in p + 1 of 100 draws.
    for (int i = 0; i < 20000; ++i) {
        ASSERT_TRUE(MathUtil::RandomPercent(1.0f));
        ASSERT_TRUE(MathUtil::RandomPercent(99));
        ASSERT_FALSE(MathUtil::RandomPercent(-1));
        zeroHits += MathUtil::RandomPercent(0) ? 1 : 0;
    }
    // 0 is true when the draw is 0: about one time in a hundred.
    EXPECT_GT(zeroHits, 120);
    // 20,000 draws at one in a hundred give about 200 hits with a standard deviation near 14, so
    // both limits are more than five deviations away.
    EXPECT_LT(zeroHits, 290);
}

TEST_F(MathUtilTest, RandomVectorsLieInsideTheUnitShapes) {
    for (int i = 0; i < 500; ++i) {
        // The squared length is compared with 1, which is its own square, so no root is needed.
        ASSERT_LE(MathUtil::RandomVector2().SqrMagnitude(), 1.0f);
        ASSERT_LE(MathUtil::RandomVector3().SqrMagnitude(), 1.0f);
    }
}

TEST_F(MathUtilTest, WeightsChooseByRunningTotal) {
    // Without any positive weight nothing can be chosen, and the answer is -1, as for an empty
    // list.
    EXPECT_EQ(-1, MathUtil::RandomWeight(std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(-1, MathUtil::RandomWeight(std::vector<int32_t>{}));
    for (int i = 0; i < 200; ++i) {
        // Entries of weight 0 must never come up, not even when the draw falls on the lower edge
        // of the range.
        ASSERT_EQ(1, MathUtil::RandomWeight(std::vector<int32_t>{0, 5, 0}));
        ASSERT_EQ(2, MathUtil::RandomWeight(std::vector<float>{0, 0, 2.5f}));
    }
    std::array<int, 2> counts{};
    for (int i = 0; i < 4000; ++i) {
        // The cast is sound because the total weight is positive; a result of -1 would turn into a
        // huge index.
        ++counts[static_cast<size_t>(MathUtil::RandomWeight(std::vector<int32_t>{1, 3}))];
    }
    // Weights 1 and 3 split 4000 draws into about 1000 and 3000. The standard deviation is near
    // 27, so 150 leaves ample room.
    EXPECT_NEAR(1000, counts[0], 150);
    EXPECT_NEAR(3000, counts[1], 150);
}

TEST_F(MathUtilTest, WholeWeightsPastTheIntRangeThrow) {
    // The sum is one more than an int32_t can hold, and it must throw, not wrap to a negative
    // total.
    const std::vector<int32_t> weights{std::numeric_limits<int32_t>::max(), 1};
    EXPECT_THROW(MathUtil::RandomWeight(weights), QuorelCore::OverflowException);
}

TEST_F(MathUtilTest, KeyedWeightsGiveTheKeyOrTheDefault) {
    const std::vector<std::pair<std::string, int32_t>> keyed{{"a", 0}, {"b", 4}};
    const std::vector<std::pair<int32_t, float>> zero{{7, 0.0f}};
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ("b", MathUtil::RandomWeight(keyed));
    }
    // When no key can be chosen the result is the key type's default, 0 here, which a caller
    // cannot tell from a real key 0.
    EXPECT_EQ(0, MathUtil::RandomWeight(zero));
}

TEST_F(MathUtilTest, FisherYatesIsAPermutationWithEveryOrderAboutEquallyLikely) {
    std::map<std::vector<int32_t>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int32_t> v{1, 2, 3};
        MathUtil::EqualProbabilityRandomList(v);
        ++orders[v];
    }
    ASSERT_EQ(6u, orders.size());
    for (const auto& [order, count] : orders) {
        // Three elements have 3 * 2 * 1 = 6 orders, so 6000 runs give each about 1000. The
        // standard deviation is near 29, which puts 130 at over four deviations.
        EXPECT_NEAR(1000, count, 130);
    }
    std::vector<float> floats{1.5f, 2.5f, 3.5f, 4.5f};
    MathUtil::EqualProbabilityRandomArray(floats);
    // Sorting undoes the shuffle, so the comparison shows that nothing was lost or doubled.
    std::sort(floats.begin(), floats.end());
    EXPECT_EQ((std::vector<float>{1.5f, 2.5f, 3.5f, 4.5f}), floats);
}

TEST_F(MathUtilTest, SwapShuffleIsBiasedAsDescribed) {
    // Swapping each slot with any slot gives 27 equally likely paths over 6
    // orders, so some orders come up 5/27 of the time and others 4/27.
    std::map<std::vector<int32_t>, int> orders;
    constexpr int kRuns = 27000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int32_t> v{1, 2, 3};
        std::vector<int32_t>& same = MathUtil::RandomSortArray(v);
        // The shuffle works in place and returns the same vector, not a copy.
        ASSERT_EQ(&v, &same);
        ++orders[v];
    }
    ASSERT_EQ(6u, orders.size());
    // 27000 * 4/27 = 4000 and 27000 * 5/27 = 5000. An even shuffle would give 4500 for both, which
    // lies outside either tolerance, so replacing the algorithm with a fair one fails here.
    EXPECT_NEAR(4000, orders[(std::vector<int32_t>{1, 2, 3})], 250);
    EXPECT_NEAR(5000, orders[(std::vector<int32_t>{1, 3, 2})], 250);
}

TEST_F(MathUtilTest, RandomSortListLeavesTheGivenListAlone) {
    const std::vector<int32_t> given{1, 2, 3, 4, 5, 6, 7, 8};
    // The list version shuffles a copy, in contrast to RandomSortArray, which changes its
    // argument.
    std::vector<int32_t> sorted = MathUtil::RandomSortList(given);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}), given);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(given, sorted);
}

// --- rounding and comparison

TEST(MathUtilRoundingTest, RoundChinaRoundsHalfUp) {
    // Ties go towards positive infinity, as in floor(value + 0.5): -1.5 gives -1 and 2.5 gives 3.
    // The second argument counts decimals, and a negative one rounds before the point: 123 at -1
    // is 12.3 tens, so 12 tens or 120.
    EXPECT_FLOAT_EQ(2.35f, MathUtil::RoundChina(2.345f, 2));
    EXPECT_FLOAT_EQ(-1.0f, MathUtil::RoundChina(-1.5f, 0));
    EXPECT_FLOAT_EQ(3.0f, MathUtil::RoundChina(2.5f, 0));
    EXPECT_FLOAT_EQ(120.0f, MathUtil::RoundChina(123.0f, -1));
    EXPECT_EQ(-1, MathUtil::RoundChinaToInt(-1.5f));
    EXPECT_EQ(3, MathUtil::RoundChinaToInt(2.5f));
}

TEST(MathUtilRoundingTest, WholeNumberConversions) {
    struct Case {
        float value;
        int32_t round, ceil, floor;
    };
    // Here ties go to the even neighbour, 2.5 to 2 and 3.5 to 4, unlike RoundChina. The value just
    // under one half catches rounding by adding 0.5, since that float sum reaches 1. Values beyond
    // int32_t stop at its limits, where a plain cast would be undefined.
    const Case cases[] = {
        {2.5f, 2, 3, 2},
        {3.5f, 4, 4, 3},
        {-2.5f, -2, -2, -3},
        {0.49999997f, 0, 1, 0},
        {-0.6f, -1, 0, -1},
        {7.0f, 7, 7, 7},
        {1e10f, INT32_MAX, INT32_MAX, INT32_MAX},
        {-1e10f, INT32_MIN, INT32_MIN, INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.round, MathUtil::RoundToInt(c.value)) << c.value;
        EXPECT_EQ(c.ceil, MathUtil::CeilToInt(c.value)) << c.value;
        EXPECT_EQ(c.floor, MathUtil::FloorToInt(c.value)) << c.value;
    }
    EXPECT_EQ(0, MathUtil::RoundToInt(std::numeric_limits<float>::quiet_NaN()));
}

TEST(MathUtilRoundingTest, ClampAndComparisons) {
    EXPECT_EQ(3, MathUtil::ClampMinMax(5, 0, 3));
    EXPECT_EQ(0, MathUtil::ClampMinMax(-2, 0, 3));
    EXPECT_EQ(2, MathUtil::ClampMinMax(2, 0, 3));
    EXPECT_FLOAT_EQ(0.5f, MathUtil::ClampMinMax(0.5f, 0.0f, 1.0f));

    // The tolerance is 0.001 here and 0.05 for the raw version below.
    EXPECT_TRUE(MathUtil::IsEqualFloat(1.0f, 1.0009f));
    EXPECT_FALSE(MathUtil::IsEqualFloat(1.0f, 1.0011f));
    EXPECT_TRUE(MathUtil::IsEqualFloatRaw(1.0f, 1.049f));
    EXPECT_FALSE(MathUtil::IsEqualFloatRaw(1.0f, 1.051f));
    // This tolerance grows with the operands: a gap of 0.5 is accepted at a million, while 0.001
    // is too much at 1.
    EXPECT_TRUE(MathUtil::Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(MathUtil::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(MathUtil::Approximately(0.0f, 0.0f));
}

TEST(MathUtilRoundingTest, OneDecimalTextAndParity) {
    EXPECT_EQ("1.5", MathUtil::FloatToF1String(1.45f));
    // -0.25 is exact in binary and so a true tie; it goes away from zero, where printf-style
    // rounding to even would give -0.2.
    EXPECT_EQ("-0.3", MathUtil::FloatToF1String(-0.25f));
    EXPECT_EQ("12.0", MathUtil::FloatToF1String(12.0f));
    // In C++ -3 % 2 is -1, so a test for a remainder of 1 would miss negative odd numbers.
    EXPECT_TRUE(MathUtil::IsOddNumber(-3));
    EXPECT_FALSE(MathUtil::IsEvenNumber(-3));
    EXPECT_TRUE(MathUtil::IsEvenNumber(0));
    EXPECT_TRUE(MathUtil::IsOddNumber(INT32_MIN + 1));
}

// --- geometry

TEST(MathUtilGeometryTest, ConstantsAndAngles) {
    EXPECT_EQ(Vector3(0, 0, 1), MathUtil::AxisZ);
    // Compared exactly: the constant is a float just below one half, not 0.5.
    EXPECT_EQ(0.49999997f, MathUtil::COS_60);
    EXPECT_FLOAT_EQ(MathUtil::PI / 2, MathUtil::AngleToRadian(90));
    EXPECT_FLOAT_EQ(180.0f, MathUtil::RadianToAngle(MathUtil::PI));
}

TEST(MathUtilGeometryTest, BezierPassesItsEndsAndBendsTowardTheCentre) {
    const Vector3 from{0, 0, 0}, to{2, 0, 0}, center{1, 2, 0};
    ExpectVectorNear(from, MathUtil::BezierCurve(from, to, center, 0));
    ExpectVectorNear(to, MathUtil::BezierCurve(from, to, center, 1));
    // At t = 0.5 the weights are 1/4, 1/2 and 1/4: x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2 =
    // 1. The curve goes halfway towards the centre point and does not touch it.
    ExpectVectorNear({1, 1, 0}, MathUtil::BezierCurve(from, to, center, 0.5f));
}

TEST(MathUtilGeometryTest, Distances) {
    EXPECT_FLOAT_EQ(5.0f, MathUtil::Distance(Vector2(0, 0), Vector2(3, 4)));
    // The power version leaves out the root: 9 + 16 = 25.
    EXPECT_FLOAT_EQ(25.0f, MathUtil::DistancePow(Vector2(0, 0), Vector2(3, 4)));
    EXPECT_FLOAT_EQ(14.0f, MathUtil::DistancePow(Vector3(1, 2, 3), Vector3(0, 0, 0)));
}

TEST(MathUtilGeometryTest, GetAngleDoesNotResolveTheQuadrant) {
    EXPECT_NEAR(45.0f, MathUtil::GetAngle(Vector2(0, 0), Vector2(1, 1)), 1e-4f);
    // The angle comes from the slope alone, and -1 / -1 equals 1 / 1, so opposite directions read
    // the same. The next case also shows that z is ignored.
    EXPECT_NEAR(45.0f, MathUtil::GetAngle(Vector2(0, 0), Vector2(-1, -1)), 1e-4f);
    EXPECT_NEAR(-45.0f, MathUtil::GetAngle(Vector3(0, 0, 9), Vector3(-1, 1, 0)), 1e-4f);
    EXPECT_NEAR(90.0f, MathUtil::GetAngle(Vector2(0, 0), Vector2(0, 3)), 1e-4f);
}

TEST(MathUtilGeometryTest, GetAngleByDotSignsByXAndMeasuresLengthsInXY) {
    // Swapping the arguments flips the sign: positive when the first vector has the larger x,
    // negative when it has the smaller.
    EXPECT_NEAR(90.0f, MathUtil::GetAngleByDot({1, 0, 0}, {0, 1, 0}), 1e-3f);
    EXPECT_NEAR(-90.0f, MathUtil::GetAngleByDot({0, 1, 0}, {1, 0, 0}), 1e-3f);
    // The z parts count in the dot product (1 - 1 = 0) but not in the x-y
    // lengths (1 and 1), so two vectors that agree in x-y read as 90 degrees.
    EXPECT_NEAR(90.0f, MathUtil::GetAngleByDot({1, 0, 1}, {1, 0, -1}), 1e-3f);
}

TEST(MathUtilGeometryTest, ApproximateDirSnapsToXOrZ) {
    // Equal x and z settle on Z. The y part never counts, so 5 does not win in the next case.
    EXPECT_EQ(MathUtil::AxisZ, MathUtil::ApproximateDir({1, 0, 1}));
    EXPECT_EQ(MathUtil::AxisX, MathUtil::ApproximateDir({2, 5, 1}));
    EXPECT_EQ(-MathUtil::AxisX, MathUtil::ApproximateDir({-2, 0, 1}));
    EXPECT_EQ(-MathUtil::AxisZ, MathUtil::ApproximateDir({0, 0, -1}));
    // The zero vector has no direction and still gives -Z, because +Z needs a positive z.
    EXPECT_EQ(-MathUtil::AxisZ, MathUtil::ApproximateDir({0, 0, 0}));
}

TEST(MathUtilGeometryTest, NormalizeReturnsTheLengthAndKeepsZero) {
    Vector3 v{3, 0, 4};
    // Changes the vector in place and returns the length it had before.
    EXPECT_FLOAT_EQ(5.0f, MathUtil::Normalize(v));
    ExpectVectorNear({0.6f, 0, 0.8f}, v);
    Vector2 zero;
    // A zero vector stays as it is, which avoids a division by its length.
    EXPECT_EQ(0.0f, MathUtil::Normalize(zero));
    EXPECT_EQ(Vector2(), zero);
}

TEST(MathUtilGeometryTest, MovingTowardsADestinationStopsOnIt) {
    const Vector3 dest{10, 0, 0}, cur{0, 0, 0};
    // One step is speed times time, 4 * 0.5 = 2. A step of 100 would overshoot the 10 units left,
    // so it ends on the destination.
    ExpectVectorNear({2, 0, 0}, MathUtil::TryToMoveToPosWithSpeed(dest, cur, 4, 0.5f));
    ExpectVectorNear(dest, MathUtil::TryToMoveToPosWithSpeed(dest, cur, 10, 1));
    ExpectVectorNear(dest, MathUtil::TryToMoveToPosWithSpeed(dest, cur, 100, 1));
    // The current position is the origin, so an offset and a position have the same numbers here;
    // 30 is cut to the remaining 10.
    ExpectVectorNear({3, 0, 0}, MathUtil::OffsetToMoveToPosWithSpeed(dest, cur, 3, 1));
    ExpectVectorNear({10, 0, 0}, MathUtil::OffsetToMoveToPosWithSpeed(dest, cur, 30, 1));
}

TEST(MathUtilGeometryTest, PointsBetween) {
    const Vector3 start{1, 1, 0}, end{1, 5, 0};
    // A quarter of the 4 units moves y from 1 to 2, while the next call takes an absolute distance
    // and reaches 1 + 3 = 4.
    ExpectVectorNear({1, 2, 0}, MathUtil::GetBetweenPercentPoint(start, end, 0.25f));
    ExpectVectorNear({1, 4, 0}, MathUtil::GetBetweenDistancePoint(start, end, 3));
    // Equal points give no direction to walk along, so the start comes back.
    ExpectVectorNear(start, MathUtil::GetBetweenDistancePoint(start, start, 3));
}

TEST(MathUtilGeometryTest, RotationAboutACentre) {
    // Positive angles turn counter-clockwise about z, and the point's own z of 5 is not kept.
    ExpectVectorNear({0, 1, 0}, MathUtil::GetRotatePosition(Vector3{0, 0, 0}, {1, 0, 5}, 90));
    // The offset from the centre is (1, 0); half a turn makes it (-1, 0), and adding the centre
    // back gives (0, 1).
    const Vector2 r = MathUtil::GetRotatePosition(Vector2{1, 1}, Vector2{2, 1}, 180);
    EXPECT_NEAR(0.0f, r.x, 1e-5f);
    EXPECT_NEAR(1.0f, r.y, 1e-5f);
}

TEST(MathUtilGeometryTest, TimesAndZeroSpeed) {
    EXPECT_FLOAT_EQ(2.5f, MathUtil::GetTime(Vector3{0, 0, 0}, Vector3{0, 5, 0}, 2));
    // Start, end and speed: (4 - 1) / 2 = 1.5. The two-argument form takes the distance directly.
    EXPECT_FLOAT_EQ(1.5f, MathUtil::GetTime(1.0f, 4.0f, 2.0f));
    EXPECT_FLOAT_EQ(4.0f, MathUtil::GetTime(8.0f, 2.0f));
    // Zero speed is not refused: float division gives infinity, or NaN when the distance is zero
    // too, so callers must be ready for both.
    EXPECT_TRUE(std::isinf(MathUtil::GetTime(8.0f, 0.0f)));
    EXPECT_TRUE(std::isnan(MathUtil::GetTime(0.0f, 0.0f)));
}

}  // namespace
