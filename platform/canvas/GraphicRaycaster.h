#pragma once

#include "engine/input/BaseRaycaster.h"

namespace Canvas {

// Finds the canvas graphics under a pointer: the active, enabled graphics
// of its object and its descendants that are raycast targets and contain
// the position, the one drawn last (last in the hierarchy) first. Below a
// scroll view only points inside its viewport hit. Canvas results go before
// those of world raycasters.
class GraphicRaycaster : public Engine::BaseRaycaster {
  public:
    void Raycast(const Engine::PointerEventData& eventData,
                 std::vector<Engine::RaycastResult>& resultAppendList) override;
    int SortOrderPriority() const override { return 1; }

    // Whether a graphic of any active canvas lies under the screen point.
    static bool AnyHitAt(Engine::Vector2 screenPoint);
};

}  // namespace Canvas
