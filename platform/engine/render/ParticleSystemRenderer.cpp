/*
 * Applies the base renderer's settings, then the sprite: without the key the current sprite stays,
 * and an empty path removes it.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/scene/TemplateFields.h"
#include "engine/storage/Resources.h"

namespace Engine {

void ParticleSystemRenderer::ApplyTemplateFields(const TemplateFields& fields) {
    Renderer::ApplyTemplateFields(fields);
    if (fields.Has("sprite")) {
        const std::string path = fields.GetString("sprite", "");
        sprite = path.empty() ? nullptr : Resources::LoadSprite(path);
    }
}

}  // namespace Engine
