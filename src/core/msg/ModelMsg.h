#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/msg/MsgField.h"

namespace QuorelCore {
class ModelDispatcher;
}  // namespace QuorelCore

namespace ProjectApp {

#define PROJECTAPP_MODEL_MSG_NUMBERED(ID) \
    ID(Database_UpdateUSD)                \
    ID(Database_UpdateCredit)             \
    ID(Database_UpdateGPCard)             \
    ID(Database_UpdateSpecCoin)

// Ids of the model bus: balance updates of the player's models; every payload is null.
struct ModelMsg {
    using Dispatcher = QuorelCore::ModelDispatcher;

    static constexpr std::string_view NAME = "ModelMsg";
    static constexpr uint32_t BASE = 0;

    enum class NumberedOrder : uint32_t { PROJECTAPP_MODEL_MSG_NUMBERED(QUOREL_MSG_ORDER) Count };
    static constexpr uint32_t Cursor_BASE = BASE + static_cast<uint32_t>(NumberedOrder::Count);
    PROJECTAPP_MODEL_MSG_NUMBERED(QUOREL_MSG_NUMBERED_ID)

    static constexpr auto Fields =
        std::to_array<QuorelCore::MsgField>({PROJECTAPP_MODEL_MSG_NUMBERED(QUOREL_MSG_FIELD)});
};

#undef PROJECTAPP_MODEL_MSG_NUMBERED

}  // namespace ProjectApp
