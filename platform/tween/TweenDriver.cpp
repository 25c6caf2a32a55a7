/*
 * Hands each frame's scaled and unscaled delta to the manager, and empties the manager when the
 * component is destroyed.
 */
#include "tween/TweenDriver.h"

#include "engine/time/Runtime.h"
#include "tween/TweenManager.h"

namespace Tween {

void TweenDriver::Update() {
    const Engine::TimeState& time = Engine::Runtime::Current()->Times();
    TweenManager::Instance().Update(time.DeltaTime(), time.UnscaledDeltaTime());
}

void TweenDriver::OnDestroy() {
    TweenManager::Instance().Clear();
}

}  // namespace Tween
