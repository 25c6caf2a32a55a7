#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QuorelCore {

// A damaged, truncated or over-large zlib stream, or a compressor that would not start.
class ZlibException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Text carried as Base64 of zlib-compressed (RFC 1950) UTF-8. Stateless.
class ZlibHelper {
  public:
    using Bytes = std::vector<uint8_t>;

    static constexpr std::size_t Zlib_Buffer_Size = 10000;

    // Absent input gives an absent result. ZlibException for a level zlib refuses.
    static std::optional<Bytes> CompressBytes(std::optional<std::span<const uint8_t>> orgBytes,
                                              int compressRate);
    // ZlibException for a damaged or truncated stream, and for one that
    // inflates past DecompressLimit::MaxBytes().
    static Bytes DeCompressBytes(std::span<const uint8_t> compressedBytes);

    static std::optional<std::string> CompressString(std::optional<std::string_view> sourceString,
                                                     int compressRate);
    // FormatException for invalid Base64, ZlibException as DeCompressBytes.
    static std::optional<std::string> DecompressString(
        std::optional<std::string_view> sourceString);

    // The bytes read as UTF-8 text, with no decompression.
    static std::string GetStringByGZIPData(std::span<const uint8_t> zipData);
};

}  // namespace QuorelCore
