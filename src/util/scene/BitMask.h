#pragma once

#include <cstdint>
#include <vector>

namespace QuorelCore {

// A bit array of a length fixed at construction.
class BitMask {
  public:
    // A negative length throws OverflowException.
    BitMask(int32_t _length, bool _defaultValue);

    int32_t Length() const { return static_cast<int32_t>(bits_.size()); }
    // An index outside the mask throws IndexOutOfRangeException.
    bool Get(int32_t _index) const;
    void Set(int32_t _index, bool _value);
    // Sets the last _length bits, from the last bit backwards; 0 or less does
    // nothing. Asked for more bits than the mask has, it sets them all and
    // then throws IndexOutOfRangeException.
    void SetLast(int32_t _length, bool _value);

    // True when no bit is false (an empty mask is all true).
    bool IsAllTrue() const;
    // True when some bit is true.
    bool HasTrue() const;

  private:
    std::size_t CheckedIndex(int32_t index) const;

    std::vector<bool> bits_;
};

}  // namespace QuorelCore
