#pragma once

#include <vector>

#include "engine/input/EventData.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

// Base of the components that find what lies under a pointer for the event
// system. Every enabled raycaster of an active object takes part, in the
// order they were enabled.
class BaseRaycaster : public Component {
  public:
    // Appends what lies under the event's position.
    virtual void Raycast(const PointerEventData& eventData,
                         std::vector<RaycastResult>& resultAppendList) = 0;
    // The camera whose view the raycaster works in; null when none.
    virtual Camera* EventCamera() const { return nullptr; }
    // Higher goes first when results of different raycasters are ordered.
    virtual int SortOrderPriority() const { return 0; }
    virtual int RenderOrderPriority() const { return 0; }

    // The raycasters taking part now.
    static std::vector<BaseRaycaster*> ActiveRaycasters();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
