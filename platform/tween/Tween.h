#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"
#include "tween/Scheduler.h"
#include "tween/Sequence.h"
#include "tween/Tweener.h"

// The tween library's entry points. Tweens play once per engine frame; see
// TweenManager for capacity and timing, Shortcuts.h for engine objects. A
// new tween eases with OutQuad (a sequence with Linear) until told otherwise,
// plays once and is killed when it completes.
namespace Tween {

// Sizes the pools (the game asks 1024 and 1024) and makes the library's
// persistent root object. Safe to call again; pools never shrink.
void Init(int tweenCapacity, int sequenceCapacity);

// A tween of a value reached through a getter and a setter. The start is
// what the getter gives when the tween starts (after its delay). The
// callables are kept until the tween is killed: make them safe to call that
// long, or link the tween to the object they touch (SetLink).
Tweener To(std::function<float()> getter, std::function<void(float)> setter, float end,
           float duration);
Tweener To(std::function<Engine::Vector2()> getter, std::function<void(Engine::Vector2)> setter,
           Engine::Vector2 end, float duration);
Tweener To(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
           Engine::Vector3 end, float duration);
Tweener To(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
           Engine::Color end, float duration);
// Only the alpha of a colour; the other channels keep what the getter gives.
Tweener ToAlpha(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
                float alpha, float duration);

Sequence CreateSequence();

// Each returns how many tweens (or sequences) it killed; with `complete`
// they first jump to their ends. Tweens inside sequences go with them.
int KillAll(bool complete = false);
int Kill(const void* target, bool complete = false);
int KillById(std::int64_t id, bool complete = false);

// Runs `action` once after `seconds` through the delayed-call scheduler.
DelayedCallHandle DelayedCall(float seconds, Action action, bool ignoreTimeScale = false);

}  // namespace Tween
