#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/entity/BaseEntity.h"
#include "data/player/BlockType.h"
#include "engine/render/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "puzzle/board/Vector2Int.h"
#include "tween/AnyTween.h"
#include "tween/Sequence.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace QuorelCore {
class TimerTask;
}  // namespace QuorelCore

namespace ProjectApp {

class BlockUnitEntity;

// The 10 x 10 board: x the column from the left, y the row from the bottom. It owns its 100
// blocks for its whole life; each is either in the grid or in the re-use list, never both. A tap
// clears its group as a routine on the routine manager; several clears may run at once, kept
// apart by the busy column ranges. Main thread only.
class LevelEntity : public QuorelCore::BaseEntity {
  public:
    // Columns start to start + length, both ends included.
    struct IntRange {
        int32_t start = 0;
        int32_t length = 0;
        int32_t end() const { return start + length; }
        bool Contains(int32_t column) const { return start <= column && column <= end(); }
    };
    struct IntBounds {
        int32_t xMin = 0;
        int32_t xMax = 0;
        int32_t yMin = 0;
        int32_t yMax = 0;
    };
    using Group = std::vector<Vector2Int>;
    using Grid = std::array<std::array<BlockUnitEntity*, 10>, 10>;
    using BlockFilter = std::function<bool(const BlockUnitEntity&)>;

    static constexpr float mHalfSize = 5;
    static constexpr const char* LevelRootName = "levelRoot";
    static constexpr const char* BlockDropSound = "BlockDrop";
    static constexpr const char* LongTermRewardUIName = "LongTermRewardUI";

    // Builds "levelRoot" under `gamePlay` and the 100 blocks of colour 1, all shown.
    explicit LevelEntity(Engine::SceneObject* gamePlay);
    ~LevelEntity() override;

    Grid blockUnitMatrix{};
    bool useSpeed = true;
    float moveSpeed = 8;
    float moveDuration = 1.8f;
    float jumpY = 0.4f;
    float jumpDuration = 0.08f;
    Engine::Ref<Engine::SceneObject> levelRoot;

    static Engine::Vector3 CoordinateToPos(int32_t x, int32_t y);
    Vector2Int PosToCoordinate(Engine::Vector3 pos) const;
    bool ExistBlock(int32_t x, int32_t y) const;
    static bool ContainCoordinate(Vector2Int cell);
    BlockUnitEntity* GetBlock(Vector2Int cell) const;

    // Every present cell, column by column from x = 0, each column from the top down.
    std::vector<Vector2Int> GetAllCell() const;
    int32_t remainCount() const;
    int32_t eliminatingCount() const { return 100 - remainCount(); }
    bool IsEmptyRow(int32_t column) const;

    // The start block's same-colour group, breadth-first from it; empty when the start cell
    // holds no present block.
    Group FindConnected(Vector2Int start) const;
    // Fills `result` (cleared, its storage kept) with the group; `queue` is scratch space.
    void FindConnected(Vector2Int start, Group& result, Group& queue) const;
    bool EliminateConnected(Vector2Int start);
    void EliminateBlock(Vector2Int cell);
    Engine::Routine CoStartEliminate(Group group);

    static IntBounds GetBounds(const Group& group);
    IntRange GetEffectRange(const IntBounds& bounds, const Group& group) const;
    bool HasFallDownBlock(int32_t column, int32_t firstRow, const Group& group) const;
    float TampingDown(const IntBounds& bounds);
    float TampingLeft(int32_t left);
    // Exchanges two cells and moves both blocks to their new cells; gives the longer move's
    // seconds. With `hop` the block of the first cell hops before it moves.
    float SwapBlock(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool hop = false);
    // Moves the first cell's block to the second cell's position; an empty move for an empty cell.
    Tween::AnyTween MoveBlock(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool hop = false);
    Engine::Routine ForceTamping();
    Engine::Routine CoForceTamping();

    std::vector<Vector2Int> GetAllEliminateCell() const;
    Group GetMaxCells() const;
    void ShowHintDelay(float seconds);
    void ShowHintImmediate();
    void HideHint();

    std::vector<Vector2Int> RandomCells(int32_t count, const BlockFilter& filter) const;
    bool IsAlone(Vector2Int cell) const;

    void AddBlock(int32_t x, int32_t y, uint8_t color, Data::BlockType type);
    void ClearBlocks();
    void PlayStartAni();

    struct BusyRange {
        IntRange range;
        uint32_t id = 0;
    };
    // The busy column ranges of the clears in progress.
    const std::vector<BusyRange>& RangeList() const { return mRangeList; }
    bool IsPlayingStartAni() const { return mStartAniSequence.IsActive(); }

  private:
    BlockUnitEntity* TakeEliminated();
    bool IsBusy(const IntBounds& bounds) const;
    // Pops the group's blocks 0.07 s apart; gives the last pop's index (0 when none popped).
    struct LastPop {
        int32_t index = 0;
        Vector2Int cell;
        uint8_t color = 0;
    };
    // Pops the blocks 0.07 s apart, each where it stands now, skipping those another clear took.
    Engine::Routine PopGroup(std::vector<BlockUnitEntity*> blocks, LastPop& last);
    Engine::Routine CloseColumns(int32_t column);
    uint32_t AddRange(IntRange range);
    void RemoveRange(uint32_t id);
    float SwapInto(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool hop,
                   std::vector<Tween::AnyTween>* tweens);
    float MoveSeconds(const BlockUnitEntity& block, Engine::Vector3 target) const;
    void ReportDayTasks(int32_t groupSize, uint8_t lastColor) const;
    void OnStartAniComplete();
    void StartOnRoutineMgr(Engine::Routine routine);

    std::vector<std::unique_ptr<BlockUnitEntity>> mBlocks;
    Tween::Sequence mStartAniSequence;
    std::vector<Tween::AnyTween> mTampingLeftTweens;
    std::shared_ptr<QuorelCore::TimerTask> mHintTimerInfo;
    std::vector<Vector2Int> mHintCells;
    bool mHasHintCells = false;
    // Ranges carry an id, so that a clear removes its own even after the list was emptied.
    std::vector<BusyRange> mRangeList;
    uint32_t mNextRangeId = 1;
    std::vector<BlockUnitEntity*> mEliminated;
    std::vector<Engine::RoutineHandle> mRoutines;
    // Scratch of FindConnected, kept between calls.
    mutable Group mQueue;
    Group mTapGroup;
};

}  // namespace ProjectApp
