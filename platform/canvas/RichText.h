#pragma once

#include <string>

#include "canvas/Graphic.h"
#include "engine/render/Font.h"

namespace Canvas {

// A text whose tags ("<color=#ff0>", "<b>", "</b>" ...) style the text instead of showing.
class RichText : public Text {
  public:
    bool supportRichText = true;
    // Null: the canvas's default font.
    Engine::FontPtr font;

    // The text as it reads: with tags left out while rich text is on.
    std::string PlainText() const;
    // The same into `out` (replaced), keeping its capacity.
    void PlainTextInto(std::string& out) const;
};

}  // namespace Canvas
