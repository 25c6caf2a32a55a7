#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string_view>

#include "util/text/SplitUtil.h"

namespace QuorelCore {

// Tolerant parsing of design-table texts. The number parsers give 0, and
// ToBool false, for a text that does not parse or does not fit; they never fail.
// Texts are read the same way whatever the device's language.
class StringExtend {
  public:
    static uint8_t ToByte(std::string_view str);
    static int8_t ToSByte(std::string_view str);
    static int16_t ToShort(std::string_view str);
    static uint16_t ToUShort(std::string_view str);
    static int32_t ToInt(std::string_view str);
    static uint32_t ToUInt(std::string_view str);
    static int64_t ToLong(std::string_view str);
    static uint64_t ToULong(std::string_view str);
    // Also a decimal point, an exponent and "," group separators.
    static float ToFloat(std::string_view str);
    static double ToDouble(std::string_view str);
    // True for exactly "True", "true", "TRUE" and "1".
    static bool ToBool(std::string_view str);

    // The value as the type named (exactly, case-sensitive) by `type`: "int"
    // gives an int32_t, "string" the text itself as std::string; any other
    // name gives an empty value.
    static std::any ToValueByType(std::string_view str, std::string_view type);

    static SplitUtil::Pieces ToSplitOneArray(std::optional<std::string_view> str) {
        return SplitUtil::SplitOneArray(str);
    }
    static SplitUtil::Groups ToSplitTwoArray(std::optional<std::string_view> str) {
        return SplitUtil::SplitTwoArray(str);
    }
    static SplitUtil::Dictionary ToDictionary(std::optional<std::string_view> str) {
        return SplitUtil::SplitDictionary(str);
    }

    static bool OptimizeStartsWith(std::string_view str, std::string_view other);
    static bool OptimizeEndsWith(std::string_view str, std::string_view other);
    static bool OptimizeEquals(std::string_view str, std::string_view other);
};

}  // namespace QuorelCore
