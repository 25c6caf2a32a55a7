#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/msg/MsgField.h"

namespace QuorelCore {

class GameDispatcher;

// The framework's id class of the in-level bus. The gameplay ids on this bus are the game's
// `GamePlayMsg` constants, so the class itself declares no ids.
struct GameMsg {
    using Dispatcher = GameDispatcher;

    static constexpr std::string_view NAME = "GameMsg";
    static constexpr uint32_t BASE = 0;
    static constexpr uint32_t Cursor_BASE = BASE;

    static constexpr std::array<MsgField, 0> Fields{};
};

}  // namespace QuorelCore
