/*
 * Walks from an element's object up through its parents and folds the enabled groups met on the
 * way into one answer, a product of alphas or a yes or no. The three queries share that walk and
 * differ in their callback, whose false return ends it. Nothing is cached, so a changed group or
 * parent counts from the next query on.
 */
#include "canvas/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Canvas {

namespace {

// Runs `visit` on every group of the element's object and its ancestors, nearest first, until
// it returns false.
template <class Visit>
void ForEachGroup(const Engine::Component& element, Visit visit) {
    for (Engine::SceneObject* object = element.GetSceneObject(); object != nullptr;
         object = object->Parent()) {
        // A disabled group is passed over as if absent, and the walk goes on to the parents.
        if (const CanvasGroup* group = object->GetComponent<CanvasGroup>();
            group != nullptr && group->Enabled() && !visit(*group)) {
            return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Engine::Component& element) {
    float alpha = 1.0f;
    ForEachGroup(element, [&alpha](const CanvasGroup& group) {
        // Clamped per group, so an alpha of 2 cannot make up for a 0.5 elsewhere: the product
        // stays 0.5.
        alpha *= std::clamp(group.alpha, 0.0f, 1.0f);
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Engine::Component& element) {
    bool allowed = true;
    ForEachGroup(element, [&allowed](const CanvasGroup& group) {
        // Returning the flag stops the walk at the first false; going on would let a higher group
        // overwrite it with true.
        allowed = group.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycast(const Engine::Component& element) {
    bool allowed = true;
    ForEachGroup(element, [&allowed](const CanvasGroup& group) {
        allowed = group.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

void CanvasGroup::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    alpha = fields.GetFloat("alpha", alpha);
    interactable = fields.GetBool("interactable", interactable);
    blocksRaycasts = fields.GetBool("blocksRaycasts", blocksRaycasts);
}

}  // namespace Canvas
