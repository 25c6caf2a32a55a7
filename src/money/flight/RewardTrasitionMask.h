#pragma once

#include <optional>

#include "engine/render/Color.h"

namespace ProjectApp {

// The reward flight overlay's mask, shared by every flight: read each time a flight's overlay is
// made. It lives with the flight record so that whoever builds a flight can set it; the overlay
// reads it under its own names.
struct RewardTrasitionMask {
    // A mask that takes every touch (and blocks taps on the world) while the flight plays.
    static inline bool needMask = true;
    // The mask's colour; unset means the screens' default mask colour.
    static inline std::optional<Engine::Color> maskColor;
};

}  // namespace ProjectApp
