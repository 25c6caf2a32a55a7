#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/entity/BaseSystem.h"
#include "data/player/LevelData.h"
#include "engine/time/Routine.h"
#include "puzzle/board/Vector2Int.h"

namespace ProjectApp::Data {
struct LevelGenerateVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

class LevelEntity;

// Builds the board of a new level from its difficulty row of "LevelGenerate": random walkers
// draw the only same-colour groups, every other cell takes a colour none of its coloured
// neighbours has; then gold blocks and at most one reward block. Also lays out a saved board.
// Every draw goes through the engine's uniform generator. Main thread only.
class LevelGenerateSystem : public QuorelCore::BaseSystem {
  public:
    static constexpr const char* TAG = "[LevelGenerate]: ";
    using ByteGrid = Data::LevelData::Grid<uint8_t>;
    using TypeGrid = Data::LevelData::Grid<Data::BlockType>;

    // One walker: a self-avoiding path grown from its head through free cells.
    class RandomWalker {
      public:
        static inline uint8_t NextId = 1;

        RandomWalker(int32_t x, int32_t y, LevelGenerateSystem* system);

        Vector2Int coordinate;
        uint8_t id = 0;
        uint8_t color = 0;
        bool isDie = false;
        std::vector<Vector2Int> posArr;

        // One walk step: true when the walker grew.
        bool Move();
        // Takes head + direction when it is on the board and free.
        bool Move(Vector2Int direction);
        void Die() { isDie = true; }

      private:
        LevelGenerateSystem* mSystem = nullptr;
    };

    LevelGenerateSystem(QuorelCore::BaseECSWorld* world, LevelEntity& level);
    ~LevelGenerateSystem() override;

    // Stops a generation still running and starts a new one on the routine manager; without
    // debug no step waits, so the board is laid out before this returns.
    void CreateLevel(int32_t difficult, bool isDebug);
    // Every cell gets its colour (0 hides its block) and, when given, its type; a PPK block
    // becomes a chest while the gift switch is off.
    void UpdateLevel(const ByteGrid& colorData, const TypeGrid* typeData);

    // The colours 1 to 5 not in `excluded`, ascending.
    static std::vector<uint8_t> GetColors(std::span<const uint8_t> excluded);
    static uint8_t GetRandomColor(std::span<const uint8_t> excluded);
    // `count` distinct numbers of [min, max), no two of them 1 apart (fewer when none is left).
    static std::vector<int32_t> GetRandomPos(int32_t min, int32_t max, int32_t count);
    // The distinct colours painted on the on-board 4-neighbours of (x, y).
    std::vector<uint8_t> AdjustColors(int32_t x, int32_t y) const;

    const std::vector<RandomWalker>& WalkerList() const { return mWalkerList; }
    const ByteGrid& BlockData() const { return mBlockData; }
    const ByteGrid& ColorData() const { return mColorData; }

  private:
    Engine::Routine CreateLevelImp(int32_t difficult);
    bool DoPrepare(int32_t difficult);
    void DoWalkers();
    void DoColorBlocks();
    void DoFullEmpty();
    void GenerateBlockType();

    LevelEntity& mLevel;
    std::vector<RandomWalker> mWalkerList;
    ByteGrid mBlockData{};
    ByteGrid mColorData{};
    Engine::RoutineHandle mCreatEnumerator;
    const Data::LevelGenerateVO* mVo = nullptr;
};

}  // namespace ProjectApp
