/*
 * Naming itself as T keeps its instance apart from other uint32_t buses.
 */
#pragma once

#include <cstdint>

#include "core/bus/BaseDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

class GameDispatcher : public BaseDispatcher<GameDispatcher, uint32_t, Payload> {};

}  // namespace QuorelCore
