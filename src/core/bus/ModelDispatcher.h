/*
 * A bus for uint32_t ids and Payload values; BaseDispatcher supplies all its behaviour.
 */
#pragma once

#include <cstdint>

#include "core/bus/BaseDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

class ModelDispatcher : public BaseDispatcher<ModelDispatcher, uint32_t, Payload> {};

}  // namespace QuorelCore
