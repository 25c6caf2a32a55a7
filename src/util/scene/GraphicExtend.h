#pragma once

#include "canvas/Graphic.h"

namespace QuorelCore {

class GraphicExtend {
  public:
    // Keeps the graphic's red, green and blue and sets its alpha. A null
    // graphic throws NullReferenceException.
    static void SetColorAlpha(Canvas::Graphic* graphic, float alpha);
};

}  // namespace QuorelCore
