/*
 * Adds up per-frame fractions of the way in total and maps them onto the segment, clamped or not.
 */
#include "util/facilities/task/ConstantLerper.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace QuorelCore {

void ConstantLerper::Advance(float time) {
    // With time 2 and a frame of 0.5 seconds, total grows by 0.25.
    total += 1.0f / time * Engine::Time::DeltaTime();
}

Engine::Vector3 ConstantLerper::Lerp(Engine::Vector3 start, Engine::Vector3 end, float time) {
    Advance(time);
    const float t = std::clamp(total, 0.0f, 1.0f);
    return start + (end - start) * t;
}

Engine::Vector3 ConstantLerper::LerpOverflow(Engine::Vector3 start, Engine::Vector3 end,
                                             float time) {
    Advance(time);
    return start + (end - start) * total;
}

}  // namespace QuorelCore
