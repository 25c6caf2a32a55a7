/*
 * Turns the frame's pointer events into enter, exit, press, click, drag and drop calls on scene
 * objects. Update takes the events in arrival order, finds the data kept for the pointer and
 * passes it to Press, Move or Release. Each of these raycasts first, which also settles enter and
 * exit, and then calls handlers according to what the earlier steps stored in the data. Press sets
 * the press and drag objects, Move may start a drag and withdraw the press, and Release finishes
 * both and clears them.
 */
#include "engine/input/StandaloneInputModule.h"

#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// The object itself or its nearest ancestor with a handler of that kind.
template <class T>
SceneObject* HandlerInHierarchy(SceneObject* object) {
    for (SceneObject* o = object; o != nullptr; o = o->Parent()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            // A component with the handler that is inactive or disabled does not count, so the
            // search goes on to the parent. A null object falls straight through to null.
            if (dynamic_cast<T*>(c) != nullptr && c->IsActiveAndEnabled()) {
                return o;
            }
        }
    }
    return nullptr;
}

// Runs the handler on the object or its nearest ancestor that has one.
template <class T>
SceneObject* ExecuteHierarchy(SceneObject* object, PointerEventData& data,
                              ExecuteEvents::EventFunction<T> function) {
    SceneObject* target = HandlerInHierarchy<T>(object);
    if (target != nullptr) {
        ExecuteEvents::Execute(target, data, function);
    }
    return target;
}

// The nearest object that both lie under (each counts as under itself); null when none.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x != nullptr; x = x->Parent()) {
        for (SceneObject* y = b; y != nullptr; y = y->Parent()) {
            if (x == y) {
                return x;
            }
        }
    }
    return nullptr;
}

}  // namespace

void StandaloneInputModule::Update() {
    EventSystem* system = EventSystem::Current();
    if (system == nullptr) {
        return;
    }
    for (const PointerEvent& event : Input::PointerEvents()) {
        PointerEventData& data = DataFor(event.pointerId, system);
        // Must come before the position is overwritten, as it is the difference from the last
        // event of this pointer.
        data.delta = event.position - data.position;
        data.position = event.position;
        data.used = false;
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                Press(data);
                break;
            case PointerEvent::Kind::Move:
                Move(data);
                break;
            case PointerEvent::Kind::Up:
                Release(data);
                break;
        }
    }
}

void StandaloneInputModule::OnDisable() {
    // A press in progress is dropped whole: no up, click or end of drag later.
    pointers_.clear();
}

const PointerEventData* StandaloneInputModule::PointerData(int pointerId) const {
    for (const auto& data : pointers_) {
        if (data->pointerId == pointerId) {
            return data.get();
        }
    }
    return nullptr;
}

PointerEventData& StandaloneInputModule::DataFor(int pointerId, EventSystem* system) {
    for (auto& data : pointers_) {
        if (data->pointerId == pointerId && data->GetEventSystem() == system) {
            return *data;
        }
    }
    // Data made for another event system is dropped, not reused, so an id has at most one entry
    // and no press carries over between systems.
    std::erase_if(pointers_,
                  [pointerId](const auto& data) { return data->pointerId == pointerId; });
    // Held by unique_ptr so that the reference returned here stays valid when another pointer's
    // entry makes the vector grow.
    auto& made = pointers_.emplace_back(std::make_unique<PointerEventData>(system));
    made->pointerId = pointerId;
    return *made;
}

void StandaloneInputModule::Raycast(PointerEventData& data) {
    // A handler may have destroyed the event system: then nothing is under the pointer.
    hits_.clear();
    if (EventSystem* system = data.GetEventSystem()) {
        system->RaycastAll(data, hits_);
    }
    // The first hit is taken as the topmost one. With no hits the stored result is reset, so the
    // last event's target does not linger.
    data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    EnterAndExit(data, data.pointerCurrentRaycast.gameObject.Get());
}

