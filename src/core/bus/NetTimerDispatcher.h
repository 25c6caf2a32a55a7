/*
 * A Payload bus keyed by text ids; BaseDispatcher supplies all its behaviour.
 */
#pragma once

#include <string>

#include "core/bus/BaseDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

class NetTimerDispatcher : public BaseDispatcher<NetTimerDispatcher, std::string, Payload> {};

}  // namespace QuorelCore
