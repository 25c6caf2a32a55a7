#pragma once

#include "core/timer/Action.h"

namespace QuorelCore {

// The payload of the request to show the wait screen
// (AppMsg::UI_DisplayWaitTimeUI): how long it shows, and what runs after.
struct WaitTimeActionClass {
    float waitTime = 0;
    // May be null.
    Action action;
};

}  // namespace QuorelCore
