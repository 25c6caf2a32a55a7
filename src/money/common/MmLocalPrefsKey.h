#pragma once

#include <string_view>

namespace Mm::Scripts {

// Keys of the money module in the device's preference store.
struct MmLocalPrefsKey {
    static constexpr std::string_view open_game_time_days = "open_game_time_days";
    // The time of the cash reward page's last payout.
    static constexpr std::string_view mmOutputTime = "mmOutputTime";
};

}  // namespace Mm::Scripts
