#pragma once

#include <cstdint>

#include "core/bus/Payload.h"
#include "core/entity/BaseSystem.h"

namespace ProjectApp {

// The score of the game in progress (the preference field exp): each clear's score from the
// EliminateScore rows, the target of each level, and the end bonus by the blocks left.
class ScoreSystem : public QuorelCore::BaseSystem {
  public:
    // Adds the priority listener of EliminateStart, so the score has changed before any other
    // listener of a clear's start runs.
    explicit ScoreSystem(QuorelCore::BaseECSWorld* world);
    ~ScoreSystem() override;

    static int32_t Score();
    static void SetScore(int32_t value);
    // The rows 1 to n together; 0 for n <= 0.
    static int32_t CalculateScoreSum(int32_t n);
    // Row k's score; 0 without a row.
    static int32_t CalculateScoreSingle(int32_t k);
    // The current level's target.
    static int32_t TargetScore();
    // The end bonus with `blocksLeft` blocks on the board.
    static int32_t EndBonus(int32_t blocksLeft);

    void OnEliminateStart(const QuorelCore::Payload& payload);
};

}  // namespace ProjectApp
