#pragma once

#include "tween/AnyTween.h"

namespace Tween {

class TweenerCore;

// A handle to a tween of one value (see Tween.h and Shortcuts.h to make one).
class Tweener : public TweenOptions<Tweener> {
  public:
    Tweener() = default;
    explicit Tweener(TweenerCore* core);

    // The end is an offset from the start value.
    Tweener& SetRelative(bool relative = true);
    // Plays from the given value to the present one instead; the target takes
    // the given value at once. With `relative`, the given value is an offset
    // from the present one.
    Tweener& From(bool relative = false);
    // The duration given is a speed (units, or degrees, per second); the
    // tween's length follows from the distance when it starts. Not for tweens
    // inside a sequence, whose place on the timeline must be known first.
    Tweener& SetSpeedBased(bool speedBased = true);

  private:
    TweenerCore* Tweening() const;
};

}  // namespace Tween
