#pragma once

#include <memory>
#include <string_view>

#include "toolkit/PackageData.h"

namespace Toolkit {

class Object;

// The toolkit class behind each kind of package item and child.
class ObjectKind {
  public:
    // The plain toolkit object of a child kind (no package content yet).
    static std::unique_ptr<Object> Make(ChildKind kind);
    // The plain toolkit object an item of that kind is built on.
    static std::unique_ptr<Object> Make(ItemKind kind);
    // Whether `object` is of the toolkit class of that kind.
    static bool Is(const Object& object, ChildKind kind);
    // Whether `object` is of the toolkit class items of that kind are built on.
    static bool Is(const Object& object, ItemKind kind);
    // The kind's name of the most derived toolkit class of the object, for errors.
    static std::string_view NameOf(const Object& object);
};

}  // namespace Toolkit
