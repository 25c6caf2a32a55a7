#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

// A node of the scene: a name, a parent, ordered children, an active flag,
// a transform and components. Made only through Create (or Instantiate of a
// template); a new object is a root of the active scene until given a parent.
class SceneObject final : public Object {
  public:
    // A new active root object in the scene of the current Runtime.
    static SceneObject* Create(std::string name);
    // The same, made a child of `parent` (local placement kept) when given.
    static SceneObject* Create(std::string name, SceneObject* parent);

    // The first active object named `name` anywhere in the scene, searched
    // depth-first from the roots in order; with '/' in it, a path from a root
    // ("[QuorelFrame]/[Launcher]", a leading '/' allowed). Null when none.
    static SceneObject* Find(std::string_view nameOrPath);

    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Untagged" until set.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Names from the root down, joined by '/'.
    std::string Path() const;

    // --- hierarchy
    SceneObject* Parent() const { return parent_; }
    // Re-parents under `parent` (null: becomes a root of the scene), appended
    // as its last child. Keeps the world placement when `worldPositionStays`,
    // else the local values. A parent inside this object's own subtree, or one
    // being destroyed, is refused with an error line.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    // Null when out of range.
    SceneObject* GetChild(std::size_t index) const;
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    // A descendant by a relative path of child names ("a/b/c"); inactive
    // objects included; null when a step is missing.
    SceneObject* FindChild(std::string_view path) const;
    SceneObject* Root();

    // --- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Activating runs Awake (first time) and OnEnable parent first;
    // deactivating runs OnDisable children first and stops the routines of
    // the components of every object that leaves the active hierarchy.
    void SetActive(bool active);

    // --- survival across scene loads (applies to root objects)
    void MarkDontDestroyOnLoad() { dontDestroyOnLoad_ = true; }
    bool IsDontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // --- components
    // Adds a component and, when the object is active in the hierarchy, runs
    // its Awake and (if enabled) OnEnable at once; it joins the frame loop
    // from the next frame. Null when the object is being destroyed.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        return Attach(std::move(component)) ? raw : nullptr;
    }
    // Through the ComponentRegistry; an unknown name logs an error and gives null.
    Component* AddComponentByName(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }
    // This object's, else the first in its descendants (depth-first, pre-order).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    // This object's and its descendants' (depth-first, pre-order); objects
    // not active in the hierarchy are left out unless includeInactive.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(includeInactive, found);
        return found;
    }
    // This object's, else the nearest ancestor's.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    std::size_t ComponentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const;

  protected:
    void DestroyNow() override;

  private:
    friend class Scene;
    friend class Component;
    friend class Runtime;
    struct Key {};

  public:
    // Only the engine can make a key; use Create.
    SceneObject(Key, std::string name);

  private:
    bool Attach(std::unique_ptr<Component> component);
    std::size_t SiblingCount() const;
    std::vector<std::unique_ptr<SceneObject>>& SiblingList();
    std::unique_ptr<SceneObject> Detach();
    // Brings every component of this subtree in line with its active and
    // enabled state (Awake, OnEnable, OnDisable as due), parent first when
    // enabling, children first when disabling.
    void SyncActivity();
    void SyncEnable();
    void SyncDisable();
    // Runs the destruction hooks of the subtree: children first, last first,
    // then this object's components, last first.
    void Teardown();
    void DestroyComponentNow(Component* component);
    bool IsInSubtreeOf(const SceneObject* root) const;
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& found) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (T* own : GetComponents<T>()) {
            found.push_back(own);
        }
        for (const auto& child : children_) {
            child->CollectInChildren(includeInactive, found);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    bool activeSelf_ = true;
    bool dontDestroyOnLoad_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return owner_ != nullptr ? owner_->GetComponent<T>() : nullptr;
}

template <class T, class... Args>
T* Component::AddComponent(Args&&... args) {
    return owner_ != nullptr ? owner_->AddComponent<T>(std::forward<Args>(args)...) : nullptr;
}

}  // namespace Engine
