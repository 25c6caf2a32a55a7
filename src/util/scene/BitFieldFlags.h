#pragma once

#include <cstdint>

namespace QuorelCore {

// A 64-bit set of flags.
class BitFieldFlags {
  public:
    int64_t Value = 0;

    BitFieldFlags() = default;
    explicit BitFieldFlags(int64_t flags) : Value(flags) {}

    int64_t AddFlag(int64_t flag) { return Value |= flag; }
    int64_t RemoveFlag(int64_t flag) { return Value &= ~flag; }
    int64_t ModifyFlag(bool isRemove, int64_t flag) {
        return isRemove ? RemoveFlag(flag) : AddFlag(flag);
    }
    // True when any one bit of flag is set.
    bool HasFlag(int64_t flag) const { return (Value & flag) != 0; }
};

}  // namespace QuorelCore
