#pragma once

#include <functional>
#include <utility>

#include "core/bus/Payload.h"

namespace QuorelCore {

// The data of a drag: when it is dropped on a drop target, the toolkit calls
// action with the target's own parameter, or with the target component.
struct EventObjWithParam {
    using Action = std::function<void(const Payload&)>;

    Action action;

    explicit EventObjWithParam(Action action) : action(std::move(action)) {}
};

}  // namespace QuorelCore
