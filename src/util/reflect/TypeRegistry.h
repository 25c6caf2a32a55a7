#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace QuorelCore {

// One type of a module with the marker types it is declared with. Markers are
// the type's own: a derived type lists its own, never its base's.
struct TypeEntry {
    std::type_index type;
    std::vector<std::type_index> markers;

    template <class T, class... Markers>
    static TypeEntry Of() {
        return TypeEntry{typeid(T), {std::type_index(typeid(Markers))...}};
    }
    bool HasMarker(std::type_index marker) const;
};

// A module of the application: its name and its types in declaration order.
struct ModuleEntry {
    std::string name;
    std::vector<TypeEntry> types;
};

// One declared value of an enumeration: its number, its name as spelled in
// the declaration and the description attached to it, if any.
struct EnumMember {
    int64_t value;
    std::string name;
    std::optional<std::string> description;
};

// What C++ cannot tell at run time about types: which modules are loaded with
// which types and markers, and the names and descriptions of enumeration
// values. Modules and enumerations register here once at start-up; the
// reflection and enumeration helpers read it. Main thread only.
class TypeRegistry {
  public:
    // Appends a module after those already loaded (names may repeat; lookups
    // take the first).
    static void LoadModule(ModuleEntry module);
    // The first loaded module of that name; null when none.
    static const ModuleEntry* FindModule(std::string_view name);

    // Declares the values of enumeration E (replacing an earlier declaration).
    template <class E>
    static void RegisterEnum(std::vector<EnumMember> members) {
        RegisterEnum(typeid(E), std::move(members));
    }
    static void RegisterEnum(std::type_index type, std::vector<EnumMember> members);
    // The declared values of an enumeration; null when it was never declared.
    static const std::vector<EnumMember>* FindEnum(std::type_index type);

    // Forgets every module and enumeration.
    static void Clear();
};

}  // namespace QuorelCore
