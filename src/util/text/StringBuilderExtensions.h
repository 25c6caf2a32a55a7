#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "util/text/StringBuilder.h"

namespace QuorelCore {

// One argument of ConcatFormat: a 32-bit integer, a single-precision number or
// a text. Any other kind is kept as "none" and formats to nothing.
class ConcatArg {
  public:
    enum class Kind { None, Int, UInt, Float, Text };

    ConcatArg() = default;
    ConcatArg(int32_t v) : kind_(Kind::Int), int_(v) {}
    ConcatArg(uint32_t v) : kind_(Kind::UInt), uint_(v) {}
    ConcatArg(float v) : kind_(Kind::Float), float_(v) {}
    ConcatArg(const char* v) : kind_(v ? Kind::Text : Kind::None), text_(v ? v : "") {}
    ConcatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    ConcatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    // Every other type (64-bit or 16-bit integers, doubles, flags …) formats to nothing.
    template <class T>
    ConcatArg(const T&) {}

    Kind kind() const { return kind_; }
    int32_t Int() const { return int_; }
    uint32_t UInt() const { return uint_; }
    float Float() const { return float_; }
    std::string_view Text() const { return text_; }

  private:
    Kind kind_ = Kind::None;
    int32_t int_ = 0;
    uint32_t uint_ = 0;
    float float_ = 0;
    std::string_view text_;
};

// Appends numbers to a text builder without making intermediate texts of the
// caller's, and clears builders so that their storage can be shared.
class StringBuilderExtensions {
  public:
    static constexpr std::string_view ms_digits = "0123456789ABCDEF";
    static constexpr uint32_t ms_default_decimal_places = 5;
    static constexpr char ms_default_pad_char = '0';

    // The value right-aligned in a field of at least `pad_amount` characters,
    // in base `base_val` (2 to 16; ArgumentOutOfRangeException otherwise).
    static StringBuilder& Concat(StringBuilder& builder, uint32_t uint_val, uint32_t pad_amount,
                                 char pad_char, uint32_t base_val);
    static StringBuilder& Concat(StringBuilder& builder, uint32_t uint_val, uint32_t pad_amount = 0,
                                 char pad_char = ms_default_pad_char) {
        return Concat(builder, uint_val, pad_amount, pad_char, 10);
    }
    // A negative value gets "-" before its padded magnitude.
    static StringBuilder& Concat(StringBuilder& builder, int32_t int_val, uint32_t pad_amount,
                                 char pad_char, uint32_t base_val);
    static StringBuilder& Concat(StringBuilder& builder, int32_t int_val, uint32_t pad_amount = 0,
                                 char pad_char = ms_default_pad_char) {
        return Concat(builder, int_val, pad_amount, pad_char, 10);
    }
    // Rounded half away from zero to `decimal_places` decimals; the padding
    // applies to the whole part.
    static StringBuilder& Concat(StringBuilder& builder, float float_val, uint32_t decimal_places,
                                 uint32_t pad_amount, char pad_char);
    static StringBuilder& Concat(StringBuilder& builder, float float_val,
                                 uint32_t decimal_places = ms_default_decimal_places,
                                 uint32_t pad_amount = 0) {
        return Concat(builder, float_val, decimal_places, pad_amount, ms_default_pad_char);
    }

    // Copies the format, replacing "{0}" … "{3}" (settings "00", "X4", ".00")
    // with the arguments; "{{" gives "{". A placeholder the format ends before
    // closing raises IndexOutOfRangeException.
    static StringBuilder& ConcatFormat(StringBuilder& builder, std::string_view format_string,
                                       const ConcatArg& arg1, const ConcatArg& arg2 = {},
                                       const ConcatArg& arg3 = {}, const ConcatArg& arg4 = {});

    static StringBuilder& Empty(StringBuilder& builder);
    // Length 0 with the storage filled with spaces up to the capacity.
    static void GarbageFreeClear(StringBuilder& builder);
    // A text that shares the builder's storage and follows its changes.
    static const std::string& GetGarbageFreeString(const StringBuilder& builder);
};

}  // namespace QuorelCore
