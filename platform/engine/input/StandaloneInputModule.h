#pragma once

#include <memory>
#include <vector>

#include "engine/input/EventData.h"
#include "engine/scene/Component.h"

namespace Engine {

class EventSystem;
struct PointerEvent;

// The input module that turns this frame's pointer events into events on the
// objects under them (found by the event system's raycasters), in its
// Update. Every pointer event is processed: nothing outside the event
// system's raycasters (the toolkit's own touch handling) can hold it back.
// Per pointer:
// - every event: when the topmost hit changed, pointer exit goes to the
//   object left and its ancestors, pointer enter to the object entered and
//   its ancestors, both stopping at the nearest object above both;
// - down: the topmost hit is the raw press object; pointer down goes to it
//   or its nearest ancestor with a down handler (the press object; without
//   one, the nearest with a click handler takes the press); the nearest with
//   a drag handler becomes the drag object and gets initialize-potential-drag.
//   Presses of the same object
//   within 0.3 s of unscaled time count up the click count.
// - move while down: past the event system's drag threshold, begin drag on
//   the drag object, then drag on each move; when the drag object is not the
//   press object, the press object gets pointer up and no click follows.
// - up: pointer up on the press object; a click when the pointer is released
//   over the press object (its nearest click handler); when dragging, drop
//   on the object under the pointer (or its nearest ancestor with a drop
//   handler) and end drag; then, the finger being lifted, pointer exit.
// The event data of a pointer is kept and reused between its events.
class StandaloneInputModule : public Component {
  public:
    // Clicks closer than this, in unscaled seconds, add to the click count.
    static constexpr float kMultiClickTime = 0.3f;

    void Update() override;
    void OnDisable() override;

    // The kept data of a pointer; null when it has not been seen.
    const PointerEventData* PointerData(int pointerId) const;

  private:
    PointerEventData& DataFor(int pointerId, EventSystem* system);
    void Raycast(PointerEventData& data);
    void EnterAndExit(PointerEventData& data, SceneObject* entered);
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data);

    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    std::vector<RaycastResult> hits_;
};

}  // namespace Engine
