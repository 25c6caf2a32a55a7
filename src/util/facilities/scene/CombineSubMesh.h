#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace QuorelCore {

// Gives its object's mesh renderer a baked light map when the object wakes.
class CombineSubMesh : public Engine::Component {
  public:
    void Awake() override;

    // -1: leave the renderer's light map alone.
    int32_t lightmapIndex = -1;
};

}  // namespace QuorelCore
