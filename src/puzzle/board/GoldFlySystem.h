#pragma once

#include <cstdint>

#include "core/bus/Payload.h"
#include "core/entity/BaseSystem.h"
#include "engine/render/MathTypes.h"

namespace ProjectApp {

// Turns every popped gold block into a flight to the coin counter, or to the cash counter while
// gold pays cash, and pays the block half a second after the flight lands (when its spark goes
// back to its pool). Coins are asked of the server through SaveCredit, cash through the cash
// engine; a balance changes only when the server answers.
class GoldFlySystem : public QuorelCore::BaseSystem {
  public:
    static constexpr const char* SparkPath = "Prefab/GoldTrailEffect/eff_Spark";
    static constexpr float SparkSeconds = 0.5f;
    // Screen-toolkit units per second of a flight.
    static constexpr float FlySpeed = 850.0f;

    explicit GoldFlySystem(QuorelCore::BaseECSWorld* world);
    ~GoldFlySystem() override;

    void OnEliminateGoldBlock(const QuorelCore::Payload& payload);
    void CreateFlyGold(Engine::Vector3 position, uint8_t colour);
    // Gold pays cash: EachFlyOpenPayple is 1 and the gift switch is on.
    static bool IsPaypleReward();
    static void AddCoin();
    static void AddPayple(float amount);
    // A cash amount drawn from EachFlyPayPleReward, rounded to cents (halves to even).
    static float DrawCashReward();

  private:
    void Land(bool cash, float reward);
    int64_t mLastSfxFrame = -1;
};

}  // namespace ProjectApp
