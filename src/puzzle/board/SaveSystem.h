#pragma once

#include <memory>

#include "core/bus/Payload.h"
#include "core/entity/BaseSystem.h"
#include "data/player/LevelData.h"

namespace ProjectApp {

class LevelEntity;
class LevelGenerateSystem;

// Writes the board and the score into the player's preferences (lastLevel, loadScores) and
// sends them at once; lays a saved board out again. Saves after every clear and every confirmed
// prop (listeners), and when the level flow asks.
class SaveSystem : public QuorelCore::BaseSystem {
  public:
    SaveSystem(QuorelCore::BaseECSWorld* world, LevelEntity& level, LevelGenerateSystem& generator);
    ~SaveSystem() override;

    void SaveGame();
    // Lays out lastLevel through the generator and restores the score; nothing without a save.
    // Colours outside 0 to 5 read as empty cells and types outside 0 to 3 as normal blocks, each
    // kind logged once.
    void LoadGame();

    // The present blocks of the board; hidden blocks count as empty cells.
    static std::shared_ptr<Data::LevelData> ReadBoard(const LevelEntity& level);

    void OnEliminateEnd(const QuorelCore::Payload& payload);
    void OnConfirmUseProp(const QuorelCore::Payload& payload);

  private:
    LevelEntity& mLevel;
    LevelGenerateSystem& mGenerator;
};

}  // namespace ProjectApp
