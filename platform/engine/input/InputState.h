#pragma once

#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/input/InputTypes.h"

namespace Engine {

// The input of one Runtime. Events are queued (by tests, or the window layer)
// and applied in the frame's input phase; "down" and "up" answers hold for
// the frame in which the event was applied.
class InputState {
  public:
    using PointerListener = std::function<void(const PointerEvent&)>;

    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);
    void QueuePointer(const PointerEvent& event);

    // The frame's input phase: forgets last frame's downs and ups, applies the
    // queue and hands each pointer event to the listeners (each guarded).
    void ProcessFrame();

    bool GetKey(KeyCode key) const { return held_.count(key) > 0; }
    bool GetKeyDown(KeyCode key) const { return down_.count(key) > 0; }
    bool GetKeyUp(KeyCode key) const { return up_.count(key) > 0; }
    bool AnyKeyDown() const { return !down_.empty(); }
    const std::vector<PointerEvent>& FramePointerEvents() const { return framePointers_; }
    Vector2 PointerPosition() const { return pointerPosition_; }
    // The pointers that are down, in the order they went down.
    const std::vector<Touch>& Touches() const { return touches_; }

    int AddPointerListener(PointerListener listener);
    void RemovePointerListener(int id);

  private:
    struct Queued {
        bool isKey;
        bool down;
        KeyCode key;
        PointerEvent pointer;
    };
    static KeyCode ButtonKey(int pointerId);
    void Apply(const Queued& event);
    void TrackTouch(const PointerEvent& pointer);

    std::vector<Queued> queue_;
    std::vector<Queued> applying_;
    std::unordered_set<KeyCode> held_;
    std::unordered_set<KeyCode> down_;
    std::unordered_set<KeyCode> up_;
    std::vector<PointerEvent> framePointers_;
    Vector2 pointerPosition_;
    std::vector<Touch> touches_;
    std::vector<std::pair<int, PointerListener>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace Engine
