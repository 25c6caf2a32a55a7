#pragma once

#include <cstdint>

#include "core/bus/BaseMainThreadDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

// The native-callback bus: what the native host reports, posted from whichever thread it arrives
// on and delivered on the main thread (ids in ChannelRawMsg and ChannelMsg).
class ChannelDispatcher : public BaseMainThreadDispatcher<ChannelDispatcher, uint32_t, Payload> {};

}  // namespace QuorelCore
