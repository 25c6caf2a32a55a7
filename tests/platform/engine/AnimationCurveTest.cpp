/*
 * Checks curve evaluation against a table of hand-worked samples, and the rules for adding and
 * removing keys. Each table row holds its own curve, a time and the value expected there, so a new
 * case needs only a new row.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/AnimationCurve.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::WrapMode;

struct Sample {
    const char* what;
    AnimationCurve curve;
    float time;
    float value;
};

// The curve is taken by value, so one base curve can be wrapped in several ways without the rows
// affecting each other.
AnimationCurve Wrapped(AnimationCurve curve, WrapMode pre, WrapMode post) {
    curve.preWrapMode = pre;
    curve.postWrapMode = post;
    return curve;
}

TEST(AnimationCurveTest, EvaluatesKeysHelpersAndWrapModes) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve unit = AnimationCurve::Linear(0, 0, 1, 1);
    // Flat tangents between (0, 0) and (1, 1) give 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625, at 0.75 it is 0.84375. Looping keeps the fraction, so -0.25 reads as 0.75, while
    // ping-pong runs back, so 1.25 reads as 2 - 1.25 = 0.75. Infinite tangents hold the earlier
    // value right up to the next key's time.
    const Sample samples[] = {
        {"empty", AnimationCurve(), 3, 0},
        {"one key", AnimationCurve({Keyframe(1, 4)}), -7, 4},
        {"line start", line, 0, 0},
        {"line middle", line, 0.5f, 2.5f},
        {"line end", line, 2, 10},
        {"clamped before", line, -1, 0},
        {"clamped after", line, 5, 10},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"flat shake keys", AnimationCurve({Keyframe(0, 0), Keyframe(1, 1)}), 0.75f, 0.84375f},
        {"loop after", Wrapped(unit, WrapMode::Clamp, WrapMode::Loop), 2.25f, 0.25f},
        {"loop before", Wrapped(unit, WrapMode::Loop, WrapMode::Clamp), -0.25f, 0.75f},
        {"ping-pong back", Wrapped(unit, WrapMode::Clamp, WrapMode::PingPong), 1.25f, 0.75f},
        {"ping-pong forth", Wrapped(unit, WrapMode::Clamp, WrapMode::PingPong), 2.25f, 0.25f},
        {"step holds", AnimationCurve({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)}), 0.99f, 1},
        {"step lands", AnimationCurve({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)}), 1, 5},
        {"middle key", AnimationCurve({Keyframe(2, 0), Keyframe(0, 4), Keyframe(1, 8)}), 1, 8},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.what);
        EXPECT_NEAR(s.value, s.curve.Evaluate(s.time), 1e-5f);
    }
}

// AddKey returns the index the key lands on after sorting, or -1 when its time is taken, in which
// case the old key keeps its value.
TEST(AnimationCurveTest, KeysStaySortedAndOnePerTime) {
    AnimationCurve curve;
    EXPECT_EQ(0, curve.AddKey(Keyframe(1, 1)));
    EXPECT_EQ(0, curve.AddKey(Keyframe(0, 0)));
    EXPECT_EQ(2, curve.AddKey(Keyframe(3, 3)));
    EXPECT_EQ(-1, curve.AddKey(Keyframe(1, 9)));
    ASSERT_EQ(3, curve.Length());
    EXPECT_EQ(1.0f, curve.Keys()[1].value);
    curve.RemoveKey(1);
    // An index past the end is ignored, so the two remaining keys stay.
    curve.RemoveKey(7);
    ASSERT_EQ(2, curve.Length());
    EXPECT_EQ(3.0f, curve.Keys()[1].time);
}

}  // namespace
