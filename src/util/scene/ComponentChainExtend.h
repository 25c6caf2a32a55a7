/*
 * Wraps changes to a component's transform, parent and sibling order so that they can be written
 * as one chain. Each public method packs its change into a lambda and hands it to OnNode, directly
 * or through another overload. OnNode checks the component, finds its transform, runs the lambda
 * at once and gives back the same pointer with its own type T, so calls specific to T can follow.
 * Nothing is stored between calls; changes take effect in the order they are chained.
 */
#pragma once

#include "engine/render/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "util/reflect/NullReferenceException.h"

namespace QuorelCore {

// Placement changes on a component's node that return the component, so that
// calls can be chained. Each needs a component (NullReferenceException otherwise).
class ComponentChainExtend {
  public:
    using Vector3 = Engine::Vector3;
    using Quaternion = Engine::Quaternion;

    template <class T>
    static T* Position(T* component, Vector3 position) {
        return OnNode(component, [&](Engine::Transform& node) { node.SetPosition(position); });
    }
    template <class T>
    static T* Rotation(T* component, Quaternion rotation) {
        return OnNode(component, [&](Engine::Transform& node) { node.SetRotation(rotation); });
    }
    template <class T>
    static T* LocalPosition(T* component, Vector3 position) {
        return OnNode(component, [&](Engine::Transform& node) { node.SetLocalPosition(position); });
    }
    template <class T>
    static T* LocalRotation(T* component, Quaternion rotation) {
        return OnNode(component, [&](Engine::Transform& node) { node.SetLocalRotation(rotation); });
    }
    template <class T>
    static T* LocalScale(T* component, Vector3 scale) {
        return OnNode(component, [&](Engine::Transform& node) { node.SetLocalScale(scale); });
    }
    // The same value on all three axes.
    template <class T>
    static T* LocalScale(T* component, float scale) {
        return LocalScale(component, Vector3{scale, scale, scale});
    }
    template <class T>
    static T* DOSetPositionAndRotation(T* component, Vector3 position, Quaternion rotation) {
        return OnNode(component, [&](Engine::Transform& node) {
            // Two separate writes, position first; both are in world space, unlike the
            // LocalPosition and LocalRotation pair.
            node.SetPosition(position);
            node.SetRotation(rotation);
        });
    }
    // A null parent makes the object a root of the scene.
    template <class T>
    static T* DOSetParent(T* component, Engine::Transform* parent, bool worldPositionStays) {
        // The hierarchy belongs to scene objects, not transforms, so both sides are translated
        // through Owner(). The parent is tested before its owner is taken, which is what lets null
        // through.
        return OnNode(component, [&](Engine::Transform& node) {
            node.Owner().SetParent(parent != nullptr ? &parent->Owner() : nullptr,
                                   worldPositionStays);
        });
    }
    template <class T>
    static T* DOSetAsFirstSibling(T* component) {
        return OnNode(component, [](Engine::Transform& node) { node.Owner().SetAsFirstSibling(); });
    }
    template <class T>
    static T* DOSetAsLastSibling(T* component) {
        return OnNode(component, [](Engine::Transform& node) { node.Owner().SetAsLastSibling(); });
    }
    template <class T>
    static T* DOSetSiblingIndex(T* component, int index) {
        return OnNode(component,
                      [index](Engine::Transform& node) { node.Owner().SetSiblingIndex(index); });
    }

  private:
    // Applies one change to the component's node; returns the component.
    template <class T, class F>
    static T* OnNode(T* component, F&& change) {
        // Casting a null T* gives a null Component*, so the check still catches it after the cast.
        // The change runs before this method returns, which is why the callers' lambdas may
        // capture their parameters by reference.
        change(Required(static_cast<Engine::Component*>(component), "component").GetTransform());
        return component;
    }
};

}  // namespace QuorelCore
