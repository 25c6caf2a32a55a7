#include "money/utils/MmUtils.h"

#include <chrono>

#include "core/time/DateTimeMgr.h"
#include "engine/app/Random.h"

namespace MM::Utils {

bool MmUtils::IsHitProbability(float percent) {
    if (percent <= 0) {
        return false;
    }
    if (percent >= 100) {
        return true;
    }
    return Engine::Random::Range(0.0f, 100.0f) <= percent;
}

int64_t MmUtils::GetCurrTimestamp() {
    // The wall clock's own epoch is 1970-01-01 00:00 local time, unlike the framework's
    // timestamps, which count from the UTC epoch.
    const QuorelCore::DateTime now = QuorelCore::DateTimeMgr::GetCurrDateTime();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

}  // namespace MM::Utils
