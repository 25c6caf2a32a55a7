#pragma once

#include "core/entity/BaseECSWorld.h"
#include "engine/scene/Ref.h"

namespace QuorelCore {

// One behaviour of a world (level generation, props, scoring, ...). The world
// owns its systems and calls their hooks at its own moments; every hook is
// empty here.
class BaseSystem {
  public:
    virtual ~BaseSystem() = default;
    BaseSystem(const BaseSystem&) = delete;
    BaseSystem& operator=(const BaseSystem&) = delete;

    virtual void Init() {}
    virtual void Dispose() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}

    // The world the system belongs to, or none; it reads null once the world
    // is destroyed.
    Engine::Ref<BaseECSWorld> baseWorld;

  protected:
    BaseSystem() = default;
    explicit BaseSystem(BaseECSWorld* world) : baseWorld(world) {}
};

}  // namespace QuorelCore
