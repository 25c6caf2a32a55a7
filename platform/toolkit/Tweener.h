#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"
#include "tween/Ease.h"

namespace Toolkit {

class Object;

// The object property a tween drives directly (no callback needed).
enum class TweenProperty : std::uint8_t { None, Position, Scale, Size, Alpha, Rotation, Color };

// One tween of 1, 2 or 4 floats (a number, a 2-vector, a colour). Tweeners
// come from Tweens and go back to its pool once finished or killed: a pointer
// is good until then. Keep a TweenHandle to talk to one later.
class Tweener {
  public:
    using UpdateCallback = std::function<void(Tweener&)>;
    using CompleteCallback = std::function<void()>;

    Tweener& SetDelay(float seconds);
    Tweener& SetEase(Tween::Ease ease);
    // times: extra passes after the first (-1: forever); yoyo: every other pass runs backward.
    Tweener& SetRepeat(int times, bool yoyo = false);
    Tweener& SetIgnoreEngineTimeScale(bool ignore);
    Tweener& SetTimeScale(float scale);
    // The object (or anything) the tween belongs to, for Tweens::Kill(target).
    Tweener& SetTarget(const void* target);
    // Drives a property of `object` too (and makes it the target).
    Tweener& SetTarget(Object* object, TweenProperty property);
    Tweener& OnUpdate(UpdateCallback callback);
    Tweener& OnComplete(CompleteCallback callback);

    float Value() const { return value_[0]; }
    Engine::Vector2 Value2() const { return {value_[0], value_[1]}; }
    Engine::Color ValueColor() const { return {value_[0], value_[1], value_[2], value_[3]}; }
    // Progress of the current pass in [0, 1], before easing.
    float NormalizedTime() const;
    const void* Target() const { return target_; }
    bool IgnoresEngineTimeScale() const { return ignoreTimeScale_; }
    bool IsRunning() const { return state_ == State::Running; }
    bool Completed() const { return state_ == State::Done; }
    bool Killed() const { return state_ == State::Killed; }
    // Changes every time the tweener is taken from the pool.
    std::uint64_t Serial() const { return serial_; }

    // complete: jump to the end value (the update and completion callbacks run).
    void Kill(bool complete = false);

  private:
    friend class Tweens;
    enum class State : std::uint8_t { Free, Running, Done, Killed };
    void Reset(int valueCount, const std::array<float, 4>& from, const std::array<float, 4>& to,
               float duration, std::uint64_t serial);
    // Returns whether the tweener has finished.
    bool Advance(float scaledDelta, float unscaledDelta);
    void Evaluate(float progress);
    void ApplyProperty();
    void Complete();

    std::array<float, 4> from_{};
    std::array<float, 4> to_{};
    std::array<float, 4> value_{};
    int valueCount_ = 1;
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    float timeScale_ = 1;
    int repeat_ = 0;
    int pass_ = 0;
    bool yoyo_ = false;
    bool ignoreTimeScale_ = false;
    Tween::Ease ease_ = Tween::Ease::OutQuad;
    const void* target_ = nullptr;
    Object* object_ = nullptr;
    TweenProperty property_ = TweenProperty::None;
    UpdateCallback onUpdate_;
    CompleteCallback onComplete_;
    State state_ = State::Free;
    bool inUpdate_ = false;
    std::uint64_t serial_ = 0;
};

// A tweener taken at one time: Get reads null once that use has ended.
struct TweenHandle {
    Tweener* tweener = nullptr;
    std::uint64_t serial = 0;

    TweenHandle() = default;
    TweenHandle(Tweener* t) : tweener(t), serial(t != nullptr ? t->Serial() : 0) {}
    Tweener* Get() const;
    void Kill(bool complete = false) const;
};

// The tween manager: one pool of tweeners, advanced once per frame by the root.
class Tweens {
  public:
    static Tweener* To(float from, float to, float duration);
    static Tweener* To(Engine::Vector2 from, Engine::Vector2 to, float duration);
    static Tweener* To(Engine::Color from, Engine::Color to, float duration);
    // Nothing but a wait: completes after `duration` (a delayed call).
    static Tweener* DelayedCall(float duration);

    // Tweens of object properties, from the present value (target = the object).
    static Tweener* Move(Object& object, Engine::Vector2 to, float duration);
    static Tweener* ScaleTo(Object& object, Engine::Vector2 to, float duration);
    static Tweener* Fade(Object& object, float to, float duration);
    static Tweener* Rotate(Object& object, float to, float duration);
    static Tweener* Resize(Object& object, Engine::Vector2 to, float duration);
    // Through Object::SetColorValue.
    static Tweener* Tint(Object& object, Engine::Color to, float duration);

    static bool IsTweening(const void* target);
    // Kills every running tween of the target (see Tweener::Kill).
    static void Kill(const void* target, bool complete = false);
    static void KillAll(bool complete = false);

    // One frame: every running tweener advances by the scaled or unscaled delta.
    static void Advance(float scaledDelta, float unscaledDelta);
    static int RunningCount();
    // Tweeners made so far (running and free).
    static int PoolSize();

  private:
    static Tweener* Take(int count, const std::array<float, 4>& from,
                         const std::array<float, 4>& to, float duration);
};

}  // namespace Toolkit
