#pragma once

#include <cstdint>
#include <span>

namespace QuorelCore {

// Byte-order conversions between this machine and the network (big-endian).
class NetEndianUtil {
  public:
    // Reversed in place on a little-endian machine.
    static void HostToNetworkOrder(std::span<std::uint8_t> bytes);
    static void NetworkToHostOrder(std::span<std::uint8_t> bytes);
    static std::int16_t HostToNetworkOrder(std::int16_t value);
    static std::int32_t HostToNetworkOrder(std::int32_t value);
    static std::int64_t HostToNetworkOrder(std::int64_t value);
    static std::int16_t NetworkToHostOrder(std::int16_t value);
    static std::int32_t NetworkToHostOrder(std::int32_t value);
    static std::int64_t NetworkToHostOrder(std::int64_t value);
    static std::uint32_t NetworkToHostOrder(std::uint32_t value);
};

}  // namespace QuorelCore
