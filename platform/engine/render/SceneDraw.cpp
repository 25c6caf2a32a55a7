/*
 * Turns renderers into draw commands in three stages: a Projection is set up, Gather walks the
 * object tree and fills `items_`, and Emit sorts those items and adds their quads to the list.
 * Collect goes through the main camera, CollectObject through a fixed placement; a null camera in
 * the Projection tells the two apart. Both must empty `items_` and restart `nextIndex_` before
 * gathering, since these persist between calls. Items hold plain pointers to renderers, so nothing
 * may destroy a renderer between Gather and Emit.
 */
#include "engine/render/SceneDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Runtime.h"

namespace Engine {

// Either through a camera onto a target, or through a fixed placement.
struct SceneDraw::Projection {
    // Null selects the fixed placement; the target size is then neither set nor read.
    const Camera* camera = nullptr;
    float targetWidth = 0;
    float targetHeight = 0;
    DrawPlacement placement;
    Quaternion inverseView = Quaternion::Identity();
    // -1 has every bit set, so a placement, which leaves it alone, leaves out no layer.
    int cullingMask = -1;

    // The target pixel of a world point, the pixels per world unit there and
    // the distance in front of the view; false when the camera does not see
    // that depth.
    bool Project(Vector3 world, Vector2& pixel, float& pixelsPerUnit, float& distance) const {
        if (camera == nullptr) {
            // World y is subtracted because target y runs down. With the anchor at (0, 0), the
            // origin at (200, 100) and 100 pixels per unit, world (1, 0.5) lands on (300, 50).
            pixel = {placement.origin.x + (world.x - placement.anchor.x) * placement.pixelsPerUnit,
                     placement.origin.y - (world.y - placement.anchor.y) * placement.pixelsPerUnit};
            pixelsPerUnit = placement.pixelsPerUnit;
            distance = world.z - placement.anchor.z;
            return true;
        }
        const Vector3 v = camera->WorldToViewportPoint(world);
        // On this early return the outputs keep the caller's values, so callers set them
        // beforehand or check the result.
        if (v.z < camera->nearClipPlane || v.z > camera->farClipPlane) {
            return false;
        }
        const ViewportRect& r = camera->rect;
        // Viewport y runs up and target y down, hence the 1 minus. With a full camera rectangle on
        // an 800 by 600 target, viewport (0.25, 0.75) becomes pixel (200, 150).
        pixel = {(r.x + v.x * r.width) * targetWidth, (1 - (r.y + v.y * r.height)) * targetHeight};
        const float viewHeight = camera->ViewHeightAt(v.z);
        // A view 6 units high over 600 pixels gives 100 pixels per unit. A height of zero gives 0
        // instead of a division by zero.
        pixelsPerUnit = viewHeight > 0 ? r.height * targetHeight / viewHeight : 0;
        distance = v.z;
        return true;
    }

    // Degrees clockwise on the target of an object's placement.
    float Rotation(const Transform& t) const {
        // Follows the object's x axis into view space and measures its angle there. A quarter turn
        // counterclockwise gives the axis (0, 1), so 90 degrees, returned as -90.
        const Vector3 axis = inverseView * (t.Rotation() * Vector3{1, 0, 0});
        const float counterClockwise =
            std::atan2(axis.y, axis.x) * 180.0f / std::numbers::pi_v<float>;
        // Negating zero would give -0.0, so an unturned object gets a plain 0.
        return counterClockwise == 0 ? 0.0f : -counterClockwise;
    }

