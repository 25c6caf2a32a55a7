#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

// A rectangle in target pixels: origin at the top left, y growing downward.
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// One thing to draw this frame. Producers (the scene's renderers through the
// main camera, the toolkit's layers) append commands; the window draws them in
// order. Text and image names are views into the producers' own strings, valid
// until the frame has been drawn, so filling a list allocates nothing once its
// capacity has grown.
struct DrawCommand {
    enum class Kind : std::uint8_t {
        FillRect,  // `rect` filled with `color`
        Ellipse,   // the ellipse inscribed in `rect`, filled with `color`
        Image,     // the picture `image` (a resource path, with or without ".png") stretched
                   // over `rect`, tinted by `color`
        Text,      // `text` in `rect`, `fontSize` pixels high, aligned by `align`/`valign`
        PushClip,  // later commands are clipped to `rect` (intersected with the current clip)
        PopClip,   // back to the clip before the matching PushClip
    };
    enum class Align : std::uint8_t { Start, Center, End };

    Kind kind = Kind::FillRect;
    PixelRect rect;
    Color color = Color::White();
    // Degrees clockwise about the rectangle's centre.
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
    // The part of the image shown, in [0, 1] of its width and height from its top left
    // (fill amounts, sheets).
    PixelRect source{0, 0, 1, 1};
    std::string_view image;
    std::string_view text;
    std::string_view font;
    float fontSize = 0;
    Align align = Align::Start;
    Align valign = Align::Start;
};

// The commands of one frame, in drawing order. Clear keeps the capacity.
class DrawList {
  public:
    void Clear() { commands_.clear(); }
    DrawCommand& Add(DrawCommand::Kind kind) {
        DrawCommand& c = commands_.emplace_back();
        c.kind = kind;
        return c;
    }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    // A command already added, for a producer that adjusts what it appended.
    DrawCommand& At(std::size_t index) { return commands_[index]; }
    std::size_t Size() const { return commands_.size(); }

  private:
    std::vector<DrawCommand> commands_;
};

}  // namespace Engine
