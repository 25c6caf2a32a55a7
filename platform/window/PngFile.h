#pragma once

#include <filesystem>
#include <string>

#include "engine/render/PixelImage.h"

namespace Window {

// PNG files as 8-bit RGBA pictures. Failures leave a message naming the file.
class PngFile {
  public:
    // Any PNG (palette, grey, 16-bit ...) is converted to RGBA.
    static bool Read(const std::filesystem::path& path, Engine::PixelImage& out,
                     std::string& error);
    static bool Write(const std::filesystem::path& path, const Engine::PixelImage& image,
                      std::string& error);
};

}  // namespace Window
