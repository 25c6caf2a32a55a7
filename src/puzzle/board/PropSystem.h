#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/bus/Payload.h"
#include "core/entity/BaseSystem.h"
#include "engine/time/Routine.h"
#include "puzzle/board/Vector2Int.h"

namespace ProjectApp {

class BlockUnitEntity;
class BoardFlight;
class LevelEntity;

// The prop ids; they index propCount, curPropTimes and the per-game limits.
struct PropIdConst {
    static constexpr int32_t Hammer = 0;
    static constexpr int32_t Brush = 1;
    static constexpr int32_t Reset = 2;
    static constexpr int32_t Meteor = 3;
    static constexpr int32_t Count = 4;
};

// Carries the props out: the hammer clears one chosen block, the brush repaints one, the reset
// swaps random pairs, the meteor strikes up to five lone blocks and lets the board settle. One
// prop state for the whole puzzle (static). Main thread only.
class PropSystem : public QuorelCore::BaseSystem {
  public:
    static constexpr const char* LimitToast = "The limit has been reached";
    // Followed by the block's colour number 1..5.
    static constexpr const char* MeteorPath = "Prefab/MeteorEffect/MeteorEffect";

    PropSystem(QuorelCore::BaseECSWorld* world, LevelEntity& level);
    ~PropSystem() override;

    static inline int32_t usingPropIndex = -1;
    static inline Vector2Int targetCell{};
    static inline BlockUnitEntity* targetBlock = nullptr;

    static bool isUsingProp() { return usingPropIndex >= 0; }

    // A prop button pressed: cancels a prop in use (and stops there when it was this one),
    // refuses a prop at its per-game limit with the toast, opens the get-prop window for an
    // unowned prop, otherwise starts it.
    static void RequestProp(int32_t propId);

    void UseProp(int32_t propId);
    void SelectPropTarget(Vector2Int cell);
    void UnselectPropTarget();
    void UseHammer(Vector2Int cell);
    void UseReset();
    void UseMeteor();
    Engine::Routine CoUseMeteor();
    // Flies one meteor to the block; the block clears itself when it lands.
    void ProduceMeteor(BlockUnitEntity& block, float seconds);
    // Gives every meteor back to its pool, landed or not.
    void DisposeMeteors();
    // Meteors held now (in flight, or landed and not yet disposed).
    int32_t HeldMeteorCount() const;
    const std::vector<std::unique_ptr<BoardFlight>>& MeteorHolders() const {
        return mMeteorHolders;
    }

    void OnStartUseProp(const QuorelCore::Payload& payload);
    void OnCancelUseProp(const QuorelCore::Payload& payload);
    void OnConfirmUseProp(const QuorelCore::Payload& payload);
    void OnEnterLevelBeforeAni(const QuorelCore::Payload& payload);

  private:
    static bool IsKnownProp(int32_t propId) { return propId >= 0 && propId < PropIdConst::Count; }
    // A released record to fly the next meteor with, made when all are held.
    BoardFlight& FreeMeteorHolder();

    LevelEntity& mLevel;
    // The strike in progress: it stops with this system, whose board it reads.
    Engine::RoutineHandle mMeteorRoutine;
    // Kept for reuse once released, so the meteors of later strikes make no new records.
    std::vector<std::unique_ptr<BoardFlight>> mMeteorHolders;
    // Counts meteor strikes, so a flight that lands after the level was left does nothing.
    uint32_t mMeteorEpoch = 0;
};

}  // namespace ProjectApp
