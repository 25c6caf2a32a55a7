#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/render/PixelImage.h"

namespace Engine {

// Pictures from their bytes (PNG or JPEG, told by their signature) as 8-bit
// RGBA, whatever their own layout (palette, grey, 16-bit, alpha or none).
// Bad bytes never crash: truncated or corrupt data, another format and a
// picture wider or higher than MaxSide are refused with a message naming the
// fault. Any thread.
class ImageDecoder {
  public:
    static constexpr int MaxSide = 4096;

    // On failure `out` is emptied and `error` says why.
    static bool Decode(std::span<const std::uint8_t> bytes, PixelImage& out, std::string& error);
    static bool Decode(std::string_view bytes, PixelImage& out, std::string& error);
};

}  // namespace Engine
