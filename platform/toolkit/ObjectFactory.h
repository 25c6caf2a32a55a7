#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "toolkit/BoundMember.h"
#include "toolkit/Object.h"

namespace Toolkit {


// Which program class the package builder makes for which package item. The
// screen bindings fill it once at start; the builder asks it for every item
// it builds (a screen's root, a child, a list entry). Either url form of an
// item names the same entry.
class ObjectFactory {
  public:
    // Makes the program class; it derives from the toolkit class of the
    // item's kind.
    using Creator = std::function<std::unique_ptr<Object>()>;

    struct Extension {
        // The url as registered (either form).
        std::string url;
        Creator creator;
        // What the class binds, for checks against the package data.
        std::span<const BoundMember> members;
        // The class's dynamic type (typeid of Object when not given).
        std::type_index type = typeid(Object);
        // The class's own way to build itself from its package (may be empty).
        std::function<std::unique_ptr<Object>()> createInstance;
    };

    // Replaces an earlier entry of the same item.
    static void SetExtension(std::string_view url, Creator creator);
    static void SetExtension(Extension extension);
    // Registers T under T::URL with T's bound members, type and CreateInstance.
    template <class T>
    static void Bind() {
        SetExtension(Extension{std::string(T::URL), [] { return std::make_unique<T>(); },
                               T::kBoundMembers, typeid(T), [] { return T::CreateInstance(); }});
    }

    // The entry of an item by either url form (null: none). An entry made
    // under one form is found by the other once the item's package is loaded.
    static const Extension* Resolve(std::string_view url);
    static void Clear();
    // In registration order.
    static const std::vector<Extension>& Extensions();

  private:
    static bool SameItem(std::string_view a, std::string_view b);
};

}  // namespace Toolkit
