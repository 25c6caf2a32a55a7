#pragma once

namespace ProjectApp {

// The title bar counter a reward flight lands on.
enum class RewardType : int {
    GpCard = 1,
    Credits = 2,
    Phone = 3,
};

}  // namespace ProjectApp
