#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// Draws the particles of the ParticleSystem on its object: each a square of
// the particle's size, or `sprite` at that size when set, tinted by the
// particle's colour and the material's.
class ParticleSystemRenderer : public Renderer {
  public:
    SpritePtr sprite;

    // Settings of Renderer plus "sprite" (a resource path).
    void ApplyTemplateFields(const TemplateFields& fields) override;
};

}  // namespace Engine
