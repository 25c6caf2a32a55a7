/*
 * Changes single axes of a node's placement and searches node trees by name or tag. Each axis
 * setter first passes NodeOf, which rejects a null node, and then ReplaceComponent, which does the
 * read, change and write. The searches give BFSVisit or DFSVisit a match function that returns the
 * node to accept it or null to pass over it. The Report functions write an error to the log and
 * return, so the caller still has to deal with the null result.
 */
#include "util/scene/TransformExtend.h"

#include "engine/scene/TypeName.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/app/LogConsole.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

using Engine::Vector3;

// Beyond this many turns the plain loops would take too long (or, for huge
// values, never end): whole turns are taken off first.
constexpr float kLoopLimit = 360.0f * 1024;

// Axis 0 is x, 1 is y and any other value is z. The vector is a local copy, so nothing reaches the
// node until set runs, and the other two components are written back as they were read: (3, 5, 7)
// with axis 1 and value 0 writes (3, 0, 7).
template <class Get, class Set>
void ReplaceComponent(Get get, Set set, int axis, float value) {
    Vector3 v = get();
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    set(v);
}

void SetWorld(Engine::Transform& t, int axis, float value) {
    ReplaceComponent([&] { return t.Position(); }, [&](Vector3 v) { t.SetPosition(v); }, axis,
                     value);
}

void SetLocal(Engine::Transform& t, int axis, float value) {
    ReplaceComponent([&] { return t.LocalPosition(); }, [&](Vector3 v) { t.SetLocalPosition(v); },
                     axis, value);
}

void SetScale(Engine::Transform& t, int axis, float value) {
    ReplaceComponent([&] { return t.LocalScale(); }, [&](Vector3 v) { t.SetLocalScale(v); }, axis,
                     value);
}

// The angle is brought into 0 to 360 before it is stored, so -90 is written as 270. The two other
// angles go back as the getter gave them.
void SetLocalEuler(Engine::Transform& t, int axis, float degrees) {
    ReplaceComponent([&] { return t.LocalEulerAngles(); },
                     [&](Vector3 v) { t.SetLocalEulerAngles(v); }, axis,
                     TransformExtend::AngleIn0To360(degrees));
}

// Unlike the local form, this passes the angle on as given: -90 reaches SetEulerAngles as -90.
void SetWorldEuler(Engine::Transform& t, int axis, float degrees) {
    ReplaceComponent([&] { return t.EulerAngles(); }, [&](Vector3 v) { t.SetEulerAngles(v); }, axis,
                     degrees);
}

Engine::Transform& NodeOf(Engine::Transform* node) {
    return Required(node, "node");
}

// The whole name has to be equal, including case; a partial match does not count.
Engine::Transform* Named(Engine::Transform* node, std::string_view name) {
    return node->Owner().Name() == name ? node : nullptr;
}

}  // namespace

void TransformExtend::InitTransformLocal(Transform* node) {
    // These are local values, so the node lands on its parent's origin with the parent's rotation,
    // wherever it stood in the world before.
    Transform& t = NodeOf(node);
    t.SetLocalPosition(Vector3::Zero());
    t.SetLocalScale(Vector3::One());
    t.SetLocalRotation(Engine::Quaternion::Identity());
}

void TransformExtend::SetPositionAndRotation(Transform* node, Vector3 position,
                                             Engine::Quaternion rotation) {
    Transform& t = NodeOf(node);
    t.SetPosition(position);
    t.SetRotation(rotation);
}

