/*
 * Sets position, rotation, scale, parent or sibling order through a component pointer and hands
 * the same pointer back. Each call goes through ObjectOf, directly or by way of NodeOf, so a null
 * component throws before anything is changed.
 */
#pragma once

#include "engine/Component.h"
#include "engine/MathTypes.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "util/NullReferenceException.h"

namespace QuorelCore {

// Placement changes on a component's node that return the component, so that
// calls can be chained. Each needs a component (NullReferenceException otherwise).
class ComponentChainExtend {
  public:
    using Vector3 = Engine::Vector3;
    using Quaternion = Engine::Quaternion;

    // T is deduced from the argument and must convert to Engine::Component*. Returning T* keeps
    // the caller's own type, so a chain can end in an assignment to the derived pointer.
    template <class T>
    static T* Position(T* component, Vector3 position) {
        NodeOf(component).SetPosition(position);
        return component;
    }
    template <class T>
    static T* Rotation(T* component, Quaternion rotation) {
        NodeOf(component).SetRotation(rotation);
        return component;
    }
    // The Local variants set values relative to the parent; Position and Rotation work in world
    // space.
    template <class T>
    static T* LocalPosition(T* component, Vector3 position) {
        NodeOf(component).SetLocalPosition(position);
        return component;
    }
    template <class T>
    static T* LocalRotation(T* component, Quaternion rotation) {
        NodeOf(component).SetLocalRotation(rotation);
        return component;
    }
    template <class T>
    static T* LocalScale(T* component, Vector3 scale) {
        NodeOf(component).SetLocalScale(scale);
        return component;
    }
    // The same value on all three axes.
    template <class T>
    static T* LocalScale(T* component, float scale) {
        // Picks the Vector3 overload: a scale of 2 becomes {2, 2, 2}.
        return LocalScale(component, Vector3{scale, scale, scale});
    }
    template <class T>
    static T* DOSetPositionAndRotation(T* component, Vector3 position, Quaternion rotation) {
        // The node is looked up once and used for both changes, where chaining Position and
        // Rotation would look it up twice.
        Engine::Transform& node = NodeOf(component);
        node.SetPosition(position);
        node.SetRotation(rotation);
        return component;
    }
    // A null parent makes the object a root of the scene.
    template <class T>
    static T* DOSetParent(T* component, Engine::Transform* parent, bool worldPositionStays) {
        // Parenting is done between scene objects, so the parent's transform is first turned into
        // its owner; the null test keeps Owner from being called on a null pointer.
        ObjectOf(component).SetParent(parent != nullptr ? &parent->Owner() : nullptr,
                                      worldPositionStays);
        return component;
    }
    template <class T>
    static T* DOSetAsFirstSibling(T* component) {
        ObjectOf(component).SetAsFirstSibling();
        return component;
    }
    template <class T>
    static T* DOSetAsLastSibling(T* component) {
        ObjectOf(component).SetAsLastSibling();
        return component;
    }
    template <class T>
    static T* DOSetSiblingIndex(T* component, int index) {
        ObjectOf(component).SetSiblingIndex(index);
        return component;
    }

  private:
    // The one place where the component is checked: Required throws before the pointer is used, so
    // the public methods need no test of their own.
    static Engine::SceneObject& ObjectOf(Engine::Component* component) {
        return *Required(component, "component").GetSceneObject();
    }
    static Engine::Transform& NodeOf(Engine::Component* component) {
        return ObjectOf(component).GetTransform();
    }
};

}  // namespace QuorelCore
