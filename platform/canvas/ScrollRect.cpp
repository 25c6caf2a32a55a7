/*
 * Keeps a content child placed inside a viewport and bounds how far it can be scrolled. Placement
 * happens in Refresh, which arranges the content's layout group, clamps the stored offset to the
 * current extent and writes the content's local position. SetScroll and ScrollBy change the stored
 * offset alone, so the content moves with the next Refresh, which LateUpdate runs. Wheel input
 * enters through the static Wheel, which looks for a handler among the objects under the pointer;
 * a view that takes it gets OnScroll.
 */
#include "canvas/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/Graphic.h"
#include "canvas/LayoutGroup.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/scene/Transform.h"

namespace Canvas {

Engine::Vector2 ScrollRect::ContentExtent() const {
    const Engine::SceneObject* inner = content.Get();
    if (inner == nullptr) {
        return {};
    }
    if (const LayoutGroup* layout = inner->GetComponent<LayoutGroup>(); layout != nullptr) {
        return layout->ContentSize();
    }
    if (const Graphic* graphic = inner->GetComponent<Graphic>(); graphic != nullptr) {
        return graphic->size;
    }
    return {};
}

// The floor of zero keeps the bounds of the clamp in SetScroll in order: content 300 high in a
// viewport 100 high can scroll 200, while content 80 high gives 0 and not -20.
Engine::Vector2 ScrollRect::MaxScroll() const {
    const Engine::Vector2 extent = ContentExtent();
    return {horizontal ? std::max(0.0f, extent.x - size.x) : 0.0f,
            vertical ? std::max(0.0f, extent.y - size.y) : 0.0f};
}

void ScrollRect::SetScroll(Engine::Vector2 scroll) {
    const Engine::Vector2 most = MaxScroll();
    scroll_ = {std::clamp(scroll.x, 0.0f, most.x), std::clamp(scroll.y, 0.0f, most.y)};
}

void ScrollRect::Refresh() {
    Engine::SceneObject* inner = content.Get();
    if (inner == nullptr) {
        return;
    }
    // Arranged before the extent is read, so that the clamp and the placement below work with the
    // layout of this pass.
    if (LayoutGroup* layout = inner->GetComponent<LayoutGroup>(); layout != nullptr) {
        layout->Arrange();
    }
    // The content may have shrunk since the last scroll.
    SetScroll(scroll_);
    const Engine::Vector2 extent = ContentExtent();
    Engine::Transform& transform = inner->GetTransform();
    Engine::Vector3 at = transform.LocalPosition();
    // An axis that does not scroll keeps the local position it already has.
    if (horizontal) {
        // Positions are centres, so half of each size turns them into edges. With a viewport 100
        // wide and content 300 wide, scroll 0 gives x = 100 (left edges meet at -50) and the full
        // scroll of 200 gives -100 (right edges meet at 50).
        at.x = -size.x * 0.5f + extent.x * 0.5f - scroll_.x;
    }
    if (vertical) {
        // The local y that points up the screen: below a y-down canvas it is negative.
        const Engine::SceneObject* frame = inner->Parent();
        // The sign comes from the parent's scale because the local position is measured in the
        // parent's space.
        const float up =
            frame != nullptr && frame->GetTransform().LossyScale().y < 0 ? -1.0f : 1.0f;
        at.y = (size.y * 0.5f - extent.y * 0.5f + scroll_.y) * up;
    }
    transform.SetLocalPosition(at);
}

Engine::Vector2 ScrollRect::ViewportCentre() const {
    const Engine::Vector3 at = GetTransform().Position();
    return {at.x, at.y};
}

Engine::Vector2 ScrollRect::ViewportSize() const {
    const Engine::Vector3 scale = GetTransform().LossyScale();
    // A y-down canvas has a negative y scale; without the absolute value the height would be
    // negative and ViewportContains would reject every point.
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

bool ScrollRect::ViewportContains(Engine::Vector2 screenPoint) const {
    const Engine::Vector2 centre = ViewportCentre();
    const Engine::Vector2 shown = ViewportSize();
    return std::fabs(screenPoint.x - centre.x) <= shown.x * 0.5f &&
           std::fabs(screenPoint.y - centre.y) <= shown.y * 0.5f;
}

bool ScrollRect::Wheel(Engine::Vector2 screenPoint, Engine::Vector2 notches) {
    Engine::EventSystem* system = Engine::EventSystem::Current();
    if (system == nullptr) {
        return false;
    }
    Engine::PointerEventData data(system);
    data.position = screenPoint;
    data.scrollDelta = notches;
    std::vector<Engine::RaycastResult> hits;
    system->RaycastAll(data, hits);
    if (hits.empty()) {
        return false;
    }
    // Only the first hit counts: the walk goes from it up through its parents and stops at the
    // first object whose handler ran. Objects further down the hit list get no turn.
    for (Engine::SceneObject* object = hits.front().gameObject.Get(); object != nullptr;
         object = object->Parent()) {
        if (Engine::ExecuteEvents::Execute<Engine::IScrollHandler>(
                object, data, Engine::ExecuteEvents::scrollHandler)) {
            return true;
        }
    }
    return false;
}

void ScrollRect::OnScroll(Engine::PointerEventData& eventData) {
    const Engine::Vector2 notches = eventData.scrollDelta;
    // A turn away from the player shows what lies above (or, scrolling sideways only, before).
    if (vertical) {
        // The offset grows downwards, hence the minus: with a step of 60, one notch away from the
        // player takes an offset of 100 to 40, and one of 30 to 0 through the clamp.
        ScrollBy({horizontal ? notches.x * wheelStep : 0.0f, -notches.y * wheelStep});
    } else if (horizontal) {
        // A plain wheel turns only y, so y drives the sideways scroll too: x = 0, y = -1 moves by
        // +60.
        ScrollBy({(notches.x - notches.y) * wheelStep, 0.0f});
    }
    Refresh();
}

void ScrollRect::Awake() {
    if (!contentPath_.empty()) {
        // A path that finds no child leaves `content` as it was set before.
        if (Engine::SceneObject* found = GetSceneObject()->FindChild(contentPath_);
            found != nullptr) {
            content = found;
        }
    }
    Refresh();
}

void ScrollRect::LateUpdate() {
    Refresh();
}

void ScrollRect::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    size = fields.GetVector2("size", size);
    horizontal = fields.GetBool("horizontal", horizontal);
    vertical = fields.GetBool("vertical", vertical);
    wheelStep = fields.GetFloat("wheelStep", wheelStep);
    // The path is only stored here and resolved in Awake, so fields applied after Awake do not
    // change `content`.
    contentPath_ = fields.GetString("content", contentPath_);
}

}  // namespace Canvas
