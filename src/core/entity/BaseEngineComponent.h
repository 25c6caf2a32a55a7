#pragma once

#include "core/entity/BaseEntity.h"
#include "engine/scene/Component.h"

namespace QuorelCore {

// An engine component that belongs to an entity of a world (such as a block's
// view). The entity is owned by its world, not by the component.
class BaseEngineComponent : public Engine::Component {
  public:
    virtual void Dispose() {}

    BaseEntity* baseEntity = nullptr;
};

}  // namespace QuorelCore
