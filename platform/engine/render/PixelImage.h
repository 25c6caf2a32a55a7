#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// An 8-bit RGBA picture, rows from the top, four bytes a pixel (R, G, B, A).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Sizes the picture, keeping the buffer's capacity; the content is undefined.
    void Resize(int w, int h) {
        width = w;
        height = h;
        rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    }
    bool Empty() const { return width <= 0 || height <= 0; }
    std::array<std::uint8_t, 4> Pixel(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void SetPixel(int x, int y, std::array<std::uint8_t, 4> value) {
        std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        for (int i = 0; i < 4; ++i) {
            p[i] = value[i];
        }
    }
};

}  // namespace Engine
