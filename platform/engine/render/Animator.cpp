#include "engine/render/Animator.h"

namespace Engine {

int32_t Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a over the UTF-8 bytes.
    uint32_t hash = 2166136261u;
    for (const char ch : name) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

void Animator::Play(int32_t stateNameHash) {
    currentStateHash_ = stateNameHash;
    ++playCount_;
}

}  // namespace Engine
