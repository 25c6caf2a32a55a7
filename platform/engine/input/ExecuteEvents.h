#pragma once

#include "engine/input/EventData.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/CallbackGuard.h"

namespace Engine {

// Delivers an event to the handlers on one object.
class ExecuteEvents {
  public:
    // Runs one kind of handler (IPointerClickHandler and so on) with the data.
    template <class T>
    using EventFunction = void (*)(T& handler, BaseEventData& eventData);

    static void PointerEnter(IPointerEnterHandler& h, BaseEventData& d) {
        h.OnPointerEnter(Pointer(d));
    }
    static void PointerExit(IPointerExitHandler& h, BaseEventData& d) {
        h.OnPointerExit(Pointer(d));
    }
    static void InitializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d) {
        h.OnInitializePotentialDrag(Pointer(d));
    }
    static void Drop(IDropHandler& h, BaseEventData& d) { h.OnDrop(Pointer(d)); }
    static void PointerDown(IPointerDownHandler& h, BaseEventData& d) {
        h.OnPointerDown(Pointer(d));
    }
    static void PointerUp(IPointerUpHandler& h, BaseEventData& d) { h.OnPointerUp(Pointer(d)); }
    static void PointerClick(IPointerClickHandler& h, BaseEventData& d) {
        h.OnPointerClick(Pointer(d));
    }
    static void BeginDrag(IBeginDragHandler& h, BaseEventData& d) { h.OnBeginDrag(Pointer(d)); }
    static void Drag(IDragHandler& h, BaseEventData& d) { h.OnDrag(Pointer(d)); }
    static void EndDrag(IEndDragHandler& h, BaseEventData& d) { h.OnEndDrag(Pointer(d)); }
    static void Scroll(IScrollHandler& h, BaseEventData& d) { h.OnScroll(Pointer(d)); }

    static constexpr EventFunction<IPointerEnterHandler> pointerEnterHandler = &PointerEnter;
    static constexpr EventFunction<IPointerExitHandler> pointerExitHandler = &PointerExit;
    static constexpr EventFunction<IInitializePotentialDragHandler> initializePotentialDrag =
        &InitializePotentialDrag;
    static constexpr EventFunction<IDropHandler> dropHandler = &Drop;
    static constexpr EventFunction<IPointerDownHandler> pointerDownHandler = &PointerDown;
    static constexpr EventFunction<IPointerUpHandler> pointerUpHandler = &PointerUp;
    static constexpr EventFunction<IPointerClickHandler> pointerClickHandler = &PointerClick;
    static constexpr EventFunction<IBeginDragHandler> beginDragHandler = &BeginDrag;
    static constexpr EventFunction<IDragHandler> dragHandler = &Drag;
    static constexpr EventFunction<IEndDragHandler> endDragHandler = &EndDrag;
    static constexpr EventFunction<IScrollHandler> scrollHandler = &Scroll;

    // Calls `functor` on every active and enabled component of `target` that
    // is a T, in component order, the object alone (not its parents); a
    // handler's exception is logged and the others still run. True when at
    // least one handler was found.
    template <class T>
    static bool Execute(SceneObject* target, BaseEventData& eventData, EventFunction<T> functor) {
        if (target == nullptr) {
            return false;
        }
        bool handled = false;
        for (Component* component : target->GetComponents<Component>()) {
            T* handler = dynamic_cast<T*>(component);
            if (handler == nullptr || !component->IsActiveAndEnabled()) {
                continue;
            }
            handled = true;
            CallbackGuard::Run([&] { functor(*handler, eventData); });
        }
        return handled;
    }

  private:
    // Pointer handlers take pointer events only: other data throws
    // std::bad_cast, which Execute logs.
    static PointerEventData& Pointer(BaseEventData& data) {
        return dynamic_cast<PointerEventData&>(data);
    }
};

}  // namespace Engine
