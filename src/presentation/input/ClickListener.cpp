/*
 * Turns pointer events into callbacks through a small press state. OnPointerDown starts a press
 * and stores its time, Update marks it as a long press once it has lasted long enough, and
 * OnPointerUp and OnPointerClick read that mark to choose their callbacks. The mark outlives the
 * release and is cleared by the next press or by an exit. The static getters obtain the component
 * through WorldInputAccess, and the 2D and 3D forms differ only in the collider type.
 */
#include "presentation/input/ClickListener.h"

#include "engine/time/Time.h"
#include "presentation/input/WorldInputAccess.h"

namespace QuorelCore {

ClickListener* ClickListener::Get(Engine::SceneObject* obj) {
    return WorldInputAccess::GetOrAdd<ClickListener>(obj);
}

ClickListener* ClickListener::Get(const Engine::Component* component) {
    return WorldInputAccess::GetOrAdd<ClickListener>(component);
}

ClickListener* ClickListener::GetForm2D(Engine::SceneObject* obj, bool isAutoCreateCollider) {
    return WorldInputAccess::GetWithCollider<ClickListener, Engine::BoxCollider2D>(
        obj, isAutoCreateCollider);
}

ClickListener* ClickListener::GetForm2D(const Engine::Component* component,
                                        bool isAutoCreateCollider) {
    // A null component is passed on as a null object, so both overloads treat it alike.
    return GetForm2D(component != nullptr ? component->GetSceneObject() : nullptr,
                     isAutoCreateCollider);
}

ClickListener* ClickListener::GetForm3D(Engine::SceneObject* obj, bool isAutoCreateCollider) {
    return WorldInputAccess::GetWithCollider<ClickListener, Engine::BoxCollider>(
        obj, isAutoCreateCollider);
}

ClickListener* ClickListener::GetForm3D(const Engine::Component* component,
                                        bool isAutoCreateCollider) {
    return GetForm3D(component != nullptr ? component->GetSceneObject() : nullptr,
                     isAutoCreateCollider);
}

Engine::BoxCollider2D* ClickListener::GetBoxCollider2D() {
    return WorldInputAccess::KeptOrNew(boxCollider2D, *this);
}

Engine::BoxCollider* ClickListener::GetBoxCollider() {
    return WorldInputAccess::KeptOrNew(boxCollider, *this);
}

void ClickListener::ClearAllEvent() {
    onPointerEnter = nullptr;
    onPointerExit = nullptr;
    onClickDown = nullptr;
    onClickUp = nullptr;
    onClick = nullptr;
    onDblClick = nullptr;
    onLongPress = nullptr;
    onLongPressUp = nullptr;
}

void ClickListener::InvokeOnClick(Engine::PointerEventData& eventData) {
    if (onClick) {
        onClick(eventData);
    }
}

void ClickListener::OnPointerEnter(Engine::PointerEventData& eventData) {
    if (onPointerEnter) {
        onPointerEnter(eventData);
    }
}

// A press that leaves the object never becomes a long press.
void ClickListener::OnPointerExit(Engine::PointerEventData& eventData) {
    if (onPointerExit) {
        onPointerExit(eventData);
    }
    isPointerDown = false;
    // With the mark cleared, a release after leaving the object does not call onLongPressUp, even
    // if onLongPress has already run.
    isLongPressTriggered = false;
}

void ClickListener::OnPointerDown(Engine::PointerEventData& eventData) {
    if (onClickDown) {
        onClickDown(eventData);
    }
    isPointerDown = true;
    isLongPressTriggered = false;
    // Scaled time, to match the clock Update reads; while the time scale is 0 a hold does not get
    // any longer.
    pointerDownTime = Engine::Time::ScaledTime();
}

// The long-press flag stays set after the release, so the click that follows can be dropped.
void ClickListener::OnPointerUp(Engine::PointerEventData& eventData) {
    if (onClickUp) {
        onClickUp(eventData);
    }
    isPointerDown = false;
    // A long press ends with both callbacks: onClickUp first, then onLongPressUp.
    if (isLongPressTriggered && onLongPressUp) {
        onLongPressUp(eventData);
    }
}

void ClickListener::OnPointerClick(Engine::PointerEventData& eventData) {
    // The double click does not replace the click: with clickCount 1 and then 2, onClick runs
    // twice and onDblClick once, just before the second onClick.
    if (onDblClick && eventData.clickCount == 2) {
        onDblClick(eventData);
    }
    // The mark alone does not drop the click: without an onLongPress callback, a long hold still
    // counts as a click.
    if (onLongPress && isLongPressTriggered) {
        return;
    }
    if (onClick) {
        onClick(eventData);
    }
}

void ClickListener::Update() {
    // With a duration of 1 and a press at 5.0, a frame at 5.9 returns here and a frame at 6.0 goes
    // on.
    if (!isPointerDown || isLongPressTriggered ||
        Engine::Time::ScaledTime() - pointerDownTime < longPressDuration) {
        return;
    }
    // Set before the callback and even without one, so each press triggers at most once.
    isLongPressTriggered = true;
    if (onLongPress) {
        onLongPress(*GetSceneObject());
    }
}

void ClickListener::OnDestroy() {
    // Releases the callbacks together with whatever they captured.
    ClearAllEvent();
}

}  // namespace QuorelCore
