/*
 * Turns the public calls into requests to TweenManager, which owns the tweens, or to Scheduler for
 * delayed calls. The value tweens pack their end into the four slots of a Vec4 and share Make,
 * which takes an already live core from the pool and fills in its settings.
 */
#include "tween/Tween.h"

#include "tween/TweenManager.h"

namespace Tween {
namespace {

template <class T>
Tweener Make(std::function<T()> getter, std::function<void(T)> setter, Vec4 end, float duration,
             ValueKind kind, std::uint8_t mask = 0xF) {
    TweenerCore& core = TweenManager::Instance().NewTweener();
    core.property = Property::Accessor;
    core.valueKind = kind;
    core.mask = mask;
    core.accessor = Accessor<T>{std::move(getter), std::move(setter)};
    core.end = end;
    // A negative duration becomes 0, which TweenCore::MoveTo plays as an instant jump to the end.
    core.duration = duration > 0 ? duration : 0;
    return Tweener(&core);
}

}  // namespace

// The manager fills its default pools on first use, so this can only enlarge them: Init(100, 80)
// leaves 200 tweens and raises the sequences from 50 to 80.
void Init(int tweenCapacity, int sequenceCapacity) {
    TweenManager::Instance().SetCapacity(tweenCapacity, sequenceCapacity);
}

Tweener To(std::function<float()> getter, std::function<void(float)> setter, float end,
           float duration) {
    return Make<float>(std::move(getter), std::move(setter), {end, 0, 0, 0}, duration,
                       ValueKind::Float);
}

Tweener To(std::function<Engine::Vector2()> getter, std::function<void(Engine::Vector2)> setter,
           Engine::Vector2 end, float duration) {
    return Make<Engine::Vector2>(std::move(getter), std::move(setter), {end.x, end.y, 0, 0},
                                 duration, ValueKind::Vector2);
}

Tweener To(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
           Engine::Vector3 end, float duration) {
    return Make<Engine::Vector3>(std::move(getter), std::move(setter), {end.x, end.y, end.z, 0},
                                 duration, ValueKind::Vector3);
}

Tweener To(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
           Engine::Color end, float duration) {
    return Make<Engine::Color>(std::move(getter), std::move(setter), {end.r, end.g, end.b, end.a},
                               duration, ValueKind::Color);
}

Tweener ToAlpha(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
                float alpha, float duration) {
    // Mask 0x8 picks the fourth slot, the one holding alpha; the three zeros are placeholders, not
    // a target colour.
    return Make<Engine::Color>(std::move(getter), std::move(setter), {0, 0, 0, alpha}, duration,
                               ValueKind::Color, 0x8);
}

Sequence CreateSequence() {
    return Sequence(&TweenManager::Instance().NewSequence());
}

int KillAll(bool complete) {
    return TweenManager::Instance().KillAll(complete);
}

// A null target matches nothing and returns 0.
int Kill(const void* target, bool complete) {
    return TweenManager::Instance().KillTarget(target, complete);
}

int KillById(std::int64_t id, bool complete) {
    return TweenManager::Instance().KillId(id, complete);
}

DelayedCallHandle DelayedCall(float seconds, Action action, bool ignoreTimeScale) {
    return Scheduler::Instance().Run(seconds, std::move(action), {}, ignoreTimeScale);
}

}  // namespace Tween
