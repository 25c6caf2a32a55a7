#pragma once

#include "engine/scene/Component.h"
#include "util/facilities/task/BaseEntityDelay.h"

namespace QuorelCore {

// An engine component that belongs to a BaseEntityDelay. The entity is owned
// by its world, not by the component.
class BaseEngineComponentDelay : public Engine::Component {
  public:
    virtual void Dispose() {}

    BaseEntityDelay* baseEntity = nullptr;
};

}  // namespace QuorelCore
