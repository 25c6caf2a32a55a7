#include "presentation/media/ShakePosition.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace QuorelCore {

void ShakePosition::Shake() {
    if (isInShake || !shakeData) {
        return;
    }
    StartRoutine(ShakeRoutine());
}

void ShakePosition::OnDisable() {
    if (isInShake) {
        StopAllRoutines();
        isInShake = false;
        GetTransform().SetLocalPosition(startPosition_);
    }
}

Engine::Routine ShakePosition::ShakeRoutine() {
    isInShake = true;
    Engine::Transform& transform = GetTransform();
    startPosition_ = transform.LocalPosition();
    const Engine::Vector3 start = startPosition_;
    const Engine::Vector3 worldDirection = transform.Rotation() * direction;
    // Held by this routine, so a data swap mid-shake cannot free the curve under it.
    const ShakePositionDataPtr data = shakeData;
    float elapsed = 0;
    while (elapsed <= duration) {
        elapsed += Engine::Time::DeltaTime();
        const float t = duration > 0 ? elapsed / duration : 1.0f;
        transform.SetLocalPosition(start +
                                   worldDirection * data->shakeCurve.Evaluate(t) * magnitude);
        co_await Engine::Wait::EndOfFrame{};
    }
    isInShake = false;
    transform.SetLocalPosition(start);
}

}  // namespace QuorelCore
