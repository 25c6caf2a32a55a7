#pragma once

#include <cstdint>

namespace ProjectApp {

// The kind of gift card a cash prize is shown as; it changes only the look.
enum class GameRewardType : int32_t { PP = 0, AWS = 1 };

// One card's or the bonus chest's prize in the surprise window.
struct PassItemData {
    float reward = 0.0f;  // dollars
    GameRewardType type = GameRewardType::PP;
};

}  // namespace ProjectApp
