#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Object.h"

namespace Toolkit {

class Controller;
class Transition;

// A display object with children (owned), controllers and transitions. The
// package builder adds the component's own content, then calls
// OnConstructed once; bound screen classes override it.
class Component : public Object {
  public:
    Component();
    ~Component() override;

    Component* AsComponent() override { return this; }

    // The text the package author attached to the component's own item.
    std::string baseUserData;

    // --- children. Indexes are clamped; a child with a sorting order other
    // than 0 is placed by it instead. A null child is refused (returns null).
    Object* AddChild(std::unique_ptr<Object> child);
    Object* AddChildAt(std::unique_ptr<Object> child, int index);
    template <class T>
    T* Add(std::unique_ptr<T> child) {
        T* raw = child.get();
        return AddChild(std::move(child)) != nullptr ? raw : nullptr;
    }
    // Moves an object that another container owns (or this one) here.
    Object* AdoptChild(Object* child);
    Object* AdoptChildAt(Object* child, int index);
    // Hands the child back (null when it is not a child here).
    std::unique_ptr<Object> RemoveChild(Object* child);
    std::unique_ptr<Object> RemoveChildAt(int index);
    // Removes children [begin, end) (end -1: to the last); disposes them when asked,
    // else they are freed at once.
    void RemoveChildren(int begin = 0, int end = -1, bool dispose = true);
    int NumChildren() const { return static_cast<int>(children_.size()); }
    // Null out of range.
    Object* GetChildAt(int index) const;
    // The first child of that name, or null.
    Object* GetChild(std::string_view name) const;
    Object* GetChildById(std::string_view id) const;
    // -1 when not a child here.
    int GetChildIndex(const Object* child) const;
    // Clamped to the children with the same kind of sorting order.
    void SetChildIndex(Object* child, int index);
    bool IsAncestorOf(const Object* object) const;
    // In drawing order.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }

    // --- controllers and transitions (the package builder adds them)
    Controller* AddController(std::unique_ptr<Controller> controller);
    int NumControllers() const { return static_cast<int>(controllers_.size()); }
    Controller* GetControllerAt(int index) const;
    Controller* GetController(std::string_view name) const;
    Transition* AddTransition(std::unique_ptr<Transition> transition);
    int NumTransitions() const { return static_cast<int>(transitions_.size()); }
    Transition* GetTransitionAt(int index) const;
    Transition* GetTransition(std::string_view name) const;

    // --- clipping and hit area
    // Children are drawn and hit only inside this component's rectangle.
    bool ClipChildren() const { return clipChildren_; }
    void SetClipChildren(bool clip) { clipChildren_ = clip; }
    // A child whose rectangle clips the other children (it is not drawn itself).
    Object* Mask() const { return mask_; }
    void SetMask(Object* child);
    // An opaque component is hit on its empty area too.
    bool Opaque() const { return opaque_; }
    void SetOpaque(bool opaque) { opaque_ = opaque; }

    // The builder's call once the content is in place.
    void ConstructionDone();
    virtual void OnConstructed() {}

  private:
    friend class Object;
    void StopTransitions();
    int SortedIndex(const Object* child, int wanted) const;
    void Reposition(Object* child);
    Object* Insert(std::unique_ptr<Object> child, int index);
    std::unique_ptr<Object> Detach(int index);

    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    Object* mask_ = nullptr;
    bool clipChildren_ = false;
    bool opaque_ = false;
};

}  // namespace Toolkit
