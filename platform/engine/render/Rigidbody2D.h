#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// A 2-D physics body. This engine runs no dynamics: a body stays where it is placed, and its
// colliders answer queries as any other; the kind is kept for what reads it.
class Rigidbody2D : public Component {
  public:
    enum class BodyType { Dynamic, Kinematic, Static };

    BodyType bodyType = BodyType::Dynamic;
    bool simulated = true;
};

}  // namespace Engine