void TransformExtend::SetPositionX(Transform* node, float value) {
    SetWorld(NodeOf(node), 0, value);
}
void TransformExtend::SetPositionY(Transform* node, float value) {
    SetWorld(NodeOf(node), 1, value);
}
void TransformExtend::SetPositionZ(Transform* node, float value) {
    SetWorld(NodeOf(node), 2, value);
}
void TransformExtend::SetLocalPositionX(Transform* node, float value) {
    SetLocal(NodeOf(node), 0, value);
}
void TransformExtend::SetLocalPositionY(Transform* node, float value) {
    SetLocal(NodeOf(node), 1, value);
}
void TransformExtend::SetLocalPositionZ(Transform* node, float value) {
    SetLocal(NodeOf(node), 2, value);
}
void TransformExtend::SetLocalScaleX(Transform* node, float value) {
    SetScale(NodeOf(node), 0, value);
}
void TransformExtend::SetLocalScaleY(Transform* node, float value) {
    SetScale(NodeOf(node), 1, value);
}
void TransformExtend::SetLocalScaleZ(Transform* node, float value) {
    SetScale(NodeOf(node), 2, value);
}
void TransformExtend::SetLocalEulerAngleX(Transform* node, float degrees) {
    SetLocalEuler(NodeOf(node), 0, degrees);
}
void TransformExtend::SetLocalEulerAngleY(Transform* node, float degrees) {
    SetLocalEuler(NodeOf(node), 1, degrees);
}
void TransformExtend::SetLocalEulerAngleZ(Transform* node, float degrees) {
    SetLocalEuler(NodeOf(node), 2, degrees);
}
void TransformExtend::SetEulerAngleX(Transform* node, float degrees) {
    SetWorldEuler(NodeOf(node), 0, degrees);
}
void TransformExtend::SetEulerAngleY(Transform* node, float degrees) {
    SetWorldEuler(NodeOf(node), 1, degrees);
}
void TransformExtend::SetEulerAngleZ(Transform* node, float degrees) {
    SetWorldEuler(NodeOf(node), 2, degrees);
}

// Both ends are kept: 0 stays 0 and 360 stays 360, while 720 gives 360 and -90 gives 270.
float TransformExtend::AngleIn0To360(float degrees) {
    // Infinity has to leave here, because adding or taking off 360 never changes it and a loop
    // below would not end.
    if (!std::isfinite(degrees)) {
        return degrees;
    }
    // fmod keeps the sign, so -368730 becomes -90 and the first loop then makes it 270. A whole
    // number of turns past the limit gives 0, not 360: 369000 ends as 0.
    if (std::fabs(degrees) > kLoopLimit) {
        degrees = std::fmod(degrees, 360.0f);
    }
    // A tiny negative angle such as -0.000001 rounds to exactly 360 in single precision, which the
    // second loop leaves alone.
    while (degrees < 0) {
        degrees += 360;
    }
    while (degrees > 360) {
        degrees -= 360;
    }
    return degrees;
}

Engine::Transform* TransformExtend::FindChild_ByTag(Transform* root, std::string_view tag) {
    // It has the same shape as Named, so the visit functions can take either one.
    auto byTag = [](Transform* node, std::string_view wanted) -> Transform* {
        return node->Owner().CompareTag(wanted) ? node : nullptr;
    };
    Transform* found = BFSVisit<Transform*>(root, byTag, tag, nullptr);
    // Only the tag search logs a miss; the name searches return null without a message, which
    // suits callers that merely probe for a node.
    if (found == nullptr) {
        ReportMissingChild(tag, root);
    }
    return found;
}

Engine::Transform* TransformExtend::FindTransform_BFS(Transform* root, std::string_view name) {
    return BFSVisit<Transform*>(root, Named, name, nullptr);
}

Engine::Transform* TransformExtend::FindTransform_DFS(Transform* root, std::string_view name) {
    return DFSVisit<Transform*>(root, Named, name, nullptr);
}

Engine::Transform* TransformExtend::GetChildByName(Transform* node, std::string_view name,
                                                   bool /*isRecursive*/, bool includeInactive) {
    Engine::SceneObject& start = ObjectOf(node);
    // Only the start object's own active flag is tested here; its parents' flags and those of the
    // descendants are not.
    if (!includeInactive && !start.ActiveSelf()) {
        return nullptr;
    }
    // The search begins at the children, so the start node itself is never the result. Each
    // child's subtree is finished before the next child is tried, so a deep match under the first
    // child wins over the second child itself.
    for (Engine::SceneObject* child : start.Children()) {
        if (Transform* found = DFSVisit<Transform*>(&child->GetTransform(), Named, name, nullptr)) {
            return found;
        }
    }
    return nullptr;
}

std::string TransformExtend::KindName(const std::type_info& kind) {
    return Engine::ShortTypeName(kind);
}

void TransformExtend::ReportMissingChild(std::string_view what, Transform* root) {
    Engine::LogConsole::Write(
        Engine::LogType::Error,
        TextFormat::Of("Cann't find child transform {0} in {1}", what, root->Owner().Name()));
}

void TransformExtend::ReportMissingComponent(const std::type_info& kind) {
    Engine::LogConsole::Write(Engine::LogType::Error,
                              "Component is null, type = " + KindName(kind));
}

void TransformExtend::ReportMissingPath(std::string_view path) {
    Engine::LogConsole::Write(Engine::LogType::Error,
                              "Transform is null, name = " + std::string(path));
}

}  // namespace QuorelCore
