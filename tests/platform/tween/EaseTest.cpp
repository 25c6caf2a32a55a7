/*
 * Checks the easing curves at their ends, at hand-computed points and along their whole length.
 * One array of curves feeds the tests for shared rules, such as starting at 0 and ending at 1, and
 * a table of cases feeds the test for exact values. The Back curves get a test of their own
 * because they are meant to leave the range 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tween/Ease.h"

namespace {

using Tween::Ease;
using Tween::Evaluate;

// Kept by hand: a curve missing here is skipped by the end-point and range tests without any
// failure.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,    Ease::InOutSine,   Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,
    Ease::InQuart,   Ease::OutQuart,  Ease::InOutQuart, Ease::InBack,      Ease::OutBack,
    Ease::InOutBack, Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6);
        // Outside [0, 1] the curve holds its ends.
        EXPECT_NEAR(Evaluate(ease, -0.5f), 0, 1e-6);
        EXPECT_NEAR(Evaluate(ease, 1.5f), 1, 1e-6);
    }
}

struct EaseCase {
    Ease ease;
    float t;
    float overshoot;
    float expected;
};

TEST(EaseTest, CurvesGiveTheirKnownValues) {
    // The expected Back values below are written with 1.70158 and 2.70158, so those rows hold only
    // while the default overshoot is 1.70158.
    const float s = Tween::kDefaultOvershoot;
    // In-out rows are half-size copies of the plain curves: InOutBounce at 0.25 is InBounce(0.5) /
    // 2 = 0.1171875, and at 0.75 it is 0.5 + OutBounce(0.5) / 2 = 0.8828125. With overshoot 1.2,
    // InBack at 0.5 gives 0.25 * (2.2 * 0.5 - 1.2) = -0.025. With overshoot 0 it is plain t^3.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, s, 0.3f},
        {Ease::InSine, 0.5f, s, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, s, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, s, (1 - std::sqrt(0.5f)) / 2},
        {Ease::InQuad, 0.5f, s, 0.25f},
        {Ease::OutQuad, 0.5f, s, 0.75f},
        {Ease::InOutQuad, 0.25f, s, 0.125f},
        {Ease::InOutQuad, 0.75f, s, 0.875f},
        {Ease::InCubic, 0.5f, s, 0.125f},
        {Ease::OutCubic, 0.5f, s, 0.875f},
        {Ease::InOutCubic, 0.25f, s, 0.0625f},
        {Ease::InQuart, 0.5f, s, 0.0625f},
        {Ease::OutQuart, 0.5f, s, 0.9375f},
        {Ease::InOutQuart, 0.75f, s, 0.96875f},
        // Back: t^2 ((s + 1) t - s), so it dips below 0 by the overshoot.
        {Ease::InBack, 0.5f, s, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutBack, 0.5f, s, 1 - 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::InBack, 0.5f, 1.2f, -0.025f},
        {Ease::InBack, 0.5f, 0.0f, 0.125f},
        {Ease::InOutBack, 0.5f, s, 0.5f},
        {Ease::OutBounce, 0.5f, s, 0.765625f},
        {Ease::InBounce, 0.5f, s, 0.234375f},
        {Ease::InOutBounce, 0.25f, s, 0.1171875f},
        {Ease::InOutBounce, 0.75f, s, 0.8828125f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Evaluate(c.ease, c.t, c.overshoot), c.expected, 1e-5);
    }
}

TEST(EaseTest, BackCurvesOvershootMoreWithALargerAmount) {
    // From t^2 ((s + 1) t - s): an amount of 1 gives 0.04 * (0.4 - 1) = -0.024, and 3 gives 0.04 *
    // (0.8 - 3) = -0.088. OutBack at 0.8 mirrors them as 1.024 and 1.088.
    float smallDip = Evaluate(Ease::InBack, 0.2f, 1.0f);
    float largeDip = Evaluate(Ease::InBack, 0.2f, 3.0f);
    EXPECT_LT(smallDip, 0);
    EXPECT_LT(largeDip, smallDip);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f, 3.0f), Evaluate(Ease::OutBack, 0.8f, 1.0f));
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f, 1.0f), 1);
}

TEST(EaseTest, CurvesWithoutOvershootRiseSteadilyInsideTheRange) {
    for (Ease ease : kAll) {
        if (ease == Ease::InBack || ease == Ease::OutBack || ease == Ease::InOutBack) {
            continue;
        }
        SCOPED_TRACE(static_cast<int>(ease));
        // Bounce curves fall back between hits, so they are held to the range but not to rising
        // steadily.
        const bool bounces =
            ease == Ease::InBounce || ease == Ease::OutBounce || ease == Ease::InOutBounce;
        float last = 0;
        for (int i = 1; i <= 100; ++i) {
            float v = Evaluate(ease, i / 100.0f);
            // The small slack here and below allows for float rounding.
            EXPECT_GE(v, -1e-6f);
            EXPECT_LE(v, 1 + 1e-6f);
            if (!bounces) {
                EXPECT_GE(v, last - 1e-6f);
            }
            last = v;
        }
    }
}

}  // namespace
