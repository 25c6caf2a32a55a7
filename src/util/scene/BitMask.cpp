/*
 * Stores the mask as packed bits, with reads and writes going through one bounds check.
 */
#include "util/scene/BitMask.h"

#include <algorithm>

#include "util/text/NumberErrors.h"

namespace QuorelCore {
namespace {

std::size_t LengthOf(int32_t length) {
    // Runs before the vector is built; cast unchecked, -1 would become an enormous size.
    if (length < 0) {
        throw OverflowException("Arithmetic operation resulted in an overflow.");
    }
    return static_cast<std::size_t>(length);
}

}  // namespace

BitMask::BitMask(int32_t _length, bool _defaultValue) : bits_(LengthOf(_length), _defaultValue) {}

std::size_t BitMask::CheckedIndex(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= bits_.size()) {
        throw IndexOutOfRangeException();
    }
    return static_cast<std::size_t>(index);
}

bool BitMask::Get(int32_t _index) const {
    return bits_[CheckedIndex(_index)];
}

void BitMask::Set(int32_t _index, bool _value) {
    bits_[CheckedIndex(_index)] = _value;
}

void BitMask::SetLast(int32_t _length, bool _value) {
    for (int32_t i = 0; i < _length; ++i) {
        // With 4 bits, a _length of 2 sets indexes 3 and 2; a _length of 5 sets all four, then
        // reaches -1 and throws.
        Set(Length() - 1 - i, _value);
    }
}

bool BitMask::IsAllTrue() const {
    return std::all_of(bits_.begin(), bits_.end(), [](bool bit) { return bit; });
}

bool BitMask::HasTrue() const {
    // False for an empty mask, although IsAllTrue is true for it.
    return std::any_of(bits_.begin(), bits_.end(), [](bool bit) { return bit; });
}

}  // namespace QuorelCore
