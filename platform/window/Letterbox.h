#pragma once

#include "engine/render/MathTypes.h"

namespace Window {

// The content area of a window that keeps the design aspect: as large as fits,
// centred, with bars on the two other sides. Sizes in whole pixels.
class Letterbox {
  public:
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        friend bool operator==(const Area&, const Area&) = default;
    };

    // The design aspect is aspectWidth : aspectHeight (9 : 16 for the game).
    Letterbox(int aspectWidth, int aspectHeight);

    // Lays the content out in an output of that size (origin top left).
    void Fit(int outputWidth, int outputHeight);
    const Area& Content() const { return content_; }

    // A window point (origin top left, in the output's pixels) as a screen point
    // of the content: origin bottom left, at the centre of the pixel. False when
    // the point lies on a bar or outside; `screen` then holds the nearest
    // content pixel.
    bool ToScreen(float windowX, float windowY, Engine::Vector2& screen) const;

  private:
    int aspectWidth_;
    int aspectHeight_;
    Area content_;
};

}  // namespace Window
