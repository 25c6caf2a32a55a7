/*
 * Declares a component that other code reaches through static getters and then listens to through
 * public delegates. An event enters by one of the handler methods, which runs the matching
 * delegate. The two collider refs are filled on demand by the collider getters. ClearAllEvent
 * drops all the callbacks at once, and OnDestroy runs it.
 */
#pragma once

#include "core/bus/InputDelegates.h"
#include "engine/input/EventData.h"
#include "engine/input/EventHandlers.h"
#include "engine/render/Collider.h"
#include "engine/render/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuorelCore {

// Turns the drag events of its world object (and its taps) into callbacks.
class DragListener : public Engine::Component,
                     public Engine::IInitializePotentialDragHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler,
                     public Engine::IDropHandler,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IPointerClickHandler {
  public:
    VoidDataDelegate onInitializePotentialDrag;
    VoidDataDelegate onBeginDrag;
    VoidDataDelegate onDrag;
    VoidDataDelegate onEndDrag;
    VoidDataDelegate onDrop;
    // Run by OnPointerDown, not by OnPointerClick, so a press alone is enough.
    VoidDataDelegate onClickDown;
    VoidDataDelegate onClickUp;
    VoidDataDelegate onClick;
    // The one delegate here that is run with BaseEventData; the rest get pointer data.
    VoidBaseDataDelegate onUpdateSelect;
    // Empty until GetBoxCollider2D adds a collider or other code sets it; GetForm2D leaves it as
    // it is.
    Engine::Ref<Engine::BoxCollider2D> boxCollider2D;
    Engine::Ref<Engine::BoxCollider> boxCollider;

    // Adds the listener if the object has none; a null object gives null, so check before
    // subscribing.
    static DragListener* Get(Engine::SceneObject* obj);
    static DragListener* Get(const Engine::Component* component);
    static DragListener* GetForm2D(Engine::SceneObject* obj, bool isAutoCreateCollider);
    static DragListener* GetForm2D(const Engine::Component* component, bool isAutoCreateCollider);
    static DragListener* GetForm3D(Engine::SceneObject* obj, bool isAutoCreateCollider);
    static DragListener* GetForm3D(const Engine::Component* component, bool isAutoCreateCollider);

    // Can add a component, so it is more than a plain read; later calls return the same collider
    // while it exists.
    Engine::BoxCollider2D* GetBoxCollider2D();
    Engine::BoxCollider* GetBoxCollider();
    void ClearAllEvent();

    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDrop(Engine::PointerEventData& eventData) override;
    // The engine sends no selection events; whoever drives a selection calls it.
    void OnUpdateSelected(Engine::BaseEventData& eventData);
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnDestroy() override;
};

}  // namespace QuorelCore
