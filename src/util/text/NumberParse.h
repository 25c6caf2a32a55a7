#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "util/text/NumberErrors.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

// Strict reading of machine numbers as the original platform's Parse did,
// culture-invariant. Malformed text raises FormatException; a value outside
// the type raises OverflowException.
class NumberParse {
  public:
    // White space around, an optional "+" or "-", one or more decimal digits.
    template <std::integral T>
    static T ParseInteger(std::string_view text) {
        bool negative = false;
        uint64_t magnitude = ParseMagnitude(text, negative);
        constexpr uint64_t max = static_cast<uint64_t>(std::numeric_limits<T>::max());
        if (!negative) {
            if (magnitude > max) {
                throw Overflow();
            }
            return static_cast<T>(magnitude);
        }
        if constexpr (std::is_unsigned_v<T>) {
            // "-0" is zero; any other negative value is out of range.
            if (magnitude != 0) {
                throw Overflow();
            }
            return 0;
        } else {
            if (magnitude > max + 1) {
                throw Overflow();
            }
            return static_cast<T>(uint64_t(0) - magnitude);
        }
    }

    // White space around, an optional sign, digits with "," group separators
    // before an optional "." and fraction, an optional exponent; or the symbols
    // "Infinity", "-Infinity", "NaN". A value too large for a double overflows,
    // one too small for it reads as zero.
    static double ParseDouble(std::string_view text);
    // As ParseDouble, overflowing beyond the single-precision range.
    static float ParseFloat(std::string_view text);

  private:
    // The digits' value, with the sign apart; throws on bad text and past 64 bits.
    static uint64_t ParseMagnitude(std::string_view text, bool& negative);
    static OverflowException Overflow() {
        return OverflowException("Value was either too large or too small for the type.");
    }
};

}  // namespace QuorelCore
