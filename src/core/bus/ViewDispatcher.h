#pragma once

#include <cstdint>

#include "core/bus/BaseDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

// Cached by controllers, models and screens; nothing dispatches on it yet.
class ViewDispatcher : public BaseDispatcher<ViewDispatcher, int32_t, Payload> {};

}  // namespace QuorelCore
