/*
 * Declares the component that gives each input event of an object its own delegate. The handlers
 * are one-line calls: the event comes in by reference and goes straight to the delegate, with no
 * filter and no state kept between events. Callers get the component from a static getter and add
 * callbacks to the public delegates. Everyone who asks for the same object shares one listener, so
 * ClearAllEvent also removes the callbacks of others.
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

// Turns every event of its world object into callbacks: pointer, drag, drop and scroll events
// as the engine's event system sends them, and the selection events (select, deselect,
// update-selected, submit) for whoever drives a selection, as the engine itself sends none.
class EventListener : public Engine::Component,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler,
                      public Engine::IDragHandler,
                      public Engine::IDropHandler,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler,
                      public Engine::IScrollHandler,
                      public Engine::IInitializePotentialDragHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IEndDragHandler {
  public:
    // Run by OnPointerDown, so it does not mean that a click was completed; that is onClick.
    VoidDataDelegate onClickDown;
    VoidDataDelegate onClickUp;
    VoidDataDelegate onClick;
    VoidDataDelegate onInitializePotentialDrag;
    VoidDataDelegate onBeginDrag;
    VoidDataDelegate onDrag;
    VoidDataDelegate onEndDrag;
    VoidDataDelegate onDrop;
    VoidDataDelegate onPointerEnter;
    VoidDataDelegate onPointerExit;
    VoidDataDelegate onScroll;
    // This and the next three are run with BaseEventData, so their callbacks cannot count on
    // pointer data.
    VoidBaseDataDelegate onSubmit;
    VoidBaseDataDelegate onSelect;
    VoidBaseDataDelegate onDeselect;
    VoidBaseDataDelegate onUpdateSelect;
    // Set by GetBoxCollider2D when it adds a collider, and not by GetForm2D, which leaves the ref
    // alone.
    Engine::Ref<Engine::BoxCollider2D> boxCollider2D;
    Engine::Ref<Engine::BoxCollider> boxCollider;

    static EventListener* Get(Engine::SceneObject* obj);
    static EventListener* Get(const Engine::Component* component);
    // With the flag false no collider is added, and the call comes down to Get.
    static EventListener* GetForm2D(Engine::SceneObject* obj, bool isAutoCreateCollider);
    static EventListener* GetForm2D(const Engine::Component* component, bool isAutoCreateCollider);
    static EventListener* GetForm3D(Engine::SceneObject* obj, bool isAutoCreateCollider);
    static EventListener* GetForm3D(const Engine::Component* component, bool isAutoCreateCollider);

    // Returns the collider in the ref while it lives and otherwise adds one, so even a call meant
    // as a read can change the object.
    Engine::BoxCollider2D* GetBoxCollider2D();
    Engine::BoxCollider* GetBoxCollider();
    // The delegates are listed by hand in this method, so a new one needs an entry there.
    void ClearAllEvent();

    void OnPointerEnter(Engine::PointerEventData& eventData) override { onPointerEnter(eventData); }
    void OnPointerExit(Engine::PointerEventData& eventData) override { onPointerExit(eventData); }
    void OnDrag(Engine::PointerEventData& eventData) override { onDrag(eventData); }
    void OnDrop(Engine::PointerEventData& eventData) override { onDrop(eventData); }
    void OnPointerDown(Engine::PointerEventData& eventData) override { onClickDown(eventData); }
    void OnPointerUp(Engine::PointerEventData& eventData) override { onClickUp(eventData); }
    void OnPointerClick(Engine::PointerEventData& eventData) override { onClick(eventData); }
    void OnSelect(Engine::BaseEventData& eventData) { onSelect(eventData); }
    void OnDeselect(Engine::BaseEventData& eventData) { onDeselect(eventData); }
    void OnScroll(Engine::PointerEventData& eventData) override { onScroll(eventData); }
    void OnUpdateSelected(Engine::BaseEventData& eventData) { onUpdateSelect(eventData); }
    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override {
        onInitializePotentialDrag(eventData);
    }
    void OnBeginDrag(Engine::PointerEventData& eventData) override { onBeginDrag(eventData); }
    void OnEndDrag(Engine::PointerEventData& eventData) override { onEndDrag(eventData); }
    void OnSubmit(Engine::BaseEventData& eventData) { onSubmit(eventData); }
    // Lets go of the callbacks with the component, so that nothing they captured is held through
    // it.
    void OnDestroy() override { ClearAllEvent(); }
};

}  // namespace QuorelCore
