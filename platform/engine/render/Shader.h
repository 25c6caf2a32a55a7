#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// Shader property names as the numbers renderers are addressed by.
class Shader {
  public:
    // The same name gives the same id for the whole run; distinct names give
    // distinct ids. Main thread only.
    static int32_t PropertyToID(std::string_view name);
};

}  // namespace Engine
