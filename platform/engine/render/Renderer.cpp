/*
 * Holds what renderers share and what sprite renderers add: which material is drawn, which tint
 * applies, how large a box the object covers, and how template settings are read. The material
 * choice runs from the renderer's own copy to the shared one to a single default, and MaterialTint
 * puts the property block ahead of that chain. World boxes come from WorldBoundsOf, which
 * SpriteRenderer feeds with its Size. Template reading runs base first, then the sprite settings.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/app/LogConsole.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/TemplateFields.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Resources.h"

namespace Engine {
namespace {

// One constant instance for the whole run, so DrawnMaterial can return a reference to it that
// stays valid.
const Material& DefaultMaterial() {
    static const Material material;
    return material;
}

int32_t ColorId() {
    static const int32_t id = Shader::PropertyToID("_Color");
    return id;
}

}  // namespace

Bounds Renderer::GetBounds() const {
    return {GetTransform().Position(), Vector3::Zero()};
}

// All eight corners are needed because a rotation can make any of them the extreme one. A 2 by 2
// by 0 box turned 45 degrees about z at scale one gets a world box about 2.83 wide and high.
Bounds Renderer::WorldBoundsOf(Vector3 localSize) const {
    const Transform& t = GetTransform();
    const Vector3 half = localSize * 0.5f;
    Vector3 lo = t.TransformPoint(-half);
    Vector3 hi = lo;
    // The world box holds every corner of the placed local box.
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of `corner` pick the signs: 5 is binary 101, which gives +x, -y, +z.
        const Vector3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                            corner & 4 ? half.z : -half.z};
        const Vector3 p = t.TransformPoint(local);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

// The copy is taken once. From then on DrawnMaterial prefers it, so a later change of
// `sharedMaterial` no longer shows on this renderer.
Material* Renderer::GetMaterial() {
    if (!ownMaterial_) {
        ownMaterial_ =
            std::make_shared<Material>(sharedMaterial ? *sharedMaterial : DefaultMaterial());
        ownMaterial_->name += " (Instance)";
    }
    return ownMaterial_.get();
}

const Material& Renderer::DrawnMaterial() const {
    if (ownMaterial_) {
        return *ownMaterial_;
    }
    return sharedMaterial ? *sharedMaterial : DefaultMaterial();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    block = block_;
}

Color Renderer::MaterialTint() const {
    // A block colour replaces the material's colour; the two are not multiplied.
    if (block_.HasColor(ColorId())) {
        return block_.GetColor(ColorId());
    }
    const Material& material = DrawnMaterial();
    return material.HasColor(ColorId()) ? material.GetColor(ColorId()) : Color::White();
}

int Renderer::SortingLayerValue() const {
    return SortingLayer::GetLayerValueFromName(sortingLayerName);
}

void Renderer::ApplyTemplateFields(const TemplateFields& fields) {
    sortingLayerName = fields.GetString("sortingLayer", sortingLayerName);
    sortingOrder = fields.GetInt("sortingOrder", sortingOrder);
    if (!fields.Has("material")) {
        return;
    }
    // A new material is built rather than the current shared one edited, since other renderers may
    // hold that one. Settings left out take a fresh Material's values, not those of the previous
    // material.
    auto made = std::make_shared<Material>();
    const TemplateFields parts = fields.GetObject("material");
    made->name = parts.GetString("name", made->name);
    made->renderQueue = parts.GetInt("renderQueue", made->renderQueue);
    for (const auto& [name, color] : parts.GetColorMap("colors")) {
        made->SetColor(name, color);
    }
    for (const auto& [name, number] : parts.GetFloatMap("floats")) {
        made->SetFloat(name, number);
    }
    sharedMaterial = std::move(made);
    // Has to follow the reads above, because it reports the keys that none of them asked for.
    for (const std::string& unknown : parts.Unread()) {
        LogConsole::Write(LogType::Warning, "[Resources]" + parts.Where() +
                                                ": a material has no setting \"" + unknown +
                                                "\"; ignored");
    }
}

Vector2 SpriteRenderer::Size() const {
    // A set size is ignored while Simple but kept, so it applies again once the mode changes.
    if (drawMode != SpriteDrawMode::Simple && size_) {
        return *size_;
    }
    return sprite ? sprite->WorldSize() : Vector2{};
}

Bounds SpriteRenderer::GetBounds() const {
    if (!sprite) {
        return Renderer::GetBounds();
    }
    const Vector2 size = Size();
    return WorldBoundsOf({size.x, size.y, 0});
}

void SpriteRenderer::ApplyTemplateFields(const TemplateFields& fields) {
    Renderer::ApplyTemplateFields(fields);
    if (fields.Has("sprite")) {
        const std::string path = fields.GetString("sprite", "");
        sprite = path.empty() ? nullptr : Resources::LoadSprite(path);
    }
    color = fields.GetColor("color", color);
    flipX = fields.GetBool("flipX", flipX);
    flipY = fields.GetBool("flipY", flipY);
    const std::string mode = fields.GetString("drawMode", "Simple");
    drawMode = mode == "Sliced"  ? SpriteDrawMode::Sliced
               : mode == "Tiled" ? SpriteDrawMode::Tiled
                                 : SpriteDrawMode::Simple;
    // Read after the sprite and the draw mode, because the fallback Size() depends on both.
    if (fields.Has("size")) {
        size_ = fields.GetVector2("size", Size());
    }
}

}  // namespace Engine
