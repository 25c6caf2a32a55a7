/*
 * Forwards name lookups and animation playback to the engine, so callers can keep the integer ids.
 */
#include "util/reflect/OptimizeUtil.h"

#include "engine/render/Animator.h"
#include "engine/render/Shader.h"

namespace QuorelCore {

int32_t OptimizeUtil::GetShaderPropertyId(std::string_view name) {
    return Engine::Shader::PropertyToID(name);
}

int32_t OptimizeUtil::GetAnimNameHash(std::string_view animName) {
    return Engine::Animator::StringToHash(animName);
}

void OptimizeUtil::PlayAnim(Engine::Animator* animator, int32_t stateNameHash) {
    // The animator is dereferenced unchecked, so it must not be null.
    animator->Play(stateNameHash);
}

}  // namespace QuorelCore
