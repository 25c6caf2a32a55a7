#pragma once

#include <string>

namespace Engine {

// A text resource: its name (the last path part without extension), the path
// it was loaded by, and its content (bytes kept as they are).
struct TextAsset {
    std::string name;
    std::string path;
    std::string text;
};

}  // namespace Engine
