#pragma once

namespace Tween {

// The easing curves the game's animations ask for. Each maps the linear
// progress t in [0, 1] to the eased progress; back curves overshoot by
// `overshoot` (1.70158 is the customary amount).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress at t (clamped to [0, 1]); 0 maps to 0 and 1 to 1 for every curve.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace Tween
