/*
 * Labels a timer with its owner and time base, switches it to that clock, and hands its
 * destruction to the engine.
 */
#include "core/timer/BaseTimer.h"

namespace QuorelCore {

void BaseTimer::SetTimer(std::string_view ownerName, TimerTimeType timeType) {
    std::string_view baseName = TimerTimeTypeName(timeType);
    timerName.clear();
    timerName.reserve(ownerName.size() + 1 + baseName.size());
    timerName.append(ownerName).append("_").append(baseName);
    type = timeType;
}

void BaseTimer::Destroy() {
    Engine::Object::Destroy(this);
}

}  // namespace QuorelCore
