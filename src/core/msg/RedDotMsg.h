#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/msg/MsgField.h"

namespace QuorelCore {

// The id class of the badge bus `RedDotDispatcher`. The game defines no badge ids, so the class
// declares none.
struct RedDotMsg {
    static constexpr std::string_view NAME = "RedDotMsg";
    static constexpr uint32_t BASE = 0;
    static constexpr uint32_t Cursor_BASE = BASE;

    static constexpr std::array<MsgField, 0> Fields{};
};

}  // namespace QuorelCore
