#pragma once

#include "engine/render/MathTypes.h"
#include "tween/Sequence.h"

namespace QuorelCore {

// The start-up of the tween library and a few thin wrappers over it. Main thread only.
class TweenHelper {
  public:
    static constexpr int TweenersCapacity = 1024;
    static constexpr int SequencesCapacity = 1024;

    // Sizes the library for 1024 tweens and 1024 sequences, so that play never grows it.
    static void Init();
    static bool IsInit() { return isInit; }
    // Stops every running tween, running its completion only when `complete` is set.
    static void KillAll(bool complete);

    // `from` to `to` at the linear fraction (time - startTime) / duration, held within 0..1.
    static Engine::Vector3 Move(float time, float startTime, float duration, Engine::Vector3 from,
                                Engine::Vector3 to);

    static Tween::Sequence CreateSequence();
    static Tween::Sequence& Append(Tween::Sequence& sequence, const Tween::AnyTween& tween);
    static Tween::Sequence& Play(Tween::Sequence& sequence);

  private:
    static inline bool isInit = false;
};

}  // namespace QuorelCore
