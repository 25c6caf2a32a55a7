#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// A font asset: its name (the last path part) and the font file a text
// renderer opens.
struct Font {
    std::string name;
    std::filesystem::path file;
};

using FontPtr = std::shared_ptr<const Font>;

}  // namespace Engine
