/*
 * Turns presses on an object into a drag by means of three touch handlers that share one
 * DragState. Begin records where the touch and the object were, MoveTo waits for the touch to
 * travel kStartDistance and then places the object, and End closes the drag. MoveTo and End ignore
 * touches other than the recorded one.
 */
#include "toolkit/Draggable.h"

#include <cmath>
#include <memory>

#include "toolkit/Component.h"
#include "toolkit/Object.h"

namespace Toolkit {

namespace {

struct DragState {
    Draggable::Callbacks callbacks;
    bool pressed = false;
    bool dragging = false;
    bool pinned = false;  // the start callback kept the object in place
    int touchId = 0;
    Engine::Vector2 pressRoot;
    Engine::Vector2 startPos;
};

Engine::Vector2 ToParent(const Object& object, Engine::Vector2 root) {
    const Component* parent = object.Parent();
    return parent != nullptr ? parent->RootToLocal(root) : root;
}

void Begin(Object& object, DragState& s, EventContext& e) {
    s.pressed = true;
    s.dragging = false;
    s.pinned = false;
    s.touchId = e.touchId;
    s.pressRoot = e.position;
    s.startPos = object.Position();
}

void MoveTo(Object& object, DragState& s, EventContext& e) {
    if (!s.pressed || e.touchId != s.touchId) {
        return;
    }
    if (!s.dragging) {
        const float dx = e.position.x - s.pressRoot.x;
        const float dy = e.position.y - s.pressRoot.y;
        // A press at (100, 100) moved to (103, 104) is exactly 5 away and starts the drag; less
        // than that is still a plain press, for which none of the callbacks run.
        if (std::hypot(dx, dy) < Draggable::kStartDistance) {
            return;
        }
        s.dragging = true;
        if (s.callbacks.onDragStart) {
            s.callbacks.onDragStart(e);
            s.pinned = e.IsPropagationStopped();
        }
    }
    if (!s.pinned) {
        // The offset is measured from the press, not from the last move, so rounding does not add
        // up. Both points go through the parent because the object's position is in the parent's
        // space.
        const Engine::Vector2 from = ToParent(object, s.pressRoot);
        const Engine::Vector2 to = ToParent(object, e.position);
        object.SetPosition(s.startPos.x + to.x - from.x, s.startPos.y + to.y - from.y);
    }
    if (s.callbacks.onDragMove) {
        s.callbacks.onDragMove(e);
    }
}

void End(DragState& s, EventContext& e) {
    if (!s.pressed || e.touchId != s.touchId) {
        return;
    }
    s.pressed = false;
    if (s.dragging) {
        s.dragging = false;
        if (s.callbacks.onDragEnd) {
            s.callbacks.onDragEnd(e);
        }
    }
}

}  // namespace

Draggable::Handle Draggable::Enable(Object& object, Callbacks callbacks) {
    // The handlers hold the state together; it is freed when the last of them is gone.
    auto state = std::make_shared<DragState>();
    state->callbacks = std::move(callbacks);
    Object* target = &object;
    Handle handle;
    handle.begin =
        object.OnTouchBegin().Add([target, state](EventContext& e) { Begin(*target, *state, e); });
    handle.move =
        object.OnTouchMove().Add([target, state](EventContext& e) { MoveTo(*target, *state, e); });
    handle.end = object.OnTouchEnd().Add([state](EventContext& e) { End(*state, e); });
    return handle;
}

void Draggable::Disable(Object& object, Handle handle) {
    object.OnTouchBegin().Remove(handle.begin);
    object.OnTouchMove().Remove(handle.move);
    object.OnTouchEnd().Remove(handle.end);
}

}  // namespace Toolkit
