/*
 * Finds the graphics under a screen point by walking the object tree in drawing order, numbering
 * graphics on the way, and then reports the hits in reverse so that the topmost comes first.
 * AnyHitAt puts the same question to the active canvas raycasters and stops at the first that
 * reports a hit. The running number is passed by reference, so it goes on across siblings and
 * levels.
 */
#include "canvas/GraphicRaycaster.h"

#include "canvas/CanvasGroup.h"
#include "canvas/Graphic.h"
#include "canvas/ScrollRect.h"
#include "engine/scene/SceneObject.h"

namespace Canvas {
namespace {

// Every hit graphic's object with its drawing order, in hierarchy order.
void Collect(Engine::SceneObject& object, Engine::Vector2 point, int& order,
             std::vector<std::pair<Engine::SceneObject*, int>>& hits) {
    // Leaves out the whole subtree, whose graphics then use up no drawing number.
    if (!object.ActiveSelf()) {
        return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        // Counted before the tests, so the number is a place among the graphics visited, not among
        // the hits: if the first and third are hit, their depths are 1 and 3.
        ++order;
        if (graphic->raycastTarget && graphic->IsActiveAndEnabled() &&
            graphic->ContainsScreenPoint(point) && CanvasGroup::AllowsRaycast(*graphic)) {
            hits.emplace_back(&object, order);
        }
    }
    // What lies below a scroll view is hit only inside its viewport.
    if (const ScrollRect* scroll = object.GetComponent<ScrollRect>();
        scroll != nullptr && scroll->Enabled() && !scroll->ViewportContains(point)) {
        // The scroll view's own graphics were tested above, so they can be hit even where the
        // viewport does not reach.
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(*object.GetChild(i), point, order, hits);
    }
}

}  // namespace

bool GraphicRaycaster::AnyHitAt(Engine::Vector2 screenPoint) {
    Engine::PointerEventData data(nullptr);
    data.position = screenPoint;
    std::vector<Engine::RaycastResult> hits;
    for (Engine::BaseRaycaster* raycaster : ActiveRaycasters()) {
        // Raycasters of other kinds are in the same list; the cast gives null for them and they
        // are skipped.
        if (auto* canvas = dynamic_cast<GraphicRaycaster*>(raycaster); canvas != nullptr) {
            canvas->Raycast(data, hits);
            if (!hits.empty()) {
                return true;
            }
        }
    }
    return false;
}

void GraphicRaycaster::Raycast(const Engine::PointerEventData& eventData,
                               std::vector<Engine::RaycastResult>& resultAppendList) {
    std::vector<std::pair<Engine::SceneObject*, int>> hits;
    int order = 0;
    Collect(*GetSceneObject(), eventData.position, order, hits);
    // Last drawn is topmost.
    for (std::size_t i = hits.size(); i-- > 0;) {
        Engine::RaycastResult result;
        result.gameObject = hits[i].first;
        result.module = this;
        result.depth = hits[i].second;
        // Counts from the topmost hit of this canvas, whatever the result list already holds: with
        // three hits, i = 2 gives 0 and i = 0 gives 2.
        result.index = static_cast<int>(hits.size() - 1 - i);
        result.screenPosition = eventData.position;
        result.worldPosition = hits[i].first->GetTransform().Position();
        resultAppendList.push_back(result);
    }
}

}  // namespace Canvas
