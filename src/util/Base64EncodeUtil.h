#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuorelCore {

// Bytes carried as text: standard Base64 (RFC 4648) with "=" padding and no
// line breaks. Stateless; callable from any thread.
class Base64EncodeUtil {
  public:
    static std::string Base64EncodeString(std::span<const uint8_t> bytes);
    // FormatException for a text that is not valid Base64. White space is skipped.
    static std::vector<uint8_t> Base64DecodeBytes(std::string_view text);
};

}  // namespace QuorelCore
