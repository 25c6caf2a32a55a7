#pragma once

#include <memory>
#include <string_view>

namespace ProjectApp::Data {
struct GameData;
}

namespace ProjectApp {

// What the player-state managers ask of the layers above them, filled by the composition root
// at start-up: weak-network mode's offline flag, the coin-spending statistics event and the local
// game-data cache file. Unset, offline means not logged in, no event goes out and there is no
// cache.
struct PlayerStateHooks {
    static inline bool (*IsOffline)() = nullptr;
    static inline void (*ReportCreditsSpent)(std::string_view contentId, double value) = nullptr;
    static inline bool (*HasGameDataCache)() = nullptr;
    static inline std::shared_ptr<Data::GameData> (*ReadGameDataCache)() = nullptr;
    static inline void (*SaveGameDataCache)(const Data::GameData& gameData) = nullptr;
};

}  // namespace ProjectApp
