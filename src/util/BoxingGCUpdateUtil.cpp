/*
 * Writes the delta time into the float already held by s_Float, then returns the shared
 * s_UpdateParam.
 */
#include "util/BoxingGCUpdateUtil.h"

#include "engine/Time.h"

namespace QuorelCore {

const BoxingGCUpdateUtil::Params& BoxingGCUpdateUtil::GetDeltaTimeParam() {
    *std::any_cast<float>(&s_Float) = Engine::Time::DeltaTime();
    return s_UpdateParam;
}

}  // namespace QuorelCore
