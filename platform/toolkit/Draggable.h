#pragma once

#include <functional>

#include "toolkit/EventContext.h"

namespace Toolkit {

class Object;

// Makes an object follow the touch that presses it, once the touch has moved
// more than a few units. The callbacks see the touch events; a drag-start
// callback that stops the event's propagation keeps the object in place (to
// start a DragDropManager drag instead, for instance).
//
// The drag state lives in handlers on the object itself, so it goes with the
// object; Disable with the handle Enable gave removes them.
class Draggable {
  public:
    static constexpr float kStartDistance = 5;

    struct Callbacks {
        std::function<void(EventContext&)> onDragStart;
        std::function<void(EventContext&)> onDragMove;
        std::function<void(EventContext&)> onDragEnd;
    };

    // The handlers Enable added.
    struct Handle {
        int begin = 0;
        int move = 0;
        int end = 0;
    };

    static Handle Enable(Object& object, Callbacks callbacks = {});
    static void Disable(Object& object, Handle handle);
};

}  // namespace Toolkit
