#pragma once

#include "engine/scene/Component.h"

namespace Canvas {

// The root of a screen-space canvas: the graphics under it draw in hierarchy order over the
// world, and a graphic raycaster on the same object lets pointer events reach them.
class CanvasRoot : public Engine::Component {
  public:
    int sortingOrder = 0;

    void Awake() override;
};

}  // namespace Canvas
