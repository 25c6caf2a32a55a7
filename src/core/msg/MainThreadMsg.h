#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/msg/MsgField.h"

namespace QuorelCore {

class MainThreadDispatcher;

#define QUOREL_MAINTHREAD_MSG_NUMBERED(ID) \
    ID(App_Focus_True)                     \
    ID(App_Pause_False)

// Ids of the queued main-thread bus `MainThreadDispatcher`: focus regained and return from
// the background, delivered one frame after the engine reported them.
struct MainThreadMsg {
    static constexpr std::string_view NAME = "MainThreadMsg";
    static constexpr uint32_t BASE = 0;
    using Dispatcher = MainThreadDispatcher;

    enum class NumberedOrder : uint32_t { QUOREL_MAINTHREAD_MSG_NUMBERED(QUOREL_MSG_ORDER) Count };
    static constexpr uint32_t Cursor_BASE = BASE + static_cast<uint32_t>(NumberedOrder::Count);
    QUOREL_MAINTHREAD_MSG_NUMBERED(QUOREL_MSG_NUMBERED_ID)

    static constexpr auto Fields =
        std::to_array<MsgField>({QUOREL_MAINTHREAD_MSG_NUMBERED(QUOREL_MSG_FIELD)});
};

#undef QUOREL_MAINTHREAD_MSG_NUMBERED

}  // namespace QuorelCore
