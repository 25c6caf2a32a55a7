/*
 * A separate bus type for uint32_t ids and Payload values, built on BaseDispatcher.
 */
#pragma once

#include <cstdint>

#include "core/bus/BaseDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

class UICtrlDispatcher : public BaseDispatcher<UICtrlDispatcher, uint32_t, Payload> {};

}  // namespace QuorelCore
