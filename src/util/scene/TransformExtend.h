#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/render/MathTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "util/reflect/NullReferenceException.h"

namespace QuorelCore {

// Operations on a node (an object's placement in the hierarchy): placement
// setters, searches and walks. Each needs a node (NullReferenceException
// otherwise) except GetComponentsInParent, which gives null for none.
// Search failures that are reported go to the engine's log as errors.
class TransformExtend {
  public:
    using Transform = Engine::Transform;
    using Vector3 = Engine::Vector3;

    // Local position zero, local scale one, local rotation identity.
    static void InitTransformLocal(Transform* node);
    static void SetPositionAndRotation(Transform* node, Vector3 position,
                                       Engine::Quaternion rotation);
    // Replace one component of the world position, local position or local scale.
    static void SetPositionX(Transform* node, float value);
    static void SetPositionY(Transform* node, float value);
    static void SetPositionZ(Transform* node, float value);
    static void SetLocalPositionX(Transform* node, float value);
    static void SetLocalPositionY(Transform* node, float value);
    static void SetLocalPositionZ(Transform* node, float value);
    static void SetLocalScaleX(Transform* node, float value);
    static void SetLocalScaleY(Transform* node, float value);
    static void SetLocalScaleZ(Transform* node, float value);
    // Replace one local Euler angle, first brought into 0-360 (360 stays).
    static void SetLocalEulerAngleX(Transform* node, float degrees);
    static void SetLocalEulerAngleY(Transform* node, float degrees);
    static void SetLocalEulerAngleZ(Transform* node, float degrees);
    // Replace one world Euler angle, taken as given.
    static void SetEulerAngleX(Transform* node, float degrees);
    static void SetEulerAngleY(Transform* node, float degrees);
    static void SetEulerAngleZ(Transform* node, float degrees);
    // Adds 360 while below 0 and subtracts 360 while above 360, so 360 stays.
    // Magnitudes far beyond a turn are first reduced by whole turns, and a
    // value that is not finite is returned as it is.
    static float AngleIn0To360(float degrees);

    // Breadth-first from the root, each level's children in order: the first
    // result of `visit(node, param)` that is neither null nor `failValue`,
    // else `failValue`.
    template <class R, class P, class F>
    static R BFSVisit(Transform* root, F&& visit, const P& param, const R& failValue);
    // The same depth-first, pre-order (an explicit stack; children in order).
    template <class R, class P, class F>
    static R DFSVisit(Transform* root, F&& visit, const P& param, const R& failValue);

    // The first node breadth-first (root included) with that tag; null and
    // "Cann't find child transform {0} in {1}" when none.
    static Transform* FindChild_ByTag(Transform* root, std::string_view tag);
    // The first node (root included) with that name, breadth- or depth-first.
    static Transform* FindTransform_BFS(Transform* root, std::string_view name);
    static Transform* FindTransform_DFS(Transform* root, std::string_view name);
    // That node's component of kind T; null with an error line when no node
    // has the name or the node lacks the component.
    template <class T>
    static T* FindComponent_BFS(Transform* root, std::string_view name) {
        return ComponentOfFound<T>(root, name, FindTransform_BFS(root, name));
    }
    template <class T>
    static T* FindComponent_DFS(Transform* root, std::string_view name) {
        return ComponentOfFound<T>(root, name, FindTransform_DFS(root, name));
    }
    // The child at the relative path below the node (inactive objects
    // included) and its component of kind T; with `isReport`, a miss writes
    // an error line.
    template <class T>
    static T* FindComponent(Transform* node, std::string_view path, bool isReport = true);

    // One component: the node's own of kind T, else the nearest ancestor's;
    // null for a null node.
    template <class T>
    static T* GetComponentsInParent(Transform* node);
    // Without `isRecursive`, the engine's search of the node and all its
    // descendants; with it, the components GetChildren collects.
    template <class T>
    static std::vector<T*> FindComponentsInChildren(Transform* node, bool isRecursive,
                                                    bool includeInactive);
    // Post-order: an inactive node and its subtree are skipped unless
    // `includeInactive`; each child first, then the node's own T if it has one.
    template <class T>
    static void GetChildren(Transform* node, bool includeInactive, std::vector<T*>& list);
    // The first descendant named `name`, depth-first and pre-order. The whole
    // subtree is always searched (`isRecursive` has no effect); without
    // `includeInactive` only an inactive start node stops the search.
    static Transform* GetChildByName(Transform* node, std::string_view name, bool isRecursive,
                                     bool includeInactive);

