#pragma once

#include "engine/render/MathTypes.h"
#include "engine/scene/Ref.h"

namespace Engine {

class BaseRaycaster;
class EventSystem;
class SceneObject;

// One object found under a screen position by a raycaster.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;
    // The hit's place in its raycaster's own list.
    int index = 0;
    // Drawing order among canvas graphics (higher is on top).
    int depth = 0;
    // The hit renderer's sorting layer value and order (higher is on top).
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

// What every event of the event system carries.
class BaseEventData {
  public:
    explicit BaseEventData(EventSystem* eventSystem);
    virtual ~BaseEventData() = default;

    // Null once that event system is gone.
    EventSystem* GetEventSystem() const;
    bool used = false;

  private:
    Ref<EventSystem> eventSystem_;
};

// A pointer (touch or mouse) event: where it is, what it is over and which
// objects it pressed or drags.
class PointerEventData : public BaseEventData {
  public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerEnter;
    // The object that took the press.
    Ref<SceneObject> pointerPress;
    // The object the press landed on, whether or not it handles presses.
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    // The press object of the pointer's last release (for click counts).
    Ref<SceneObject> lastPress;
};

}  // namespace Engine
