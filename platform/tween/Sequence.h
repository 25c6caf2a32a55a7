#pragma once

#include "tween/AnyTween.h"

namespace Tween {

class SequenceCore;

// A handle to a timeline of tweens, intervals and callbacks that plays as
// one tween (made by Tween::CreateSequence). Build it before it starts: an
// item added once it has started is refused with a warning, and so is a
// tween that is stale, has started, or already belongs to a sequence. A
// child's delay moves its place on the timeline; a child's infinite loops
// are played once. Callbacks fire while the timeline plays forwards (each
// loop), not on the way back of a yoyo loop.
class Sequence : public TweenOptions<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(SequenceCore* core);

    // At the end of the timeline.
    Sequence& Append(const AnyTween& tween);
    // At the start of the last tween added.
    Sequence& Join(const AnyTween& tween);
    // At `time` from the start.
    Sequence& Insert(float time, const AnyTween& tween);
    // At the start, everything else moved later by its length.
    Sequence& Prepend(const AnyTween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Action callback);
    Sequence& InsertCallback(float time, Action callback);

  private:
    // The sequence core when items may still be added, else null (warned).
    SequenceCore* Building() const;
    // The tween's core when it may join this sequence, else null (warned).
    TweenCore* Joinable(const AnyTween& tween, SequenceCore& sequence) const;
    Sequence& Add(double start, const AnyTween& tween, bool prepend);
};

}  // namespace Tween
