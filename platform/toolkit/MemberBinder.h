#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/CastError.h"

namespace Toolkit {

class Component;
class Controller;
class Object;
class Transition;

// Takes a component's bound members by index, as its class's table declares
// them: entry n of the table gives the index (and kind) of field n. A member
// missing at its index, or of another class than the field's, throws a
// CastError; nothing is looked up by name.
class MemberBinder {
  public:
    MemberBinder(Component& component, std::string_view url, std::span<const BoundMember> members)
        : component_(component), url_(url), members_(members) {}

    Controller* ControllerAt(std::size_t entry) const;
    Transition* TransitionAt(std::size_t entry) const;
    template <class T>
    T* ChildAt(std::size_t entry) const {
        Object* child = Child(entry);
        T* typed = dynamic_cast<T*>(child);
        if (typed == nullptr) {
            FailCast(entry, child);
        }
        return typed;
    }

    // A component built as something else than its bound class (or not at all).
    [[noreturn]] static void FailCreate(std::string_view packageName, std::string_view itemName,
                                        const Object* made);

  private:
    const BoundMember& Entry(std::size_t entry, BoundMember::Group group) const;
    Object* Child(std::size_t entry) const;
    [[noreturn]] void FailCast(std::size_t entry, const Object* child) const;
    [[noreturn]] void Fail(const std::string& what) const;
    std::string Where() const;

    Component& component_;
    std::string_view url_;
    std::span<const BoundMember> members_;
};

}  // namespace Toolkit
