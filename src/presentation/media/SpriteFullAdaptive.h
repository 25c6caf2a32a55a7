#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace QuorelCore {

// Stretches the sprite on its object over the main camera's whole view, `distance` in front of
// it, drawn behind the transparent content (render queue 2980).
class SpriteFullAdaptive : public Engine::Component {
  public:
    static constexpr int RenderQueue = 2980;

    float distance = 1;
    Engine::SpriteRenderer* spriteRenderer = nullptr;

    void Awake() override;
    // Nothing without a main camera or a sprite renderer.
    void DoAdaptive();
};

}  // namespace QuorelCore
