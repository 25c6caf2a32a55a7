#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace Engine {

// Reads sprites from the resource folder, by path without extension:
// - "<path>.png": the picture; its size comes from the PNG header.
// - "<path>.json": a description, every member optional:
//     {"image": "Sprite/Block/star_1.png", "width": 72, "height": 72,
//      "pixelsPerUnit": 100, "color": "#2b9fffff"}
//   "image" names a PNG in the resource folder (its header gives the size
//   unless width and height are given); without it the sprite is a plain
//   rectangle of "color" (white by default), 100 x 100 pixels unless given.
// Each path is read once and the sprite shared. A missing or malformed
// sprite logs a warning naming the path and gives a placeholder: a magenta
// rectangle one world unit across. Main thread only.
class SpriteLoader {
  public:
    static SpritePtr Load(std::string_view path);
    static void ClearCache();
    // The width and height from a PNG file's header; false when the bytes
    // are not a PNG.
    static bool ReadPngSize(std::string_view bytes, int& width, int& height);
};

}  // namespace Engine
