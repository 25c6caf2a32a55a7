/*
 * Writes the frame's delta time through s_Float, which aliases the list's only element.
 */
#include "util/text/BoxingGCUpdateUtil.h"

#include "engine/time/Time.h"

namespace QuorelCore {

const BoxingGCUpdateUtil::Params& BoxingGCUpdateUtil::GetDeltaTimeParam() {
    *std::any_cast<float>(&s_Float) = Engine::Time::DeltaTime();
    return s_UpdateParam;
}

}  // namespace QuorelCore
