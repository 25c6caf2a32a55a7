#pragma once

#include <string_view>

namespace Mm::Scripts {

// Fixed settings of the money module that nothing in this game reads.
struct GameConfig {
    static constexpr std::string_view GameScenePath = "Scenes/MapScene";
    static constexpr std::string_view feedbackEmail = "feedback@brixel.local";
};

}  // namespace Mm::Scripts
