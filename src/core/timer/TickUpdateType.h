#pragma once

#include <cstdint>

namespace QuorelCore {

// The engine step a TickMgr priority action runs in.
enum class TickUpdateType : int32_t {
    TickUpdate = 1,
    LateTick = 2,
    FixedTick = 3,
};

}  // namespace QuorelCore
