#include "core/timer/TimerTimeType.h"

#include "engine/time/Time.h"

namespace QuorelCore {

float ReadTimerClock(TimerTimeType type) {
    switch (type) {
        case TimerTimeType::Time:
            return Engine::Time::ScaledTime();
        case TimerTimeType::UnscaledTime:
            return Engine::Time::UnscaledTime();
        case TimerTimeType::RealtimeSinceStartup:
            return Engine::Time::RealtimeSinceStartup();
        case TimerTimeType::Null:
            break;
    }
    return 0;
}

std::string_view TimerTimeTypeName(TimerTimeType type) {
    switch (type) {
        case TimerTimeType::Time:
            return "Time";
        case TimerTimeType::UnscaledTime:
            return "UnscaledTime";
        case TimerTimeType::RealtimeSinceStartup:
            return "RealtimeSinceStartup";
        case TimerTimeType::Null:
            break;
    }
    return "Null";
}

}  // namespace QuorelCore
