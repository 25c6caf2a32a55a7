/*
 * Maps linear progress to eased progress for one chosen curve, keeping no state between calls.
 * Evaluate clamps t, so the helpers can assume [0, 1]. Power and back curves start from their In
 * shape and get Out as 1 - f(1 - t); bounce starts from its Out shape instead.
 */
#include "tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tween {

namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

// Plays the curve at half size, then its mirror image: with a square, t = 0.25 gives 0.125 and t =
// 0.75 gives 0.875.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

// Four parabolas that meet at height 1, which works because d * d equals n. The second starts at 1
// when t = 1 / d, dips to 0.75 and is back at 1 when t = 2 / d.
float Bounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Negative while t < s / (s + 1), about 0.63 for s = 1.70158; still exactly 1 at t = 1.
float BackIn(float t, float s) {
    return t * t * ((s + 1) * t - s);
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
        case Ease::InQuad:
            return Power(t, 2);
        case Ease::OutQuad:
            return 1 - Power(1 - t, 2);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return Power(x, 2); });
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return 1 - Power(1 - t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return 1 - Power(1 - t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InBack:
            return BackIn(t, overshoot);
        case Ease::OutBack:
            return 1 - BackIn(1 - t, overshoot);
        // Written out because a lambda capturing s cannot convert to the plain function pointer
        // InOut takes.
        case Ease::InOutBack: {
            const float s = overshoot * 1.525f;
            return t < 0.5f ? BackIn(t * 2, s) / 2 : 1 - BackIn((1 - t) * 2, s) / 2;
        }
        case Ease::InBounce:
            return 1 - Bounce(1 - t);
        case Ease::OutBounce:
            return Bounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - Bounce(1 - t * 2)) / 2 : (1 + Bounce(t * 2 - 1)) / 2;
    }
    return t;
}

}  // namespace Tween
