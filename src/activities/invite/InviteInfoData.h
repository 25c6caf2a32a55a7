#pragma once

#include <cstdint>

namespace ProjectApp {

// The friends who used the player's code and the coins they earned the player.
struct InviteInfoData {
    int32_t inviteCount = 0;
    int32_t inviteCoin = 0;
};

}  // namespace ProjectApp
