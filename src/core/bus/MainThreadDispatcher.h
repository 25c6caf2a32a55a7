#pragma once

#include <cstdint>

#include "core/bus/BaseMainThreadDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

// Hands the application's focus-regained and resume events to the main loop, one frame later
// (ids in MainThreadMsg).
class MainThreadDispatcher
    : public BaseMainThreadDispatcher<MainThreadDispatcher, uint32_t, Payload> {};

}  // namespace QuorelCore
