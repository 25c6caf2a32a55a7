/*
 * Plays timelines of keyframe items and runs the hooks attached to their labels. Play and
 * PlayReverse enter a transition in a shared registry; AdvanceAll walks it and lets each
 * transition move its playhead. Advance turns the elapsed time into steps, and Seek or SeekReverse
 * applies the items that a step touches. Hooks may stop or restart the transition that called
 * them, so the code compares generation_ after running them and gives up the old pass if it
 * changed. Finish takes the transition out of the registry before the completion callback runs.
 */
#include "toolkit/Transition.h"

#include <algorithm>
#include <utility>

#include "toolkit/Component.h"
#include "toolkit/Config.h"
#include "toolkit/Controller.h"
#include "toolkit/Object.h"

namespace Toolkit {
namespace {

// The playing transitions; a slot emptied while they advance is compacted after.
struct Registry {
    // Pointers that are not owned; a transition removes itself in its destructor. Null entries
    // appear while an advance is running.
    std::vector<Transition*> playing;
    // A depth, not a flag, so an AdvanceAll called from within a hook does not compact the list
    // under the outer loop.
    int advancing = 0;
    bool holes = false;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

Transition::ColorHook& ColorHookSlot() {
    static Transition::ColorHook hook;
    return hook;
}

// t is not clamped here, so an easing value outside 0 to 1 goes past the end points.
std::array<float, 4> Lerp(const std::array<float, 4>& a, const std::array<float, 4>& b, float t) {
    std::array<float, 4> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = a[i] + (b[i] - a[i]) * t;
    }
    return out;
}

}  // namespace

Transition::~Transition() {
    Unregister();
}

void Transition::AddItem(TransitionItem item) {
    item.time = std::max(0.0f, item.time);
    item.duration = std::max(0.0f, item.duration);
    // targets_ and items_ must grow together, because TargetOf uses the index of an item to find
    // its watched target.
    targets_.emplace_back(item.target);
    items_.push_back(std::move(item));
}

float Transition::TotalDuration() const {
    float total = 0;
    for (const TransitionItem& item : items_) {
        // A key without a tween counts by its time alone. A tween at 0.5 lasting 1 second and a
        // key at 1.2 give a total of 1.5.
        total = std::max(total, item.time + (item.tween ? item.duration : 0.0f));
    }
    return total;
}

void Transition::Play(int times, float delay, Callback onComplete) {
    // Raised first, so that a pass whose hook made this call sees the change and ends. The
    // callback of the interrupted play is replaced without being run.
    ++generation_;
    onComplete_ = std::move(onComplete);
    // A negative count is kept as it is; Advance counts down only positive ones, so it plays on
    // until stopped.
    passesLeft_ = times == 0 ? 1 : times;
    delayLeft_ = std::max(0.0f, delay);
    reversed_ = false;
    playing_ = true;
    position_ = 0;
    Register();
    // Without a delay, the items at time 0 are applied and their hooks run before Play returns.
    if (delayLeft_ <= 0) {
        StartPass();
    }
}

void Transition::PlayReverse(Callback onComplete) {
    ++generation_;
    onComplete_ = std::move(onComplete);
    passesLeft_ = 1;
    delayLeft_ = 0;
    reversed_ = true;
    playing_ = true;
    position_ = 0;
    Register();
    StartPass();
}

void Transition::Stop(bool setToComplete, bool processCallback) {
    // On a transition that is not playing, neither the final values nor the callback are
    // processed.
    if (!playing_) {
        return;
    }
    ++generation_;
    if (setToComplete) {
        ApplyFinalState();
    }
    Finish(processCallback);
}

void Transition::SetHook(std::string_view label, Callback callback) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(),
                           [label](const Hook& h) { return h.label == label; });
    if (!callback) {
        if (it != hooks_.end()) {
            hooks_.erase(it);
        }
        return;
    }
    if (it != hooks_.end()) {
        it->callback = std::move(callback);
    } else {
        hooks_.push_back(Hook{std::string(label), std::move(callback)});
    }
}

bool Transition::SetValue(std::string_view label, const std::array<float, 4>& value) {
    bool found = false;
    for (TransitionItem& item : items_) {
        // The end label is tested first, so a tween using the same label for both ends has just
        // its end value changed. The loop goes on after a match, so items sharing a label are all
        // set.
        if (item.tween && !item.endLabel.empty() && item.endLabel == label) {
            item.to = value;
            found = true;
        } else if (!item.label.empty() && item.label == label) {
            (item.tween ? item.from : item.to) = value;
            found = true;
        }
    }
    return found;
}

void Transition::ClearHooks() {
    hooks_.clear();
}

void Transition::SetColorHook(ColorHook hook) {
    ColorHookSlot() = std::move(hook);
}

