#include "engine/render/Shader.h"

#include <string>
#include <unordered_map>

namespace Engine {

int32_t Shader::PropertyToID(std::string_view name) {
    static std::unordered_map<std::string, int32_t> ids;
    auto [it, added] = ids.try_emplace(std::string(name), static_cast<int32_t>(ids.size()) + 1);
    return it->second;
}

}  // namespace Engine
