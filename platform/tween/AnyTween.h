#pragma once

#include <cstdint>

#include "tween/TweenCore.h"

namespace Tween {

// A handle to a tween or a sequence. It goes stale when the tween is killed
// (its pooled core may then serve another tween): every operation on a stale
// or empty handle does nothing and every query gives false or 0.
class AnyTween {
  public:
    AnyTween() = default;

    // Live: made and not killed (a completed tween without auto-kill stays live).
    bool IsActive() const { return Core() != nullptr; }
    // Live, not paused, not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, delay excluded; with includeLoops false, within the loop in play.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (-1 for infinite loops); delay excluded.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Stops it for good: onKill runs, the handle goes stale. With `complete`
    // it first jumps to its end, its completion callbacks included.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void Restart(bool includeDelay = true);
    void Goto(float seconds, bool andPlay = false);

    // The core, null when the handle is stale or empty (library use).
    TweenCore* Core() const;

    friend bool operator==(const AnyTween& a, const AnyTween& b) {
        return a.core_ == b.core_ && a.generation_ == b.generation_;
    }

  protected:
    explicit AnyTween(TweenCore* core)
        : core_(core), generation_(core != nullptr ? core->generation : 0) {}

  private:
    TweenCore* core_ = nullptr;
    std::uint32_t generation_ = 0;
};

// The options every tween and sequence takes, chained on the derived handle.
// Set them before the tween starts (and before adding it to a sequence,
// which takes a child's delay into its place on the timeline).
template <class Self>
class TweenOptions : public AnyTween {
  public:
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        return With([&](TweenCore& c) {
            c.ease = ease;
            c.overshoot = overshoot;
        });
    }
    Self& SetDelay(float seconds) {
        return With([&](TweenCore& c) { c.delay = seconds > 0 ? seconds : 0; });
    }
    // loops: how many times it plays (-1 for ever; 0 counts as 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return With([&](TweenCore& c) {
            c.loops = loops < 0 ? kInfiniteLoops : (loops == 0 ? 1 : loops);
            c.loopType = type;
        });
    }
    Self& SetAutoKill(bool autoKill) {
        return With([&](TweenCore& c) { c.autoKill = autoKill; });
    }
    // Plays on unscaled time: it runs while the engine's time scale is 0.
    Self& SetUnscaledTime(bool unscaled = true) {
        return With([&](TweenCore& c) { c.ignoreTimeScale = unscaled; });
    }
    Self& SetId(std::int64_t id) {
        return With([&](TweenCore& c) {
            c.id = id;
            c.hasId = true;
        });
    }
    // The identity that Tween::Kill(target) matches.
    Self& SetTarget(const void* target) {
        return With([&](TweenCore& c) { c.target = target; });
    }
    // Killed (without completing) once `object` is destroyed.
    Self& SetLink(Engine::Object* object) {
        return With([&](TweenCore& c) {
            c.link = object;
            c.linked = object != nullptr;
        });
    }
    Self& OnStart(Action action) { return Set(&TweenCore::onStart, std::move(action)); }
    Self& OnUpdate(Action action) { return Set(&TweenCore::onUpdate, std::move(action)); }
    Self& OnStepComplete(Action action) {
        return Set(&TweenCore::onStepComplete, std::move(action));
    }
    Self& OnComplete(Action action) { return Set(&TweenCore::onComplete, std::move(action)); }
    Self& OnKill(Action action) { return Set(&TweenCore::onKill, std::move(action)); }

    Self& Play() {
        AnyTween::Play();
        return static_cast<Self&>(*this);
    }
    Self& Pause() {
        AnyTween::Pause();
        return static_cast<Self&>(*this);
    }

  protected:
    using AnyTween::AnyTween;

  private:
    template <class F>
    Self& With(F&& change) {
        if (TweenCore* c = Core()) {
            change(*c);
        }
        return static_cast<Self&>(*this);
    }
    Self& Set(Action TweenCore::*slot, Action action) {
        if (TweenCore* c = Core()) {
            c->*slot = std::move(action);
        }
        return static_cast<Self&>(*this);
    }
};

}  // namespace Tween
