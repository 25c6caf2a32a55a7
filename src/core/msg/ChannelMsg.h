#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/msg/MsgField.h"

namespace QuorelCore {
class ChannelDispatcher;
}

namespace ProjectApp {

#define PROJECTAPP_CHANNEL_MSG_NUMBERED(ID) \
    ID(OnLoginBindToken)                    \
    ID(OnHandlePurchase)                    \
    ID(OnBillingSubscribePurchased)

// The game's ids on the native-callback bus `ChannelDispatcher`: native results the game
// re-posts after parsing them into records. They count on from 10000 so that they never meet
// the framework's `ChannelRawMsg` ids on the same bus.
struct ChannelMsg {
    static constexpr std::string_view NAME = "ChannelMsg";
    static constexpr uint32_t BASE = 10000;
    using Dispatcher = QuorelCore::ChannelDispatcher;

    enum class NumberedOrder : uint32_t { PROJECTAPP_CHANNEL_MSG_NUMBERED(QUOREL_MSG_ORDER) Count };
    static constexpr uint32_t Cursor_BASE = BASE + static_cast<uint32_t>(NumberedOrder::Count);
    PROJECTAPP_CHANNEL_MSG_NUMBERED(QUOREL_MSG_NUMBERED_ID)

    static constexpr auto Fields =
        std::to_array<QuorelCore::MsgField>({PROJECTAPP_CHANNEL_MSG_NUMBERED(QUOREL_MSG_FIELD)});
};

#undef PROJECTAPP_CHANNEL_MSG_NUMBERED

}  // namespace ProjectApp
