/*
 * Draws a scene object as part of the toolkit's tree. While it is the target, the object and its
 * children sit on the "UI" layer; their former layers are saved and put back when the target
 * changes or the wrapper goes. The objects are not owned, so each reference is checked for null
 * before use.
 */
#include "toolkit/SceneWrapper.h"

#include "engine/render/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/DrawContext.h"

namespace Toolkit {

SceneWrapper::SceneWrapper() {
    // A window onto the scene, not a target of touches.
    SetTouchable(false);
}

SceneWrapper::SceneWrapper(Engine::SceneObject* target) : SceneWrapper() {
    SetTarget(target);
}

SceneWrapper::~SceneWrapper() {
    ClearTarget();
}

void SceneWrapper::SetTarget(Engine::SceneObject* target) {
    if (target == target_.Get()) {
        return;
    }
    // Restores the old layers before the new ones are saved; if the two trees overlap, the UI
    // layer would otherwise be recorded as an object's own.
    ClearTarget();
    target_ = target;
    if (target != nullptr) {
        MoveToUILayer(*target);
    }
}

void SceneWrapper::ClearTarget() {
    for (SavedLayer& saved : savedLayers_) {
        if (Engine::SceneObject* object = saved.object.Get()) {
            object->GetTransform().SetLayer(saved.layer);
        }
    }
    savedLayers_.clear();
    target_.Reset();
}

// Covers the children present now; one added later keeps its own layer.
void SceneWrapper::MoveToUILayer(Engine::SceneObject& object) {
    static const int uiLayer = Engine::LayerMask::NameToLayer("UI");
    savedLayers_.push_back({&object, object.GetTransform().Layer()});
    object.GetTransform().SetLayer(uiLayer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (Engine::SceneObject* child = object.GetChild(i)) {
            MoveToUILayer(*child);
        }
    }
}

void SceneWrapper::Draw(DrawContext& context) {
    Engine::SceneObject* target = target_.Get();
    if (target == nullptr) {
        return;
    }
    Engine::DrawList& list = context.List();
    const std::size_t first = list.Size();
    Engine::DrawPlacement placement;
    placement.anchor = target->GetTransform().Position();
    placement.origin = {context.rect.x, context.rect.y};
    placement.pixelsPerUnit = context.scaleX;
    sceneDraw_.CollectObject(*target, list, placement);
    // Fades just the entries from first on, which this call added.
    if (context.alpha < 1) {
        for (std::size_t i = first; i < list.Size(); ++i) {
            list.At(i).color.a *= context.alpha;
        }
    }
}

}  // namespace Toolkit
