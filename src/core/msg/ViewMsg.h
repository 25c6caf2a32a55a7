#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/msg/MsgField.h"

namespace QuorelCore {

class ViewDispatcher;

// The id class of the view bus. Controllers, models and screens keep the bus, but nothing
// dispatches on it or listens to it, so the class declares no ids.
struct ViewMsg {
    using Dispatcher = ViewDispatcher;

    static constexpr std::string_view NAME = "ViewMsg";
    static constexpr uint32_t BASE = 0;
    static constexpr uint32_t Cursor_BASE = BASE;

    static constexpr std::array<MsgField, 0> Fields{};
};

}  // namespace QuorelCore
