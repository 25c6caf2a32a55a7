#pragma once

#include <string_view>

namespace ProjectApp::Data {

// Periods of the game-data manager's two save loops, in seconds.
struct GameDataConst {
    static inline float AutoDelaySaveTimeInterval = 2.0f;
    static inline float SaveTimeInterval = 1.0f;
};

// The game-data document's field names and their change-message keys.
struct GameDataField {
    static constexpr std::string_view data_ver = "data_ver";
};
struct GameDataMsg {
    static constexpr std::string_view data_ver = "GameData_data_ver";
};

}  // namespace ProjectApp::Data
