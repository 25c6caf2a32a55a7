#pragma once

#include <cstdint>
#include <string>

namespace ProjectApp {

// What the invite page shows of the login: the own code and link and the two invitation rewards.
// beInvitedReward is the inviter's reward per friend, inviteReward the one for entering a code.
struct InviteConfigData {
    std::string inviteCode;
    std::string inviteLink;
    int32_t beInvitedReward = 0;
    int32_t inviteReward = 0;
};

}  // namespace ProjectApp
