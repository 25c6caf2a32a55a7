#pragma once

#include <cstdint>

namespace QuorelCore {

// The state of a server socket as the wrapper reports it.
enum class WebSocketStatus : std::uint8_t {
    Connecting = 0,
    Open = 1,
    Closing = 2,
    Closed = 3,
    Unknown = 4,
};

}  // namespace QuorelCore
