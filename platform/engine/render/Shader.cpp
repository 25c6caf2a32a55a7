#include "engine/render/Shader.h"

#include <functional>
#include <map>
#include <string>

namespace Engine {

int32_t Shader::PropertyToID(std::string_view name) {
    // Looked up by view, so asking again for a known name allocates nothing.
    static std::map<std::string, int32_t, std::less<>> ids;
    if (auto it = ids.find(name); it != ids.end()) {
        return it->second;
    }
    const auto id = static_cast<int32_t>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

}  // namespace Engine
