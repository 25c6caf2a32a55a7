/*
 * Keeps one static list of enabled canvas roots, in the order they were enabled, and hands out the
 * active ones sorted for drawing. OnEnable and OnDisable maintain the list; ActiveRoots sorts only
 * the caller's vector, so the list keeps the order that settles ties.
 */
#include "canvas/CanvasRoot.h"

#include <algorithm>

#include "canvas/GraphicRaycaster.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Canvas {
namespace {

std::vector<Engine::Ref<CanvasRoot>>& Registered() {
    static std::vector<Engine::Ref<CanvasRoot>> roots;
    return roots;
}

}  // namespace

void CanvasRoot::ActiveRoots(std::vector<CanvasRoot*>& out) {
    out.clear();
    for (const Engine::Ref<CanvasRoot>& ref : Registered()) {
        if (CanvasRoot* root = ref.Get(); root != nullptr && root->IsActiveAndEnabled()) {
            out.push_back(root);
        }
    }
    // Stable, without the buffer std::stable_sort may take: an insertion sort over a handful.
    for (std::size_t i = 1; i < out.size(); ++i) {
        CanvasRoot* moving = out[i];
        std::size_t j = i;
        // The strict comparison stops at an equal order, which keeps ties as they were: orders 5,
        // 0, 5 come out as 0, the first 5, the second 5.
        for (; j > 0 && out[j - 1]->sortingOrder > moving->sortingOrder; --j) {
            out[j] = out[j - 1];
        }
        out[j] = moving;
    }
}

void CanvasRoot::Awake() {
    // A raycaster already on the object is kept, so the canvas does not get a second one.
    if (GetComponent<GraphicRaycaster>() == nullptr) {
        AddComponent<GraphicRaycaster>();
    }
}

void CanvasRoot::OnEnable() {
    auto& list = Registered();
    // Removing itself first keeps the root listed once and moves a re-enabled root to the end;
    // null references are swept out too.
    std::erase_if(
        list, [this](const Engine::Ref<CanvasRoot>& ref) { return ref.IsNull() || ref == this; });
    list.emplace_back(this);
}

void CanvasRoot::OnDisable() {
    std::erase_if(Registered(), [this](const Engine::Ref<CanvasRoot>& ref) {
        return ref.IsNull() || ref == this;
    });
}

void CanvasRoot::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    sortingOrder = fields.GetInt("sortingOrder", sortingOrder);
}

}  // namespace Canvas
