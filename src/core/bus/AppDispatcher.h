/*
 * Runs listeners of a numeric id synchronously, before Dispatch returns to the sender.
 */
#pragma once

#include <cstdint>

#include "core/bus/BaseDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

class AppDispatcher : public BaseDispatcher<AppDispatcher, uint32_t, Payload> {};

}  // namespace QuorelCore