    // The class name of a component kind, without its namespace.
    static std::string KindName(const std::type_info& kind);

  private:
    static Engine::SceneObject& ObjectOf(Transform* node) { return Required(node, "node").Owner(); }
    template <class R>
    static bool IsFound(const R& result, const R& failValue);
    template <class T>
    static T* ComponentOfFound(Transform* root, std::string_view name, Transform* found);
    static void ReportMissingChild(std::string_view what, Transform* root);
    static void ReportMissingComponent(const std::type_info& kind);
    static void ReportMissingPath(std::string_view path);
};

template <class R>
bool TransformExtend::IsFound(const R& result, const R& failValue) {
    if constexpr (std::is_pointer_v<R> || std::is_null_pointer_v<R>) {
        if (result == nullptr) {
            return false;
        }
    }
    return !(result == failValue);
}

template <class R, class P, class F>
R TransformExtend::BFSVisit(Transform* root, F&& visit, const P& param, const R& failValue) {
    std::deque<Transform*> queue{&ObjectOf(root).GetTransform()};
    while (!queue.empty()) {
        Transform* node = queue.front();
        queue.pop_front();
        R result = visit(node, param);
        if (IsFound(result, failValue)) {
            return result;
        }
        for (Engine::SceneObject* child : node->Owner().Children()) {
            queue.push_back(&child->GetTransform());
        }
    }
    return failValue;
}

template <class R, class P, class F>
R TransformExtend::DFSVisit(Transform* root, F&& visit, const P& param, const R& failValue) {
    std::vector<Transform*> stack{&ObjectOf(root).GetTransform()};
    while (!stack.empty()) {
        Transform* node = stack.back();
        stack.pop_back();
        R result = visit(node, param);
        if (IsFound(result, failValue)) {
            return result;
        }
        const std::vector<Engine::SceneObject*> children = node->Owner().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(&(*it)->GetTransform());
        }
    }
    return failValue;
}

template <class T>
T* TransformExtend::ComponentOfFound(Transform* root, std::string_view name, Transform* found) {
    if (found == nullptr) {
        ReportMissingChild(name, root);
        return nullptr;
    }
    T* component = found->Owner().GetComponent<T>();
    if (component == nullptr) {
        ReportMissingComponent(typeid(T));
    }
    return component;
}

template <class T>
T* TransformExtend::FindComponent(Transform* node, std::string_view path, bool isReport) {
    Engine::SceneObject* child = ObjectOf(node).FindChild(path);
    if (child == nullptr) {
        if (isReport) {
            ReportMissingPath(path);
        }
        return nullptr;
    }
    T* component = child->GetComponent<T>();
    if (component == nullptr && isReport) {
        ReportMissingComponent(typeid(T));
    }
    return component;
}

template <class T>
T* TransformExtend::GetComponentsInParent(Transform* node) {
    if (node == nullptr) {
        return nullptr;
    }
    if (T* own = node->Owner().GetComponent<T>()) {
        return own;
    }
    Engine::SceneObject* parent = node->Owner().Parent();
    return parent != nullptr ? parent->GetComponentInParent<T>() : nullptr;
}

template <class T>
std::vector<T*> TransformExtend::FindComponentsInChildren(Transform* node, bool isRecursive,
                                                          bool includeInactive) {
    if (!isRecursive) {
        return ObjectOf(node).GetComponentsInChildren<T>(includeInactive);
    }
    std::vector<T*> list;
    GetChildren(node, includeInactive, list);
    return list;
}

template <class T>
void TransformExtend::GetChildren(Transform* node, bool includeInactive, std::vector<T*>& list) {
    Engine::SceneObject& object = ObjectOf(node);
    if (!includeInactive && !object.ActiveSelf()) {
        return;
    }
    for (Engine::SceneObject* child : object.Children()) {
        GetChildren(&child->GetTransform(), includeInactive, list);
    }
    if (T* own = object.GetComponent<T>()) {
        list.push_back(own);
    }
}

}  // namespace QuorelCore
