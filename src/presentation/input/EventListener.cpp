/*
 * Holds the lookups, the collider getters and the clearing of delegates; the event handlers
 * themselves are inline in the class. The lookups share WorldInputAccess, so asking again for the
 * same object gives the listener it already has.
 */
#include "presentation/input/EventListener.h"

#include "presentation/input/WorldInputAccess.h"

namespace QuorelCore {

EventListener* EventListener::Get(Engine::SceneObject* obj) {
    return WorldInputAccess::GetOrAdd<EventListener>(obj);
}

EventListener* EventListener::Get(const Engine::Component* component) {
    return WorldInputAccess::GetOrAdd<EventListener>(component);
}

// The flag only controls adding a BoxCollider2D where there is none; an object that has one keeps
// it. The listener is fetched either way.
EventListener* EventListener::GetForm2D(Engine::SceneObject* obj, bool isAutoCreateCollider) {
    return WorldInputAccess::GetWithCollider<EventListener, Engine::BoxCollider2D>(
        obj, isAutoCreateCollider);
}

EventListener* EventListener::GetForm2D(const Engine::Component* component,
                                        bool isAutoCreateCollider) {
    // A null component becomes a null object, for which the overload above returns null.
    return GetForm2D(component != nullptr ? component->GetSceneObject() : nullptr,
                     isAutoCreateCollider);
}

EventListener* EventListener::GetForm3D(Engine::SceneObject* obj, bool isAutoCreateCollider) {
    return WorldInputAccess::GetWithCollider<EventListener, Engine::BoxCollider>(
        obj, isAutoCreateCollider);
}

EventListener* EventListener::GetForm3D(const Engine::Component* component,
                                        bool isAutoCreateCollider) {
    return GetForm3D(component != nullptr ? component->GetSceneObject() : nullptr,
                     isAutoCreateCollider);
}

Engine::BoxCollider2D* EventListener::GetBoxCollider2D() {
    return WorldInputAccess::KeptOrNew(boxCollider2D, *this);
}

Engine::BoxCollider* EventListener::GetBoxCollider() {
    return WorldInputAccess::KeptOrNew(boxCollider, *this);
}

void EventListener::ClearAllEvent() {
    // The loop goes over pointers so that Clear acts on the members and not on copies.
    for (VoidDataDelegate* callback :
         {&onClickDown, &onClickUp, &onClick, &onInitializePotentialDrag, &onBeginDrag, &onDrag,
          &onEndDrag, &onDrop, &onPointerEnter, &onPointerExit, &onScroll}) {
        callback->Clear();
    }
    // These have another delegate type, so they cannot share the list above.
    for (VoidBaseDataDelegate* callback : {&onSubmit, &onSelect, &onDeselect, &onUpdateSelect}) {
        callback->Clear();
    }
}

}  // namespace QuorelCore
