#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/bus/Payload.h"
#include "core/entity/BaseSystem.h"
#include "engine/render/MathTypes.h"
#include "engine/render/Sprite.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace ProjectApp {

class BoardFlight;

// Turns every popped gold block into a flight to the coin counter, or to the cash counter while
// gold pays cash, and pays the block half a second after the flight lands (when its spark goes
// back to its pool). Coins are asked of the server through SaveCredit, cash through the cash
// engine; a balance changes only when the server answers.
class GoldFlySystem : public QuorelCore::BaseSystem {
  public:
    static constexpr const char* TrailPath = "Prefab/GoldTrailEffect/GoldTrail";
    static constexpr const char* SparkPath = "Prefab/GoldTrailEffect/eff_Spark";
    static constexpr float TrailOvershoot = 1.2f;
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

    // Trails held now (in flight).
    int32_t HeldTrailCount() const;
    const std::vector<std::unique_ptr<BoardFlight>>& Trails() const { return mTrails; }

  private:
    void FlyTrail(BoardFlight& trail, bool cash, uint8_t colour, float jitter, float reward);
    // The trail's icon: the gift-card icon while gold pays cash, else the template's own.
    void ShowTrailIcon(Engine::SceneObject& trail, bool cash);
    static void TintTrail(Engine::SceneObject& trail, uint8_t colour);
    // A flight timed as a trail's, for when no trail can be drawn: the block is paid all the same.
    void LandLater(Engine::Vector3 position, bool cash, float jitter, float reward);
    void Land(bool cash, float reward);
    BoardFlight& FreeTrailHolder();

    int64_t mLastSfxFrame = -1;
    // The template's icon, read from the first trail before any change to it.
    Engine::SpritePtr mCoinIcon;
    bool mCoinIconRead = false;
    // Kept for reuse once landed, so steady play makes no new records.
    std::vector<std::unique_ptr<BoardFlight>> mTrails;
};

}  // namespace ProjectApp
