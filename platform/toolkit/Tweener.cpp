/*
 * Runs pooled float tweens. Tweens::Take hands out a reset Tweener, the caller chains options on
 * it, and Tweens::Advance then moves the running ones on by the frame's delta. Each step turns
 * elapsed time into progress, eases it, interpolates the values, writes them to the bound Object
 * property and calls the update callback. Finishing or killing only changes the state: the tweener
 * stays listed as running until the outermost Tweens::Advance compacts the list and frees it.
 */
#include "toolkit/Tweener.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "toolkit/Object.h"

namespace Toolkit {
namespace {

// Every tweener ever made lives here; `running` lists the ones in use, in
// start order. A tweener finished or killed leaves `running` (compacted after
// the frame's pass) and waits in `free` for reuse.
struct Pool {
    // Nothing is erased from here, and unique_ptr keeps addresses fixed as the vector grows, so a
    // stale TweenHandle can still read the serial of its tweener.
    std::vector<std::unique_ptr<Tweener>> all;
    std::vector<Tweener*> running;
    std::vector<Tweener*> free;
    // Starts at 1, since 0 is the serial of an empty handle.
    std::uint64_t nextSerial = 1;
    // Depth of nested Tweens::Advance calls. Compaction waits for 0, because an outer pass is
    // still indexing `running`.
    int advancing = 0;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

std::array<float, 4> Values(float a, float b = 0, float c = 0, float d = 0) {
    return {a, b, c, d};
}

}  // namespace

Tweener& Tweener::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tweener& Tweener::SetEase(Tween::Ease ease) {
    ease_ = ease;
    return *this;
}

Tweener& Tweener::SetRepeat(int times, bool yoyo) {
    repeat_ = times < 0 ? -1 : times;
    yoyo_ = yoyo;
    return *this;
}

Tweener& Tweener::SetIgnoreEngineTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

Tweener& Tweener::SetTimeScale(float scale) {
    // A scale of 0 freezes the tween, its delay included, as the delta is scaled before the delay
    // is counted down.
    timeScale_ = std::max(0.0f, scale);
    return *this;
}

// Also unbinds any property: called with just an object, it marks the owner but drives nothing.
Tweener& Tweener::SetTarget(const void* target) {
    target_ = target;
    object_ = nullptr;
    property_ = TweenProperty::None;
    return *this;
}

Tweener& Tweener::SetTarget(Object* object, TweenProperty property) {
    target_ = object;
    object_ = object;
    property_ = object != nullptr ? property : TweenProperty::None;
    return *this;
}

Tweener& Tweener::OnUpdate(UpdateCallback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tweener& Tweener::OnComplete(CompleteCallback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

float Tweener::NormalizedTime() const {
    if (duration_ <= 0) {
        // A zero-length tween has no fraction to report, so it reads 0 until it ends and 1
        // afterwards.
        return state_ == State::Running ? 0.0f : 1.0f;
    }
    return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

// Does nothing once the tween has ended, so a callback run by Complete may call it without ending
// the tween twice.
void Tweener::Kill(bool complete) {
    if (state_ != State::Running) {
        return;
    }
    if (complete) {
        // The end of the last pass: with an odd yoyo count that is the start value.
        const bool backward = yoyo_ && repeat_ > 0 && repeat_ % 2 == 1;
        Evaluate(backward ? 0.0f : 1.0f);
        Complete();
        return;
    }
    state_ = State::Killed;
    // The update callback may be the caller: it is dropped once it returns.
    if (!inUpdate_) {
        onUpdate_ = nullptr;
    }
    onComplete_ = nullptr;
}

// Clears all that the last use left behind, callbacks included; the new serial makes handles from
// that use stale.
void Tweener::Reset(int valueCount, const std::array<float, 4>& from,
                    const std::array<float, 4>& to, float duration, std::uint64_t serial) {
    from_ = from;
    to_ = to;
    value_ = from;
    valueCount_ = valueCount;
    duration_ = std::max(0.0f, duration);
    delay_ = 0;
    elapsed_ = 0;
    timeScale_ = 1;
    repeat_ = 0;
    pass_ = 0;
    yoyo_ = false;
    ignoreTimeScale_ = false;
    ease_ = Tween::Ease::OutQuad;
    target_ = nullptr;
    object_ = nullptr;
    property_ = TweenProperty::None;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    inUpdate_ = false;
    state_ = State::Running;
    serial_ = serial;
}

bool Tweener::Advance(float scaledDelta, float unscaledDelta) {
    if (state_ != State::Running) {
        return true;
    }
    float delta = (ignoreTimeScale_ ? unscaledDelta : scaledDelta) * timeScale_;
    if (delay_ > 0) {
        delay_ -= delta;
        if (delay_ > 0) {
            return false;
        }
        // Time beyond the delay counts towards the tween: a delay of 0.1 and a delta of 0.25 leave
        // 0.15 to play.
        delta = -delay_;
        delay_ = 0;
    }
    elapsed_ += delta;
    // One long frame may cross several passes: with duration 1, repeat_ 3 and elapsed_ 2.5, it
    // leaves pass_ at 2 and elapsed_ at 0.5.
    while (elapsed_ >= duration_) {
        if (repeat_ >= 0 && pass_ >= repeat_) {
            Evaluate(yoyo_ && pass_ % 2 == 1 ? 0.0f : 1.0f);
            Complete();
            return true;
        }
        elapsed_ = duration_ > 0 ? elapsed_ - duration_ : 0;
        ++pass_;
        // A zero duration would keep the loop condition true for good under endless repeat, so
        // each call plays one pass at most.
        if (duration_ <= 0) {
            break;
        }
    }
    const float t = duration_ > 0 ? elapsed_ / duration_ : 1.0f;
    // The backward pass mirrors time before easing, so it retraces the same curve: t of 0.25 is
    // evaluated at 0.75.
    Evaluate(yoyo_ && pass_ % 2 == 1 ? 1.0f - t : t);
    if (onUpdate_) {
        // The flag stops Kill and Complete from destroying or moving the function while it runs;
        // if the callback ended the tween, it is dropped below.
        inUpdate_ = true;
        onUpdate_(*this);
        inUpdate_ = false;
        if (state_ != State::Running) {
            onUpdate_ = nullptr;
        }
    }
    return state_ != State::Running;
}

// Only the first valueCount_ components are interpolated. The result isn't clamped, so an eased
// value above 1 goes past to_.
void Tweener::Evaluate(float progress) {
    const float eased = Tween::Evaluate(ease_, progress);
    for (int i = 0; i < valueCount_; ++i) {
        const auto k = static_cast<std::size_t>(i);
        value_[k] = from_[k] + (to_[k] - from_[k]) * eased;
    }
    ApplyProperty();
}

// object_ is a raw pointer, so an object must outlive its running tweens or have them killed
// first.
void Tweener::ApplyProperty() {
    if (object_ == nullptr) {
        return;
    }
    switch (property_) {
        case TweenProperty::Position:
            object_->SetPosition(value_[0], value_[1]);
            break;
        case TweenProperty::Scale:
            object_->SetScale(value_[0], value_[1]);
            break;
        case TweenProperty::Size:
            object_->SetSize(value_[0], value_[1]);
            break;
        case TweenProperty::Alpha:
            object_->SetAlpha(value_[0]);
            break;
        case TweenProperty::Rotation:
            object_->SetRotation(value_[0]);
            break;
        case TweenProperty::Color:
            object_->SetColorValue(Engine::Color(value_[0], value_[1], value_[2], value_[3]));
            break;
        case TweenProperty::None:
            break;
    }
}

void Tweener::Complete() {
    // Set before the callbacks run, so they see Completed() as true and a Kill from inside them
    // returns at once.
    state_ = State::Done;
    // From inside the update callback the final value is already being seen.
    if (onUpdate_ && !inUpdate_) {
        // Runs from a local, so a callback that sets a new onUpdate_ doesn't destroy the function
        // being executed.
        UpdateCallback update = std::move(onUpdate_);
        onUpdate_ = nullptr;
        update(*this);
    }
    CompleteCallback complete = std::move(onComplete_);
    onComplete_ = nullptr;
    if (complete) {
        complete();
    }
}

Tweener* TweenHandle::Get() const {
    // The serial rejects a tweener that now serves another tween; the running test rejects one
    // that has ended but not been reused.
    if (tweener == nullptr || tweener->Serial() != serial || !tweener->IsRunning()) {
        return nullptr;
    }
    return tweener;
}

void TweenHandle::Kill(bool complete) const {
    if (Tweener* t = Get(); t != nullptr) {
        t->Kill(complete);
    }
}

// A tweener that ended during this frame's pass isn't in `free` yet, so it can't be handed out
// again while that pass may still touch it.
Tweener* Tweens::Take(int count, const std::array<float, 4>& from, const std::array<float, 4>& to,
                      float duration) {
    Pool& pool = ThePool();
    Tweener* t = nullptr;
    if (!pool.free.empty()) {
        t = pool.free.back();
        pool.free.pop_back();
    } else {
        pool.all.push_back(std::make_unique<Tweener>());
        t = pool.all.back().get();
    }
    pool.running.push_back(t);
    t->Reset(count, from, to, duration, pool.nextSerial++);
    return t;
}

Tweener* Tweens::To(float from, float to, float duration) {
    return Take(1, Values(from), Values(to), duration);
}

Tweener* Tweens::To(Engine::Vector2 from, Engine::Vector2 to, float duration) {
    return Take(2, Values(from.x, from.y), Values(to.x, to.y), duration);
}

Tweener* Tweens::To(Engine::Color from, Engine::Color to, float duration) {
    return Take(4, Values(from.r, from.g, from.b, from.a), Values(to.r, to.g, to.b, to.a),
                duration);
}

// The values go unused: the wait is the duration itself, and the work belongs in OnComplete.
Tweener* Tweens::DelayedCall(float duration) {
    return Take(1, Values(0), Values(1), duration);
}

// Like the other property tweens, it reads the start value now, not when a delay set later runs
// out.
Tweener* Tweens::Move(Object& object, Engine::Vector2 to, float duration) {
    return &To(object.Position(), to, duration)->SetTarget(&object, TweenProperty::Position);
}

Tweener* Tweens::ScaleTo(Object& object, Engine::Vector2 to, float duration) {
    return &To(object.Scale(), to, duration)->SetTarget(&object, TweenProperty::Scale);
}

Tweener* Tweens::Fade(Object& object, float to, float duration) {
    return &To(object.Alpha(), to, duration)->SetTarget(&object, TweenProperty::Alpha);
}

Tweener* Tweens::Rotate(Object& object, float to, float duration) {
    return &To(object.Rotation(), to, duration)->SetTarget(&object, TweenProperty::Rotation);
}

Tweener* Tweens::Resize(Object& object, Engine::Vector2 to, float duration) {
    return &To(object.Size(), to, duration)->SetTarget(&object, TweenProperty::Size);
}

Tweener* Tweens::Tint(Object& object, Engine::Color to, float duration) {
    return &To(object.ColorValue(), to, duration)->SetTarget(&object, TweenProperty::Color);
}

bool Tweens::IsTweening(const void* target) {
    for (Tweener* t : ThePool().running) {
        if (t->state_ == Tweener::State::Running && t->target_ == target) {
            return true;
        }
    }
    return false;
}

void Tweens::Kill(const void* target, bool complete) {
    // Tweeners without a target hold null, so a null here would match all of them.
    if (target == nullptr) {
        return;
    }
    Pool& pool = ThePool();
    // By index: a completion callback may start new tweens.
    for (std::size_t i = 0; i < pool.running.size(); ++i) {
        Tweener* t = pool.running[i];
        if (t->state_ == Tweener::State::Running && t->target_ == target) {
            t->Kill(complete);
        }
    }
}

void Tweens::KillAll(bool complete) {
    Pool& pool = ThePool();
    for (std::size_t i = 0; i < pool.running.size(); ++i) {
        pool.running[i]->Kill(complete);
    }
}

void Tweens::Advance(float scaledDelta, float unscaledDelta) {
    Pool& pool = ThePool();
    ++pool.advancing;
    // Fixed before the loop: tweens started by callbacks are appended past it and first move on
    // the next call.
    const std::size_t count = pool.running.size();
    for (std::size_t i = 0; i < count; ++i) {
        pool.running[i]->Advance(scaledDelta, unscaledDelta);
    }
    if (--pool.advancing > 0) {
        return;
    }
    // Finished tweeners go back to the pool; the order of the others stays.
    std::size_t out = 0;
    // `out` never passes the read position, so compacting in place is sound: done, B, C becomes B,
    // C. From here Completed() and Killed() read false, as the state turns Free.
    for (Tweener* t : pool.running) {
        if (t->state_ == Tweener::State::Running) {
            pool.running[out++] = t;
        } else {
            t->state_ = Tweener::State::Free;
            pool.free.push_back(t);
        }
    }
    pool.running.resize(out);
}

// Checks the state because ended tweeners stay in the list until the next compaction.
int Tweens::RunningCount() {
    int n = 0;
    for (const Tweener* t : ThePool().running) {
        n += t->state_ == Tweener::State::Running ? 1 : 0;
    }
    return n;
}

int Tweens::PoolSize() {
    return static_cast<int>(ThePool().all.size());
}

}  // namespace Toolkit
