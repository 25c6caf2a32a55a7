#pragma once

#include <vector>

#include "tween/TweenCore.h"

namespace Tween {

// A timeline of tweens and callbacks, played as one tween. Items are kept
// sorted by start time (insertion order among equal starts), so a forward
// move visits them in time order and a backward one in reverse.
class SequenceCore final : public TweenCore {
  public:
    struct Item {
        double start = 0;
        TweenCore* tween = nullptr;  // null for a callback
        Action callback;
        bool fired = false;
    };

    SequenceCore() : TweenCore(Kind::Sequence) { ease = Ease::Linear; }

    std::vector<Item>& Items() { return items_; }
    const std::vector<Item>& Items() const { return items_; }

    // Adds a tween (made a child) or a callback at `start`, stretching the
    // duration to cover it.
    void AddTween(double start, TweenCore* tween);
    void AddCallback(double start, Action callback);
    // Moves every item later by `seconds` (room at the front).
    void ShiftItems(double seconds);
    // Start of the last tween added by Append, Join, Insert or Prepend.
    double lastTweenStart = 0;

    void ResetForReuse() override;

  protected:
    void ApplyLoop(int loop, double fraction, bool fire) override;

  private:
    void InsertSorted(Item item);
    // Moves the inner play head to `at`, moving the children and firing the
    // callbacks on the way.
    void SetInner(double at, bool fire);
    void SetInnerForward(double at, bool fire);
    void SetInnerBackward(double at);

    std::vector<Item> items_;
    double inner_ = 0;
    int innerLoop_ = 0;
};

}  // namespace Tween
