/*
 * Synchronous bus keyed by text, so ids match by content, not number.
 */
#pragma once

#include <string>

#include "core/bus/BaseDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

class DataDispatcher : public BaseDispatcher<DataDispatcher, std::string, Payload> {};

}  // namespace QuorelCore
