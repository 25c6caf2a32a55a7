#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A shader asset: its name (the last path part) and its source text. The
// stand-in compiles nothing; loading one proves it is shipped. Also the table
// of shader property names as the numbers renderers are addressed by.
class Shader {
  public:
    std::string name;
    std::string source;

    // The same name gives the same id for the whole run; distinct names give
    // distinct ids. Main thread only.
    static int32_t PropertyToID(std::string_view name);
};

using ShaderPtr = std::shared_ptr<const Shader>;

}  // namespace Engine