void Transition::Advance(float scaledDelta, float unscaledDelta) {
    if (!playing_) {
        return;
    }
    float delta = (ignoreEngineTimeScale ? unscaledDelta : scaledDelta) * timeScale;
    if (delta <= 0) {
        return;
    }
    const unsigned generation = generation_;
    if (delayLeft_ > 0) {
        delayLeft_ -= delta;
        if (delayLeft_ > 0) {
            return;
        }
        // Time beyond the delay counts for the pass. With 0.1 left and a delta of 0.25, the pass
        // starts and moves on by 0.15.
        delta = -delayLeft_;
        delayLeft_ = 0;
        StartPass();
        if (generation != generation_) {
            return;
        }
    }
    const float total = TotalDuration();
    // A zero-length pass ends each frame once, never loops within one.
    for (int guard = 0; guard < 1000; ++guard) {
        // A step stops at the end of the pass and the rest goes to the next one. With total 1.0,
        // position 0.9 and delta 0.3, the first step covers 0.1 and the next pass gets 0.2.
        const float next = std::min(position_ + delta, total);
        // position_ counts up in both directions; for a backward pass it is converted to timeline
        // time by subtracting it from the total.
        const bool alive = reversed_ ? SeekReverse(total - position_, total - next, false)
                                     : Seek(position_, next, false);
        if (!alive) {
            return;
        }
        delta -= next - position_;
        position_ = next;
        if (position_ < total) {
            return;
        }
        // With 2 passes the first end leaves 1 and goes on, the second reaches 0 and finishes.
        if (passesLeft_ > 0 && --passesLeft_ == 0) {
            Finish(true);
            return;
        }
        position_ = 0;
        StartPass();
        // A hook at the start of the new pass may have stopped or restarted the transition, in
        // which case position_ belongs to another play.
        if (generation != generation_ || delta <= 0 || total <= 0) {
            return;
        }
    }
}

void Transition::AdvanceAll(float scaledDelta, float unscaledDelta) {
    Registry& r = TheRegistry();
    ++r.advancing;
    // The count is taken before the loop, so transitions started by a hook are appended and wait
    // for the next call. Access goes by index because appending may move the storage.
    const std::size_t count = r.playing.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Transition* t = r.playing[i]; t != nullptr) {
            t->Advance(scaledDelta, unscaledDelta);
        }
    }
    // Compacts only when the outermost call ends, as earlier erasing would shift the slots still
    // to be visited.
    if (--r.advancing == 0 && r.holes) {
        std::erase(r.playing, nullptr);
        r.holes = false;
    }
}

void Transition::ForgetTarget(const Object* target) {
    for (TransitionItem& item : items_) {
        if (item.target == target) {
            // The item stays (times and hooks keep their meaning) but acts on nothing.
            item.target = nullptr;
            // A null target alone stands for the owner, so with its old action the item would
            // begin to animate the owner.
            item.action = TransitionAction::Label;
        }
    }
}

// Applies the edge where the pass begins. Later steps leave out their starting time, so items
// exactly on that edge would otherwise be missed.
void Transition::StartPass() {
    if (reversed_) {
        SeekReverse(TotalDuration(), TotalDuration(), true);
    } else {
        Seek(0, 0, true);
    }
}

bool Transition::Seek(float from, float to, bool passStart) {
    const unsigned generation = generation_;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const TransitionItem& item = items_[i];
        // After the pass start, a step covers times after from, up to and including to. A key at
        // 0.5 is hit by the step 0.4 to 0.5 and not again by 0.5 to 0.6.
        const bool reached = passStart ? item.time <= to : item.time > from && item.time <= to;
        // The step that crosses the end still applies the tween, so it lands on its last value.
        // For a tween from 0.2 to 0.5, the step 0.4 to 0.6 sets the end value and later steps
        // leave it alone.
        if (item.tween && to >= item.time && (passStart || from < item.time + item.duration)) {
            ApplyTweenAt(item, to);
        } else if (!item.tween && reached) {
            Apply(item, item.to);
        }
        if (reached) {
            RunLabel(items_[i]);
            if (generation != generation_) {
                return false;
            }
        }
        const float end = item.time + item.duration;
        const bool arrived = passStart ? end <= to : end > from && end <= to;
        if (item.tween && arrived && !item.endLabel.empty()) {
            RunHook(items_[i].endLabel);
            if (generation != generation_) {
                return false;
            }
        }
    }
    return true;
}

bool Transition::SeekReverse(float from, float to, bool passStart) {
    // Time runs from `from` down to `to`.
    const unsigned generation = generation_;
    // Items are walked from last to first, the mirror of the forward order.
    for (std::size_t i = items_.size(); i-- > 0;) {
        const TransitionItem& item = items_[i];
        const float end = item.time + (item.tween ? item.duration : 0.0f);
        // Going backward, a tween is entered at its end, so its label runs there and its end label
        // at its start time. For a tween from 0.2 to 0.5, the step 0.6 to 0.4 runs the label; the
        // end label waits until 0.2 is reached.
        const bool reached = passStart ? end >= to : end < from && end >= to;
        if (item.tween && to <= end && (passStart || from > item.time)) {
            ApplyTweenAt(item, to);
        } else if (!item.tween && reached) {
            Apply(item, item.to);
        }
        if (reached) {
            RunLabel(items_[i]);
            if (generation != generation_) {
                return false;
            }
        }
        const bool back = passStart ? item.time >= to : item.time < from && item.time >= to;
        if (item.tween && back && !item.endLabel.empty()) {
            RunHook(items_[i].endLabel);
            if (generation != generation_) {
                return false;
            }
        }
    }
    return true;
}

