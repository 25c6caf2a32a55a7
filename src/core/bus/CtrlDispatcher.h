/*
 * Separate singleton and tables let its numeric ids overlap other buses' ids.
 */
#pragma once

#include <cstdint>

#include "core/bus/BaseDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

class CtrlDispatcher : public BaseDispatcher<CtrlDispatcher, uint32_t, Payload> {};

}  // namespace QuorelCore