    bool OnTarget(const PixelRect& rect) const {
        if (camera == nullptr) {
            return true;
        }
        // The turned rectangle stays inside the circle around its centre.
        const float reach = std::hypot(rect.width, rect.height) * 0.5f;
        // A 30 by 40 rectangle has a reach of 25 at any rotation. The test may keep a quad that is
        // just outside, but never drops one that shows.
        const float cx = rect.x + rect.width * 0.5f;
        const float cy = rect.y + rect.height * 0.5f;
        return cx + reach >= 0 && cx - reach <= targetWidth && cy + reach >= 0 &&
               cy - reach <= targetHeight;
    }
};

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Keeps renderers that Emit has no drawing for, such as MeshRenderer, out of the item list.
bool Drawable(const Renderer& renderer) {
    return dynamic_cast<const SpriteRenderer*>(&renderer) != nullptr ||
           dynamic_cast<const ParticleSystemRenderer*>(&renderer) != nullptr;
}

// One picture or rectangle centred on `pixel`.
void AddQuad(DrawList& list, Vector2 pixel, Vector2 sizePx, const Sprite* sprite, Color color,
             float rotation, bool flipX, bool flipY) {
    const bool image = sprite != nullptr && !sprite->image.empty();
    DrawCommand& c = list.Add(image ? DrawCommand::Kind::Image : DrawCommand::Kind::FillRect);
    c.rect = {pixel.x - sizePx.x * 0.5f, pixel.y - sizePx.y * 0.5f, sizePx.x, sizePx.y};
    // The fill colour counts only for a sprite without a picture. A picture, or a quad with no
    // sprite at all, takes `color` alone.
    c.color = sprite != nullptr && !image ? Multiply(sprite->fill, color) : color;
    c.rotation = rotation;
    c.flipX = flipX;
    c.flipY = flipY;
    if (image) {
        c.image = sprite->image;
    }
}

}  // namespace

void SceneDraw::Collect(DrawList& list, int targetWidth, int targetHeight) {
    const Camera* camera = Camera::Main();
    // Leaves before anything is added, so the list gets no clear rectangle either.
    if (camera == nullptr || targetWidth <= 0 || targetHeight <= 0 ||
        Runtime::Current() == nullptr) {
        return;
    }
    Projection projection;
    projection.camera = camera;
    projection.targetWidth = static_cast<float>(targetWidth);
    projection.targetHeight = static_cast<float>(targetHeight);
    projection.inverseView = camera->GetTransform().Rotation().Inverse();
    projection.cullingMask = camera->cullingMask;
    if (camera->clearFlags == CameraClearFlags::SolidColor ||
        camera->clearFlags == CameraClearFlags::Skybox) {
        const ViewportRect& r = camera->rect;
        DrawCommand& clear = list.Add(DrawCommand::Kind::FillRect);
        // The camera rectangle is measured from the bottom, the target from the top. With y 0 and
        // height 0.5 on 600 pixels, the top edge is at 300.
        clear.rect = {r.x * targetWidth, (1 - r.y - r.height) * targetHeight, r.width * targetWidth,
                      r.height * targetHeight};
        clear.color = camera->backgroundColor;
        // Forced opaque, whatever alpha the background colour carries.
        clear.color.a = 1;
    }
    items_.clear();
    nextIndex_ = 0;
    const Scene& scene = Runtime::Current()->GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        Gather(*scene.GetRoot(i), projection, nullptr);
    }
    Emit(list, projection);
}

void SceneDraw::CollectObject(SceneObject& object, DrawList& list, const DrawPlacement& placement) {
    Projection projection;
    projection.placement = placement;
    items_.clear();
    nextIndex_ = 0;
    // Starts without a group, so a SortingGroup on an ancestor of `object` has no say here.
    Gather(object, projection, nullptr);
    Emit(list, projection);
}

// Walks depth first, a parent's renderers before its children's, and numbers the items in that
// order. An inactive object ends the walk for its whole subtree.
void SceneDraw::Gather(SceneObject& object, const Projection& projection,
                       const SceneObject* group) {
    if (!object.ActiveSelf()) {
        return;
    }
    // Layers are the objects' own: a culled parent does not hide its children.
    const bool shown = Physics::InMask(object, projection.cullingMask);
    // The outermost enabled group places everything below it.
    if (group == nullptr) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            if (auto* found = dynamic_cast<const SortingGroup*>(object.GetComponentAt(i));
                found != nullptr && found->Enabled()) {
                group = &object;
            }
        }
    }
    const SortingGroup* outer = group != nullptr ? group->GetComponent<SortingGroup>() : nullptr;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* renderer = dynamic_cast<const Renderer*>(object.GetComponentAt(i));
        if (!shown || renderer == nullptr || !renderer->Enabled() || !Drawable(*renderer)) {
            continue;
        }
        Vector2 pixel;
        float ppu = 0;
        float distance = 0;
        // The result is ignored on purpose: only the distance is wanted, for sorting, and it stays
        // 0 when the depth is not seen. Emit projects again and decides there, particle by
        // particle for a system, whose particles may be visible when its object is not.
        projection.Project(object.GetTransform().Position(), pixel, ppu, distance);
        const int layer = renderer->SortingLayerValue();
        // Without a group, the renderer's own layer and order fill the group slots too, so it
        // compares directly with whole groups. In one layer, a lone renderer of order 6 is drawn
        // over a group of order 5, even over a member whose own order is 100.
        Item item{renderer, layer,       renderer->sortingOrder, 0, layer, renderer->sortingOrder,
                  distance, nextIndex_++};
        if (outer != nullptr) {
            item.groupLayer = SortingLayer::GetLayerValueFromName(outer->sortingLayerName);
            item.groupOrder = outer->sortingOrder;
            // The id keeps the members of two groups with equal layer and order from mixing.
            item.group = group->InstanceId();
        }
        items_.push_back(item);
    }
    for (std::size_t c = 0; c < object.ChildCount(); ++c) {
        Gather(*object.GetChild(c), projection, group);
    }
}