void Transition::ApplyTweenAt(const TransitionItem& item, float time) {
    // For an item at 0.5 lasting 2 seconds, time 1.0 gives 0.25 before easing. A zero duration
    // goes straight to 1, which also avoids dividing by zero.
    const float t =
        item.duration > 0 ? std::clamp((time - item.time) / item.duration, 0.0f, 1.0f) : 1.0f;
    Apply(item, Lerp(item.from, item.to, Tween::Evaluate(item.ease, t)));
}

// Order matters when several items set the same property: the last one applied wins, which is the
// latest item forward and the earliest backward. Sounds are skipped so that stopping does not play
// them, and no label hooks run here.
void Transition::ApplyFinalState() {
    // Forward: every item's last value in item order; backward: the start values.
    if (reversed_) {
        for (std::size_t i = items_.size(); i-- > 0;) {
            const TransitionItem& item = items_[i];
            if (item.action != TransitionAction::Sound) {
                Apply(item, item.tween ? item.from : item.to);
            }
        }
        return;
    }
    for (const TransitionItem& item : items_) {
        if (item.action != TransitionAction::Sound) {
            Apply(item, item.to);
        }
    }
}

void Transition::Apply(const TransitionItem& item, const std::array<float, 4>& v) {
    Object* target = TargetOf(item);
    if (target == nullptr || target->IsDisposed()) {
        return;
    }
    switch (item.action) {
        case TransitionAction::Position:
            target->SetPosition(v[0], v[1]);
            break;
        case TransitionAction::Size:
            target->SetSize(v[0], v[1]);
            break;
        case TransitionAction::Scale:
            target->SetScale(v[0], v[1]);
            break;
        case TransitionAction::Alpha:
            target->SetAlpha(v[0]);
            break;
        case TransitionAction::Rotation:
            target->SetRotation(v[0]);
            break;
        case TransitionAction::Visible:
            // Visibility comes from the item's flag; the interpolated values play no part.
            target->SetVisible(item.flag);
            break;
        case TransitionAction::Color: {
            const Engine::Color color(v[0], v[1], v[2], v[3]);
            target->SetColorValue(color);
            if (ColorHookSlot()) {
                ColorHookSlot()(*target, color);
            }
            break;
        }
        case TransitionAction::ControllerPage: {
            // The controller is looked up on the target if it is a component, otherwise on the
            // owner.
            Component* holder = target->AsComponent() != nullptr ? target->AsComponent() : owner_;
            if (Controller* c = holder != nullptr ? holder->GetController(item.text) : nullptr;
                c != nullptr) {
                c->SetSelectedPageId(item.text2);
            }
            break;
        }
        case TransitionAction::Sound:
            // A volume scale that is not above 0 is taken as 1.
            Config::PlaySound(item.text, item.to[0] > 0 ? item.to[0] : 1.0f);
            break;
        case TransitionAction::Label:
            break;
    }
}

void Transition::RunLabel(const TransitionItem& item) {
    if (item.label.empty()) {
        return;
    }
    RunHook(item.label);
}

void Transition::RunHook(const std::string& label) {
    for (const Hook& h : hooks_) {
        if (h.label == label) {
            // A copy: the hook may replace itself.
            Callback callback = h.callback;
            callback();
            // Leaves the loop right after the call, because the callback may have changed hooks_
            // and made the iteration invalid.
            return;
        }
    }
}

void Transition::Finish(bool runCallback) {
    playing_ = false;
    ++generation_;
    Unregister();
    // Moved out before the call, so the callback can start the transition again with a new
    // callback of its own. By then the play state is already settled and nothing here touches it
    // afterwards.
    Callback callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (runCallback && callback) {
        callback();
    }
}

Object* Transition::TargetOf(const TransitionItem& item) const {
    // Tells an item meant for the owner from one whose watched target has been freed: the first
    // yields owner_, the second null, which Apply skips.
    if (item.target == nullptr) {
        return owner_;
    }
    // Items are only ever read in place, so the address gives the index.
    const auto index = static_cast<std::size_t>(&item - items_.data());
    return index < targets_.size() ? targets_[index].Get() : nullptr;
}

void Transition::Register() {
    // A restart while playing keeps its existing slot; a second entry would advance the transition
    // twice per frame.
    if (registered_) {
        return;
    }
    TheRegistry().playing.push_back(this);
    registered_ = true;
}

void Transition::Unregister() {
    if (!registered_) {
        return;
    }
    Registry& r = TheRegistry();
    auto it = std::find(r.playing.begin(), r.playing.end(), this);
    if (it != r.playing.end()) {
        // During an advance the slot is set to null instead of erased, so the indexes of the
        // running loop stay valid. AdvanceAll removes the holes afterwards.
        if (r.advancing > 0) {
            *it = nullptr;
            r.holes = true;
        } else {
            r.playing.erase(it);
        }
    }
    registered_ = false;
}

}  // namespace Toolkit
