#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {
class Animator;
}

namespace QuorelCore {

// Engine identifiers looked up once and reused instead of names.
class OptimizeUtil {
  public:
    static int32_t GetShaderPropertyId(std::string_view name);
    static int32_t GetAnimNameHash(std::string_view animName);
    static void PlayAnim(Engine::Animator* animator, int32_t stateNameHash);
};

}  // namespace QuorelCore
