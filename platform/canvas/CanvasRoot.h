#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Canvas {

// The root of a screen-space canvas: the graphics under it draw in hierarchy order over the
// world and the toolkit's screens, canvases with a higher `sortingOrder` over lower ones, and a
// graphic raycaster on the same object lets pointer events reach them.
class CanvasRoot : public Engine::Component {
  public:
    int sortingOrder = 0;

    // The active and enabled roots, lowest sorting order first (equal orders: enabled first).
    // Fills `out` (cleared first) so that a steady frame allocates nothing.
    static void ActiveRoots(std::vector<CanvasRoot*>& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // "sortingOrder" of an object template.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
};

}  // namespace Canvas
