/*
 * Finds or creates the listener of an object and turns the input handlers into calls of its public
 * delegates. The getters differ in whether they also see to a collider, and each input handler
 * runs one delegate with the event it was given. Other code subscribes once a getter has returned
 * the listener, and destruction empties every delegate.
 */
#include "presentation/input/DragListener.h"

#include "presentation/input/WorldInputAccess.h"

namespace QuorelCore {
DragListener* DragListener::Get(Engine::SceneObject* obj) {
    return WorldInputAccess::GetOrAdd<DragListener>(obj);
}

DragListener* DragListener::Get(const Engine::Component* component) {
    return WorldInputAccess::GetOrAdd<DragListener>(component);
}

// The collider is seen to before the listener, and only if the flag is set and the object has no
// BoxCollider2D yet. With the flag false this is the same as Get.
DragListener* DragListener::GetForm2D(Engine::SceneObject* obj, bool isAutoCreateCollider) {
    return WorldInputAccess::GetWithCollider<DragListener, Engine::BoxCollider2D>(
        obj, isAutoCreateCollider);
}

DragListener* DragListener::GetForm2D(const Engine::Component* component,
                                      bool isAutoCreateCollider) {
    // The conditional has an object pointer type, which picks the overload above; a bare nullptr
    // would fit both overloads and not compile.
    return GetForm2D(component != nullptr ? component->GetSceneObject() : nullptr,
                     isAutoCreateCollider);
}

DragListener* DragListener::GetForm3D(Engine::SceneObject* obj, bool isAutoCreateCollider) {
    return WorldInputAccess::GetWithCollider<DragListener, Engine::BoxCollider>(
        obj, isAutoCreateCollider);
}

DragListener* DragListener::GetForm3D(const Engine::Component* component,
                                      bool isAutoCreateCollider) {
    return GetForm3D(component != nullptr ? component->GetSceneObject() : nullptr,
                     isAutoCreateCollider);
}

Engine::BoxCollider2D* DragListener::GetBoxCollider2D() {
    return WorldInputAccess::KeptOrNew(boxCollider2D, *this);
}

Engine::BoxCollider* DragListener::GetBoxCollider() {
    return WorldInputAccess::KeptOrNew(boxCollider, *this);
}

void DragListener::ClearAllEvent() {
    // A pointer-data delegate added to the class must be added to this list too, or it stays
    // filled.
    for (VoidDataDelegate* callback : {&onInitializePotentialDrag, &onBeginDrag, &onDrag,
                                       &onEndDrag, &onDrop, &onClickDown, &onClickUp, &onClick}) {
        callback->Clear();
    }
    // Cleared apart from the others because its delegate type differs and an initializer list
    // holds one type.
    onUpdateSelect.Clear();
}

void DragListener::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
    onInitializePotentialDrag(eventData);
}
void DragListener::OnBeginDrag(Engine::PointerEventData& eventData) {
    onBeginDrag(eventData);
}
void DragListener::OnDrag(Engine::PointerEventData& eventData) {
    onDrag(eventData);
}
void DragListener::OnEndDrag(Engine::PointerEventData& eventData) {
    onEndDrag(eventData);
}
void DragListener::OnDrop(Engine::PointerEventData& eventData) {
    onDrop(eventData);
}
void DragListener::OnUpdateSelected(Engine::BaseEventData& eventData) {
    onUpdateSelect(eventData);
}
void DragListener::OnPointerDown(Engine::PointerEventData& eventData) {
    onClickDown(eventData);
}
void DragListener::OnPointerUp(Engine::PointerEventData& eventData) {
    onClickUp(eventData);
}
void DragListener::OnPointerClick(Engine::PointerEventData& eventData) {
    onClick(eventData);
}
void DragListener::OnDestroy() {
    ClearAllEvent();
}

}  // namespace QuorelCore
