/*
 * Collects key and pointer events in a queue and turns them into per-frame input state once
 * ProcessFrame runs. Each queued event updates the held keys and, for pointers, the position, the
 * touch list and the frame's event list before the listeners hear of it. Queries made between two
 * ProcessFrame calls therefore see one stable frame.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/time/CallbackGuard.h"

namespace Engine {

void InputState::QueueKeyDown(KeyCode key) {
    queue_.push_back({true, true, key, {}});
}

void InputState::QueueKeyUp(KeyCode key) {
    queue_.push_back({true, false, key, {}});
}

void InputState::QueuePointer(const PointerEvent& event) {
    queue_.push_back({false, event.kind != PointerEvent::Kind::Up, KeyCode::None, event});
}

KeyCode InputState::ButtonKey(int pointerId) {
    // Pointers from 3 up have no key, but are still tracked as touches and still reach the
    // listeners.
    if (pointerId < 0 || pointerId > 2) {
        return KeyCode::None;
    }
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + pointerId);
}

void InputState::ProcessFrame() {
    down_.clear();
    up_.clear();
    framePointers_.clear();
    // Listeners may queue further events: those wait for the next frame.
    applying_.swap(queue_);
    for (const Queued& event : applying_) {
        Apply(event);
    }
    // Leaves an empty buffer for the next swap to hand to queue_; otherwise old events would be
    // applied again.
    applying_.clear();
}

void InputState::Apply(const Queued& event) {
    KeyCode key = event.key;
    bool press = event.down;
    if (!event.isKey) {
        key = ButtonKey(event.pointer.pointerId);
        pointerPosition_ = event.pointer.position;
        TrackTouch(event.pointer);
        framePointers_.push_back(event.pointer);
        press = event.pointer.kind == PointerEvent::Kind::Down;
        if (event.pointer.kind == PointerEvent::Kind::Move) {
            key = KeyCode::None;
        }
    }
    if (key != KeyCode::None) {
        // Only a change of held_ counts, so a repeated press of a held key gives no second down,
        // and an up without a press gives no up. A press and release in one frame leave the key in
        // both down_ and up_ but not in held_.
        if (press && held_.insert(key).second) {
            down_.insert(key);
        } else if (!press && held_.erase(key) > 0) {
            up_.insert(key);
        }
    }
    if (!event.isKey) {
        // Iterates over a copy because a listener may add or remove listeners. One removed during
        // this event is still called for it, and one added waits for the next event.
        std::vector<std::pair<int, PointerListener>> listeners = listeners_;
        for (auto& entry : listeners) {
            CallbackGuard::Run([&] { entry.second(event.pointer); });
        }
    }
}

void InputState::TrackTouch(const PointerEvent& pointer) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == pointer.pointerId; });
    if (pointer.kind == PointerEvent::Kind::Up) {
        if (it != touches_.end()) {
            touches_.erase(it);
        }
    } else if (it != touches_.end()) {
        it->position = pointer.position;
    } else if (pointer.kind == PointerEvent::Kind::Down) {
        // Only a Down starts a touch, so a Move of a pointer that is not down (a hovering mouse)
        // adds none.
        touches_.push_back({pointer.pointerId, pointer.position});
    }
}

int InputState::AddPointerListener(PointerListener listener) {
    int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void InputState::RemovePointerListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Engine
