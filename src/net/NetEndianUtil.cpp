/*
 * Converts integers and byte runs between this machine's order and big-endian by reversing their
 * bytes on a little-endian machine and leaving them alone otherwise. Reversal undoes itself, so
 * both directions share one path.
 */
#include "net/NetEndianUtil.h"

#include <algorithm>
#include <bit>

namespace QuorelCore {
namespace {

constexpr bool kLittle = std::endian::native == std::endian::little;

template <class T>
T Swap(T value) {
    using U = std::make_unsigned_t<T>;
    auto bits = static_cast<U>(value);
    U swapped = 0;
    for (unsigned i = 0; i < sizeof(T); ++i) {
        // The lowest byte is taken first and pushed upwards: 0x0102 gives 0x02, then 0x0201.
        swapped = static_cast<U>((swapped << 8) | ((bits >> (8 * i)) & 0xffu));
    }
    return static_cast<T>(swapped);
}

template <class T>
T ToNetwork(T value) {
    return kLittle ? Swap(value) : value;
}

}  // namespace

// The span must hold a single value: 01 02 03 04 becomes 04 03 02 01, which would also exchange
// two 16-bit values.
void NetEndianUtil::HostToNetworkOrder(std::span<std::uint8_t> bytes) {
    if (kLittle) {
        std::reverse(bytes.begin(), bytes.end());
    }
}

void NetEndianUtil::NetworkToHostOrder(std::span<std::uint8_t> bytes) {
    HostToNetworkOrder(bytes);
}

std::int16_t NetEndianUtil::HostToNetworkOrder(std::int16_t value) {
    return ToNetwork(value);
}
std::int32_t NetEndianUtil::HostToNetworkOrder(std::int32_t value) {
    return ToNetwork(value);
}
std::int64_t NetEndianUtil::HostToNetworkOrder(std::int64_t value) {
    return ToNetwork(value);
}
std::int16_t NetEndianUtil::NetworkToHostOrder(std::int16_t value) {
    return ToNetwork(value);
}
std::int32_t NetEndianUtil::NetworkToHostOrder(std::int32_t value) {
    return ToNetwork(value);
}
std::int64_t NetEndianUtil::NetworkToHostOrder(std::int64_t value) {
    return ToNetwork(value);
}
std::uint32_t NetEndianUtil::NetworkToHostOrder(std::uint32_t value) {
    return ToNetwork(value);
}

}  // namespace QuorelCore
