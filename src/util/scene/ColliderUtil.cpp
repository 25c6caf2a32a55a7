/*
 * Converts a box collider's local center to a world position, throwing when either object is null.
 */
#include "util/scene/ColliderUtil.h"

#include "util/reflect/NullReferenceException.h"

namespace QuorelCore {

Engine::Vector3 ColliderUtil::GetBoxColliderCenterPos(const Engine::Transform* node,
                                                      const Engine::BoxCollider* box) {
    const Engine::Transform& t = Required(node, "node");
    const Engine::Vector3 local = Required(box, "box").center;
    // Scale comes before rotation because it applies along the node's own axes.
    return t.Position() + t.Rotation() * Engine::Vector3::Scale(t.LossyScale(), local);
}

}  // namespace QuorelCore
