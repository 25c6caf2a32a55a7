#pragma once

#include <any>
#include <cstdint>

#include "engine/render/MathTypes.h"
#include "toolkit/Signal.h"

namespace Toolkit {

class Object;

enum class EventType : std::uint8_t {
    Click,
    TouchBegin,
    TouchMove,
    TouchEnd,
    RollOver,
    RollOut,
    AddedToStage,
    RemovedFromStage,
    Drop,
    Count,
};

// Whether the event climbs from its target through the parents.
constexpr bool Bubbles(EventType type) {
    return type == EventType::Click || type == EventType::TouchBegin ||
           type == EventType::TouchMove || type == EventType::TouchEnd || type == EventType::Drop;
}

// One event as its handlers see it. One context travels the whole bubbling
// path; `sender` is the object whose handlers run now.
class EventContext {
  public:
    EventType type = EventType::Click;
    // The object whose handlers run now.
    Object* sender = nullptr;
    // The object the event began at.
    Object* initiator = nullptr;
    // The touch position in root space (y down).
    Engine::Vector2 position;
    int touchId = 0;
    // What the event carries (the dragged data of a drop, for instance).
    std::any data;

    void StopPropagation() { stopped_ = true; }
    bool IsPropagationStopped() const { return stopped_; }
    // Used by the dispatcher to reuse one context.
    void ResetPropagation() { stopped_ = false; }

  private:
    bool stopped_ = false;
};

using EventHandler = Delegate<EventContext&>;
using EventListener = Signal<EventContext&>;

}  // namespace Toolkit
