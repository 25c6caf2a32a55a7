#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/codec/EncodeConst.h"

namespace QuorelCore {

// Joining byte arrays and readable descriptions of bytes. Stateless.
class BytesUtil {
  public:
    using Bytes = std::vector<uint8_t>;

    // The encoding of String2Bytes and Bytes2String.
    static constexpr const TextEncoding& TextEncode = EncodeConst::UTF8;

    static Bytes Combine(std::span<const uint8_t> bytes1, std::span<const uint8_t> bytes2);
    // `first`, then the first `secondLength` bytes of `second`; ArgumentOutOfRangeException
    // when `secondLength` is negative or longer than `second`.
    static Bytes Combine(std::span<const uint8_t> first, std::span<const uint8_t> second,
                         int secondLength);

    static Bytes String2Bytes(std::string_view text);
    // Invalid UTF-8 becomes U+FFFD.
    static std::string Bytes2String(std::span<const uint8_t> bytes);

    // "0A FF": two upper-case hexadecimal digits per byte, one space between.
    static std::string GetHexDesc(std::span<const uint8_t> bytes);
    // "10 255": each byte in decimal.
    static std::string GetByteDesc(std::span<const uint8_t> bytes);
    // Each space-separated piece is one byte. FormatException for a piece that
    // is empty or not a number in the base, OverflowException for one above 255.
    static Bytes GetBytesByHexDesc(std::string_view desc);
    static Bytes GetBytesByByteDesc(std::string_view desc);
};

}  // namespace QuorelCore
