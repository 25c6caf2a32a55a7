/*
 * Forwards time scale and frame duration requests to the engine, and follows every scale set, even
 * one equal to the current scale, with a dispatched message carrying it.
 */
#include "core/time/TimeUtil.h"

#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "engine/time/Time.h"

namespace QuorelCore {

void TimeUtil::SetTimeScale(float scale) {
    Engine::Time::SetTimeScale(scale);
    AppDispatcher::Instance()->Dispatch(AppMsg::TimeScale_Change, Payload(scale));
}

float TimeUtil::GetTimeScale() {
    return Engine::Time::TimeScale();
}

float TimeUtil::GetDeltaTime(bool unscaled) {
    return unscaled ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
}

}  // namespace QuorelCore
