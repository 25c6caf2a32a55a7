/*
 * Converts positions in two steps, with root space in the middle: parent space to root goes
 * through the parent component, root to world through CameraMgr. The world-space methods for UI
 * objects are built on the root-space conversions, and each setter undoes the conversion of its
 * getter. GetRect and ClampPos work in root space too, so objects under different parents can be
 * compared. CreateHolder and Unwrap are a pair around a scene object's stay on the screens.
 */
#include "presentation/uikit/UiKitExtension.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/screens/UIMgr.h"
#include "toolkit/Component.h"
#include "toolkit/Graph.h"
#include "toolkit/Root.h"
#include "toolkit/SceneWrapper.h"

namespace QuorelCore {

namespace {

constexpr float kWorldToPixels = 100;

}  // namespace

Engine::Vector3 UiKitExtension::GetWorldPos(const Toolkit::Object& object) {
    return ToWorldPos(object, object.Position());
}

Engine::Vector3 UiKitExtension::ToWorldPos(const Toolkit::Object& object,
                                           Engine::Vector2 parentPos) {
    return CameraMgr::UiKitPosToWorldPos(ToUIPos(object, parentPos));
}

void UiKitExtension::SetWorldPos(Toolkit::Object& object, Engine::Vector3 worldPos) {
    object.SetPosition(FromWorldPos(object, worldPos));
}

Engine::Vector2 UiKitExtension::FromWorldPos(const Toolkit::Object& object,
                                             Engine::Vector3 worldPos) {
    return FromUIPos(object, CameraMgr::WorldPosToUiKitPos(worldPos));
}

Engine::Vector2 UiKitExtension::GetUIPos(const Toolkit::Object& object) {
    return ToUIPos(object, object.Position());
}

Engine::Vector2 UiKitExtension::ToUIPos(const Toolkit::Object& object, Engine::Vector2 parentPos) {
    const Toolkit::Component* parent = object.Parent();
    return parent != nullptr ? parent->LocalToRoot(parentPos) : parentPos;
}

void UiKitExtension::SetUIPos(Toolkit::Object& object, Engine::Vector2 rootPos) {
    object.SetPosition(FromUIPos(object, rootPos));
}

Engine::Vector2 UiKitExtension::FromUIPos(const Toolkit::Object& object, Engine::Vector2 rootPos) {
    const Toolkit::Component* parent = object.Parent();
    return parent != nullptr ? parent->RootToLocal(rootPos) : rootPos;
}

Engine::Vector2 UiKitExtension::GetUIPos(const Engine::SceneObject& sceneObject) {
    return CameraMgr::WorldPosToUiKitPos(sceneObject.GetTransform().Position());
}

void UiKitExtension::SetUIPos(Engine::SceneObject& sceneObject, Engine::Vector2 rootPos) {
    sceneObject.GetTransform().SetPosition(CameraMgr::UiKitPosToWorldPos(rootPos));
}

Engine::Vector2 UiKitExtension::GetAnchor(const Toolkit::Object& object) {
    if (object.PivotAsAnchor()) {
        return {object.PivotX(), object.PivotY()};
    }
    return {0, 0};
}

UIRect UiKitExtension::GetRect(const Toolkit::Object& object) {
    const Engine::Vector2 size{object.ActualWidth(), object.ActualHeight()};
    const Engine::Vector2 anchor = GetAnchor(object);
    // Distance from the anchor point to the centre. For a 100 by 40 object it is (50, 20) with
    // anchor (0, 0) and zero with anchor (0.5, 0.5).
    const Engine::Vector2 offset{(0.5f - anchor.x) * size.x, (0.5f - anchor.y) * size.y};
    // An object without a parent leaves its own position out, so with anchor (0, 0) its rectangle
    // starts at (0, 0).
    const Engine::Vector2 centre = object.Parent() != nullptr ? GetUIPos(object) + offset : offset;
    return UIRect{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

void UiKitExtension::ClampPos(Toolkit::Object& object, const Toolkit::Object& bounds) {
    const UIRect a = GetRect(object);
    const UIRect b = GetRect(bounds);
    // An object spanning -10 to 40 in bounds of 0 to 100 moves right by 10; one no larger than the
    // bounds needs at most one correction per axis.
    Engine::Vector2 p = GetUIPos(object);
    // Both tests of an axis read the rectangle from before the move.
    if (a.XMin() < b.XMin()) {
        p.x += b.XMin() - a.XMin();
    }
    if (a.XMax() > b.XMax()) {
        p.x -= a.XMax() - b.XMax();
    }
    if (a.YMin() < b.YMin()) {
        p.y += b.YMin() - a.YMin();
    }
    if (a.YMax() > b.YMax()) {
        p.y -= a.YMax() - b.YMax();
    }
    SetUIPos(object, p);
}

std::unique_ptr<Toolkit::SceneWrapper> UiKitExtension::WrapSelf(Engine::SceneObject& sceneObject) {
    Engine::Transform& transform = sceneObject.GetTransform();
    // The factor multiplies the current scale: 0.5 becomes 50, and wrapping again without
    // resetting it gives 5000.
    transform.SetLocalScale(transform.LocalScale() * kWorldToPixels);
    return std::make_unique<Toolkit::SceneWrapper>(&sceneObject);
}

Toolkit::Graph* UiKitExtension::CreateHolder(Engine::SceneObject& sceneObject, int32_t layer) {
    Toolkit::Root* root = Toolkit::Root::Instance();
    if (root == nullptr) {
        return nullptr;
    }
    // Read before hosting, because afterwards the transform may no longer hold the place where the
    // object was drawn.
    const Engine::Vector3 worldPos = sceneObject.GetTransform().Position();
    auto made = std::make_unique<Toolkit::Graph>();
    // With the pivot as anchor, the holder's position is its centre, whatever its size.
    made->SetPivot(0.5f, 0.5f, true);
    Toolkit::Graph* holder = made.get();
    root->AddChild(std::move(made));
    holder->Host(WrapSelf(sceneObject));
    if (UIMgr* mgr = UIMgr::Instance(); mgr != nullptr) {
        mgr->SetGObjectUILayer(layer, {holder});
    }
    // Placed last, since the conversion uses the holder's parent and the layer move can change it.
    SetWorldPos(*holder, worldPos);
    return holder;
}

Engine::SceneObject* UiKitExtension::Unwrap(Toolkit::Graph* holder) {
    if (holder == nullptr) {
        return nullptr;
    }
    Engine::SceneObject* sceneObject = nullptr;
    if (Toolkit::SceneWrapper* wrapper = holder->Hosted(); wrapper != nullptr) {
        sceneObject = wrapper->Target();
        // Detached before the holder is disposed, so that the wrapper no longer refers to the
        // object being handed back.
        wrapper->ClearTarget();
    }
    // Disposing also drops the screen manager's record of the holder's move.
    holder->Dispose();
    return sceneObject;
}

}  // namespace QuorelCore
