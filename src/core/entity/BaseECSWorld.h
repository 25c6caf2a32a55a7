#pragma once

#include "engine/scene/Component.h"

namespace QuorelCore {

// The component that holds a puzzle world: its entities and systems are the
// world's own fields, made when the world is made (each system is handed the
// world) and driven by the world's hooks. The framework never calls a system
// or an entity itself.
//
// Six hooks, all empty here; a world replaces those it needs:
//   Awake (on creation), Start (before its first frame), OnDestroy (on its
//   destruction) are the engine's own; Tick (each frame), LateTick (each frame
//   after every frame update) and FixedTick (each physics step) are called
//   from the engine's Update, LateUpdate and FixedUpdate.
class BaseECSWorld : public Engine::Component {
  public:
    // Sealed so that a world has one way to take each step.
    void Update() final { Tick(); }
    void LateUpdate() final { LateTick(); }
    void FixedUpdate() final { FixedTick(); }

  protected:
    BaseECSWorld() = default;

    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
};

}  // namespace QuorelCore
