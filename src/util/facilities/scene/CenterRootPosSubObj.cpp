/*
 * Measures the drawn centre with the object neutralised, restores the object, then shifts its
 * pivot by that offset.
 */
#include "util/facilities/scene/CenterRootPosSubObj.h"

#include "util/facilities/scene/HierarchyBounds.h"

namespace QuorelCore {

void CenterRootPosSubObj::Center(Engine::SceneObject& obj) {
    const HierarchyPlacement kept = HierarchyBounds::Neutralise(obj);
    const Engine::Vector3 center = HierarchyBounds::OfRenderers(obj).center;
    HierarchyBounds::Restore(obj, kept);

    // Children step back first because moving the parent carries them along: with centre 2, a
    // child goes from 5 to 3 and back to 5.
    for (Engine::SceneObject* child : obj.Children()) {
        Engine::Transform& node = child->GetTransform();
        node.SetPosition(node.Position() - center);
    }
    Engine::Transform& node = obj.GetTransform();
    node.SetPosition(node.Position() + center);
}

}  // namespace QuorelCore
