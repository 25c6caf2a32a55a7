#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "toolkit/ObjectRef.h"
#include "tween/Ease.h"

namespace Toolkit {

class Component;
class Object;

// What a keyframe item changes.
enum class TransitionAction {
    Position,        // values[0..1]: x, y
    Size,            // values[0..1]: width, height
    Scale,           // values[0..1]: x, y
    Alpha,           // values[0]
    Rotation,        // values[0]: degrees
    Visible,         // flag
    Color,           // values[0..3]: r, g, b, a (Object::SetColorValue, then the colour hook)
    ControllerPage,  // text: controller name, text2: page id
    Sound,           // text: sound url, values[0]: volume scale
    Label,           // nothing: only the item's label hook
};

// One keyframe: at `time` the action sets `to` on the target (null: the
// owner); with `tween`, the value goes from `from` to `to` over `duration`.
// A label names the item for SetHook: its hook runs once per pass, when the
// playhead reaches the item's time. A tween's end label runs its hook when the
// value arrives at `to` (playing backward: when it is back at `from`).
struct TransitionItem {
    float time = 0;
    Object* target = nullptr;
    TransitionAction action = TransitionAction::Label;
    std::string label;
    std::string endLabel;
    bool tween = false;
    float duration = 0;
    Tween::Ease ease = Tween::Ease::Linear;
    std::array<float, 4> from{};
    std::array<float, 4> to{};
    bool flag = true;
    std::string text;
    std::string text2;
};

// A timeline of keyframe items on a component's children (or the component).
// Played by the engine frame: scaled delta time times `timeScale`, or the
// unscaled delta time when `ignoreEngineTimeScale`.
class Transition {
  public:
    using Callback = std::function<void()>;
    // Also told of every Color item applied (after Object::SetColorValue).
    using ColorHook = std::function<void(Object& target, Engine::Color color)>;

    Transition() = default;
    explicit Transition(std::string name_) : name(std::move(name_)) {}
    ~Transition();
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    std::string name;
    float timeScale = 1;
    bool ignoreEngineTimeScale = false;

    Component* Owner() const { return owner_; }

    void AddItem(TransitionItem item);
    int NumItems() const { return static_cast<int>(items_.size()); }
    // The end of the last item.
    float TotalDuration() const;

    // times: passes to play (-1 forever; 0 is taken as 1); delay in seconds
    // before the first pass. A transition already playing restarts.
    void Play(int times = 1, float delay = 0, Callback onComplete = nullptr);
    void Play(Callback onComplete) { Play(1, 0, std::move(onComplete)); }
    // One backward pass (from the end to the start).
    void PlayReverse(Callback onComplete = nullptr);
    // setToComplete: the items land on their final values; processCallback:
    // the completion callback runs.
    void Stop(bool setToComplete = true, bool processCallback = false);
    bool Playing() const { return playing_; }

    // The hook of items labelled `label` (replacing any); null removes it.
    void SetHook(std::string_view label, Callback callback);
    // Where the items labelled `label` go: a tween's end value for its end
    // label, its start value for its label, a key's value otherwise. Values
    // beyond the action's count are ignored. False when no item has the label.
    bool SetValue(std::string_view label, const std::array<float, 4>& value);
    bool SetValue(std::string_view label, float x, float y) {
        return SetValue(label, std::array<float, 4>{x, y, 0, 0});
    }
    void ClearHooks();
    static void SetColorHook(ColorHook hook);

    // Advances a playing transition (the root does this each frame).
    void Advance(float scaledDelta, float unscaledDelta);
    // Advances every playing transition.
    static void AdvanceAll(float scaledDelta, float unscaledDelta);
    // Makes the items aimed at `target` act on nothing from now on (a freed
    // target is skipped anyway; a child moved elsewhere stays animated).
    void ForgetTarget(const Object* target);

  private:
    friend class Component;
    struct Hook {
        std::string label;
        Callback callback;
    };
    void StartPass();
    // Applies the items between two times of the pass (`from` excluded unless
    // the pass starts); false when a hook stopped or restarted the transition.
    bool Seek(float from, float to, bool passStart);
    bool SeekReverse(float from, float to, bool passStart);
    void ApplyTweenAt(const TransitionItem& item, float time);
    void ApplyFinalState();
    void Apply(const TransitionItem& item, const std::array<float, 4>& value);
    void RunLabel(const TransitionItem& item);
    void RunHook(const std::string& label);
    void Finish(bool runCallback);
    Object* TargetOf(const TransitionItem& item) const;
    void Register();
    void Unregister();

    Component* owner_ = nullptr;
    std::vector<TransitionItem> items_;
    // Per item: its target, watched (a freed target is skipped).
    std::vector<ObjectRef<Object>> targets_;
    std::vector<Hook> hooks_;
    Callback onComplete_;
    float position_ = 0;
    float delayLeft_ = 0;
    int passesLeft_ = 0;
    bool reversed_ = false;
    bool playing_ = false;
    bool registered_ = false;
    // Changes on every Play and Stop: a hook that restarts or stops the
    // transition ends the pass that called it.
    unsigned generation_ = 0;
};

}  // namespace Toolkit
