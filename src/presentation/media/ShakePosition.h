#pragma once

#include "engine/render/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "presentation/media/ShakePositionData.h"

namespace QuorelCore {

// Moves its object along `direction` (local axes) by the data's curve times `magnitude` for
// `duration` seconds of scaled time, then puts it back where it started.
class ShakePosition : public Engine::Component {
  public:
    ShakePositionDataPtr shakeData;
    Engine::Vector3 direction{1, 0, 0};
    float duration = 0.5f;
    float magnitude = 0.5f;
    bool isInShake = false;

    // Nothing while a shake runs or without data.
    void Shake();

    // A shake cut short by disabling puts the object back too, so it can shake again later.
    void OnDisable() override;

  private:
    Engine::Routine ShakeRoutine();

    Engine::Vector3 startPosition_;
};

}  // namespace QuorelCore
