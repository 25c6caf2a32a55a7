#include "toolkit/Component.h"

#include <algorithm>

#include "engine/app/LogConsole.h"
#include "toolkit/Controller.h"
#include "toolkit/Root.h"
#include "toolkit/Transition.h"
#include "toolkit/Window.h"

namespace Toolkit {
namespace {

void Warn(std::string_view what, const Object& where) {
    std::string line = "[Toolkit] ";
    line += what;
    line += " (component \"";
    line += where.name;
    line += "\")";
    Engine::LogConsole::Write(Engine::LogType::Warning, line);
}

}  // namespace

Component::Component() = default;

Component::~Component() {
    // Children go first, last one first, while this component is still whole.
    while (!children_.empty()) {
        std::unique_ptr<Object> child = std::move(children_.back());
        children_.pop_back();
        child->parent_ = nullptr;
        child.reset();
    }
}

Object* Component::AddChild(std::unique_ptr<Object> child) {
    return AddChildAt(std::move(child), NumChildren());
}

Object* Component::AddChildAt(std::unique_ptr<Object> child, int index) {
    if (!child) {
        Warn("AddChild refused a null child", *this);
        return nullptr;
    }
    if (child.get() == this ||
        (child->AsComponent() != nullptr && child->AsComponent()->IsAncestorOf(this))) {
        Warn("AddChild refused a child that contains its parent", *this);
        return nullptr;
    }
    if (child->parent_ != nullptr) {
        // Owned elsewhere at the same time: refuse rather than own it twice.
        Warn("AddChild refused a child that still has a parent", *this);
        child.release();
        return nullptr;
    }
    return Insert(std::move(child), index);
}

Object* Component::AdoptChild(Object* child) {
    return AdoptChildAt(child, NumChildren());
}

Object* Component::AdoptChildAt(Object* child, int index) {
    if (child == nullptr) {
        return nullptr;
    }
    if (child->parent_ == this) {
        SetChildIndex(child, index);
        return child;
    }
    std::unique_ptr<Object> owned = child->RemoveFromParent();
    Root* root = Root::Instance();
    if (!owned && root != nullptr) {
        if (Window* window = child->As<Window>(); window != nullptr) {
            owned = root->ReleaseWindow(window);
        }
    }
    if (!owned) {
        Warn("AdoptChild refused an object no container owns", *this);
        return nullptr;
    }
    return AddChildAt(std::move(owned), index);
}

std::unique_ptr<Object> Component::RemoveChild(Object* child) {
    const int index = GetChildIndex(child);
    return index < 0 ? nullptr : Detach(index);
}

std::unique_ptr<Object> Component::RemoveChildAt(int index) {
    if (index < 0 || index >= NumChildren()) {
        return nullptr;
    }
    return Detach(index);
}

void Component::RemoveChildren(int begin, int end, bool dispose) {
    if (end < 0 || end > NumChildren()) {
        end = NumChildren();
    }
    for (int i = end - 1; i >= std::max(begin, 0); --i) {
        if (i >= NumChildren()) {
            continue;
        }
        if (dispose) {
            children_[static_cast<std::size_t>(i)]->Dispose();
        } else {
            Detach(i);
        }
    }
}

Object* Component::GetChildAt(int index) const {
    if (index < 0 || index >= NumChildren()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

Object* Component::GetChild(std::string_view childName) const {
    for (const auto& c : children_) {
        if (c->name == childName) {
            return c.get();
        }
    }
    return nullptr;
}

Object* Component::GetChildById(std::string_view childId) const {
    for (const auto& c : children_) {
        if (c->id == childId) {
            return c.get();
        }
    }
    return nullptr;
}

int Component::GetChildIndex(const Object* child) const {
    if (child == nullptr || child->parent_ != this) {
        return -1;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Component::SetChildIndex(Object* child, int index) {
    const int from = GetChildIndex(child);
    if (from < 0) {
        return;
    }
    std::unique_ptr<Object> owned = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    const int to = SortedIndex(child, index);
    children_.insert(children_.begin() + to, std::move(owned));
}

bool Component::IsAncestorOf(const Object* object) const {
    for (const Object* o = object != nullptr ? object->parent_ : nullptr; o != nullptr;
         o = o->parent_) {
        if (o == this) {
            return true;
        }
    }
    return false;
}

Controller* Component::AddController(std::unique_ptr<Controller> controller) {
    if (!controller) {
        return nullptr;
    }
    controller->parent_ = this;
    controllers_.push_back(std::move(controller));
    return controllers_.back().get();
}

Controller* Component::GetControllerAt(int index) const {
    if (index < 0 || index >= NumControllers()) {
        return nullptr;
    }
    return controllers_[static_cast<std::size_t>(index)].get();
}

Controller* Component::GetController(std::string_view controllerName) const {
    for (const auto& c : controllers_) {
        if (c->name == controllerName) {
            return c.get();
        }
    }
    return nullptr;
}

Transition* Component::AddTransition(std::unique_ptr<Transition> transition) {
    if (!transition) {
        return nullptr;
    }
    transition->owner_ = this;
    transitions_.push_back(std::move(transition));
    return transitions_.back().get();
}

Transition* Component::GetTransitionAt(int index) const {
    if (index < 0 || index >= NumTransitions()) {
        return nullptr;
    }
    return transitions_[static_cast<std::size_t>(index)].get();
}

Transition* Component::GetTransition(std::string_view transitionName) const {
    for (const auto& t : transitions_) {
        if (t->name == transitionName) {
            return t.get();
        }
    }
    return nullptr;
}

void Component::SetMask(Object* child) {
    if (child != nullptr && child->parent_ != this) {
        Warn("SetMask refused an object that is not a child", *this);
        return;
    }
    mask_ = child;
}

void Component::ConstructionDone() {
    OnConstructed();
}

void Component::StopTransitions() {
    for (auto& t : transitions_) {
        t->Stop(false, false);
    }
}

int Component::SortedIndex(const Object* child, int wanted) const {
    // Children are kept as: sorting order 0 (in index order), then the others ascending.
    const int n = NumChildren();
    int zeroCount = 0;
    while (zeroCount < n && children_[static_cast<std::size_t>(zeroCount)]->sortingOrder_ == 0) {
        ++zeroCount;
    }
    const int order = child->sortingOrder_;
    if (order == 0) {
        return std::clamp(wanted, 0, zeroCount);
    }
    int i = zeroCount;
    while (i < n && children_[static_cast<std::size_t>(i)]->sortingOrder_ <= order) {
        ++i;
    }
    return i;
}

void Component::Reposition(Object* child) {
    const int from = GetChildIndex(child);
    if (from >= 0) {
        SetChildIndex(child, child->sortingOrder_ == 0 ? NumChildren() : from);
    }
}

Object* Component::Insert(std::unique_ptr<Object> child, int index) {
    Object* raw = child.get();
    raw->parent_ = this;
    const int at = SortedIndex(raw, index);
    children_.insert(children_.begin() + at, std::move(child));
    if (OnStage()) {
        raw->SetStage(true);
    }
    return raw;
}

std::unique_ptr<Object> Component::Detach(int index) {
    std::unique_ptr<Object> child = std::move(children_[static_cast<std::size_t>(index)]);
    children_.erase(children_.begin() + index);
    Object* raw = child.get();
    if (mask_ == raw) {
        mask_ = nullptr;
    }
    raw->parent_ = nullptr;
    raw->SetStage(false);
    return child;
}

}  // namespace Toolkit
