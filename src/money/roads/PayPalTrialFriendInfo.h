#pragma once

#include <cstdint>
#include <string>

namespace ProjectApp {

// One invited friend of the PayPal trial, as the friends list shows it.
struct PayPalTrialFriendInfo {
    std::string uid;
    // Picture address.
    std::string headUrl;
    std::string userName;
    // Seconds.
    int32_t validOnlineTime = 0;
};

}  // namespace ProjectApp
