#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/text/TextEncoding.h"

namespace QuorelCore {

// Base64 of RFC 4648: "A"-"Z", "a"-"z", "0"-"9", "+", "/", "=" padding, no
// line breaks. Decoding is strict: any other character, a length that is not a
// multiple of 4 or misplaced padding raises FormatException (util/TextFormat.h);
// whitespace and line breaks are refused too. The unused low bits of a padded
// last group are not checked, as most decoders do.
// Stateless; callable from any thread.
class Base64EncodeUtil {
  public:
    static std::string Base64EncodeString(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> Base64DecodeBytes(std::string_view text);

    // The text's bytes in `encoding` (UTF-8 when none is given), as Base64.
    static std::string Base64Encode(std::string_view source);
    static std::string Base64Encode(const TextEncoding& encoding, std::string_view source);
    // The decoded bytes read as text in `encoding` (UTF-8 when none is given).
    static std::string Base64Decode(std::string_view result);
    static std::string Base64Decode(const TextEncoding& encoding, std::string_view result);

    static std::string Base64EncodeUTF8NoBOM(std::string_view source);
    static std::string Base64DecodeUTF8NoBOM(std::string_view result);
};

}  // namespace QuorelCore
