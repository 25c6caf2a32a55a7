#include "presentation/media/TweenHelper.h"

#include "tween/Ease.h"
#include "tween/Tween.h"
#include "tween/TweenManager.h"

namespace QuorelCore {

void TweenHelper::Init() {
    Tween::Init(TweenersCapacity, SequencesCapacity);
    // Asked again directly: pools never shrink, so this only guards a library whose
    // start-up would size differently.
    Tween::TweenManager::Instance().SetCapacity(TweenersCapacity, SequencesCapacity);
    isInit = true;
}

void TweenHelper::KillAll(bool complete) {
    Tween::KillAll(complete);
}

Engine::Vector3 TweenHelper::Move(float time, float startTime, float duration, Engine::Vector3 from,
                                  Engine::Vector3 to) {
    float t = duration > 0 ? (time - startTime) / duration : 1.0f;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const float f = Tween::Evaluate(Tween::Ease::Linear, t);
    return from + (to - from) * f;
}

Tween::Sequence TweenHelper::CreateSequence() {
    return Tween::CreateSequence();
}

Tween::Sequence& TweenHelper::Append(Tween::Sequence& sequence, const Tween::AnyTween& tween) {
    return sequence.Append(tween);
}

Tween::Sequence& TweenHelper::Play(Tween::Sequence& sequence) {
    return sequence.Play();
}

}  // namespace QuorelCore