void StandaloneInputModule::EnterAndExit(PointerEventData& data, SceneObject* entered) {
    SceneObject* left = data.pointerEnter.Get();
    if (left == entered) {
        return;
    }
    // What lies under both stays entered: exits go up to it, enters come down from it.
    SceneObject* common = CommonRoot(left, entered);
    // Moving from C to D, both children of B, makes B the common object: C gets the exit, D the
    // enter, and B and its ancestors get nothing. Moving from C to B itself only exits C.
    for (SceneObject* o = left; o != nullptr && o != common; o = o->Parent()) {
        ExecuteEvents::Execute(o, data, ExecuteEvents::pointerExitHandler);
    }
    // Set between the two loops, so exit handlers still see the old object in the data and enter
    // handlers see the new one.
    data.pointerEnter = entered;
    for (SceneObject* o = entered; o != nullptr && o != common; o = o->Parent()) {
        ExecuteEvents::Execute(o, data, ExecuteEvents::pointerEnterHandler);
    }
}

void StandaloneInputModule::Press(PointerEventData& data) {
    Raycast(data);
    SceneObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.dragging = false;
    // Overrides the delta from Update, which for a new press would be the jump from where the
    // pointer was last seen.
    data.delta = {};
    SceneObject* pressed = ExecuteHierarchy(hit, data, ExecuteEvents::pointerDownHandler);
    if (pressed == nullptr) {
        pressed = HandlerInHierarchy<IPointerClickHandler>(hit);
    }
    const float now = Time::UnscaledTime();
    // lastPress is stored by Release, and clickTime moves on with each press. Presses of one
    // object at 1.0, 1.2 and 1.4 s count 1, 2, 3; another at 1.8 s is 0.4 s later and starts again
    // at 1.
    const bool again =
        pressed != nullptr && data.lastPress == pressed && now - data.clickTime < kMultiClickTime;
    data.clickCount = again ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // Searched from the hit object, not from the press object, so the two can differ, as with a
    // button inside a scrolling list. Move handles that case.
    data.pointerDrag = HandlerInHierarchy<IDragHandler>(hit);
    if (SceneObject* drag = data.pointerDrag.Get()) {
        ExecuteEvents::Execute(drag, data, ExecuteEvents::initializePotentialDrag);
    }
}

void StandaloneInputModule::Move(PointerEventData& data) {
    Raycast(data);
    SceneObject* drag = data.pointerDrag.Get();
    // The drag object is kept only while the pointer is down.
    if (drag == nullptr) {
        return;
    }
    if (!data.dragging) {
        const EventSystem* system = data.GetEventSystem();
        const float threshold =
            static_cast<float>(system != nullptr ? system->pixelDragThreshold : 10);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 <
        // 100 and waits, while (6, 8) gives 100 and begins the drag.
        if ((data.position - data.pressPosition).SqrMagnitude() < threshold * threshold) {
            return;
        }
        ExecuteEvents::Execute(drag, data, ExecuteEvents::beginDragHandler);
        // Set after the begin-drag call, so that handler still sees dragging as false.
        data.dragging = true;
    }
    // Clearing pointerPress below makes this run once per press, although the test is made on each
    // dragging move. When the press object is also the drag object, it stays eligible and a click
    // can still follow the drag.
    if (SceneObject* press = data.pointerPress.Get(); press != nullptr && press != drag) {
        ExecuteEvents::Execute(press, data, ExecuteEvents::pointerUpHandler);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again from the data, since the handlers called above may have changed it.
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::dragHandler);
}

void StandaloneInputModule::Release(PointerEventData& data) {
    Raycast(data);
    SceneObject* press = data.pointerPress.Get();
    if (press != nullptr) {
        ExecuteEvents::Execute(press, data, ExecuteEvents::pointerUpHandler);
    }
    // Looked up after the pointer-up call. A click needs the press object itself to be the nearest
    // click handler under the pointer; a press taken by a child with only a down handler gives its
    // parent no click.
    SceneObject* over =
        HandlerInHierarchy<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    if (press != nullptr && press == over && data.eligibleForClick) {
        ExecuteEvents::Execute(press, data, ExecuteEvents::pointerClickHandler);
    }
    if (data.dragging) {
        // Drop comes before end drag, so the drop handler still finds the drag object and dragging
        // set in the data.
        ExecuteHierarchy(data.pointerCurrentRaycast.gameObject.Get(), data,
                         ExecuteEvents::dropHandler);
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::endDragHandler);
    }
    // Null when a drag withdrew the press, so the next press starts a new click count.
    data.lastPress = press;
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    // A lifted finger is over nothing any more.
    EnterAndExit(data, nullptr);
}

}  // namespace Engine