void SceneDraw::Emit(DrawList& list, const Projection& projection) {
    // The walk index makes the order total, so an unstable sort is exact
    // (and, unlike a stable one, needs no buffer).
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Group keys come first, then the renderer's own. Only when all five are equal does the
        // larger distance go first, and then the lower walk index.
        return std::tie(a.groupLayer, a.groupOrder, a.group, a.layer, a.order) <
                   std::tie(b.groupLayer, b.groupOrder, b.group, b.layer, b.order) ||
               (std::tie(a.groupLayer, a.groupOrder, a.group, a.layer, a.order) ==
                    std::tie(b.groupLayer, b.groupOrder, b.group, b.layer, b.order) &&
                (a.distance > b.distance || (a.distance == b.distance && a.index < b.index)));
    });
    for (const Item& item : items_) {
        const Renderer& renderer = *item.renderer;
        const Transform& t = renderer.GetTransform();
        const Color tint = renderer.MaterialTint();
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
            if (!sprite->sprite) {
                continue;
            }
            Vector2 pixel;
            float ppu = 0;
            float distance = 0;
            if (!projection.Project(t.Position(), pixel, ppu, distance)) {
                continue;
            }
            const Vector3 scale = t.LossyScale();
            const Vector2 size = sprite->Size();
            // The size drops the sign of the scale, and the flips below take it up. A 2 by 1
            // sprite at scale (-1.5, 1) and 100 pixels per unit is 300 by 100 pixels and mirrored
            // in x.
            const Vector2 sizePx{std::fabs(size.x * scale.x) * ppu,
                                 std::fabs(size.y * scale.y) * ppu};
            const PixelRect bounds{pixel.x - sizePx.x * 0.5f, pixel.y - sizePx.y * 0.5f, sizePx.x,
                                   sizePx.y};
            if (!projection.OnTarget(bounds)) {
                continue;
            }
            // `!=` works as an exclusive or: a set flip and a negative scale cancel out.
            AddQuad(list, pixel, sizePx, sprite->sprite.get(), Multiply(sprite->color, tint),
                    projection.Rotation(t), sprite->flipX != (scale.x < 0),
                    sprite->flipY != (scale.y < 0));
            continue;
        }
        const auto* particles = dynamic_cast<const ParticleSystemRenderer*>(&renderer);
        // The particles live in a ParticleSystem on the same object; without one there is nothing
        // to draw.
        const ParticleSystem* system = renderer.GetComponent<ParticleSystem>();
        if (particles == nullptr || system == nullptr) {
            continue;
        }
        const bool local = system->simulationSpace == ParticleSystemSimulationSpace::Local;
        for (const Particle& p : system->Particles()) {
            Vector2 pixel;
            float ppu = 0;
            float distance = 0;
            // Local particles follow the object; the others already hold world positions.
            const Vector3 world = local ? t.TransformPoint(p.position) : p.position;
            if (!projection.Project(world, pixel, ppu, distance)) {
                continue;
            }
            const Vector2 sizePx{p.size * ppu, p.size * ppu};
            AddQuad(list, pixel, sizePx, particles->sprite.get(), Multiply(p.color, tint), 0, false,
                    false);
        }
    }
}

}  // namespace Engine
