/*
 * Keeps the loaded modules and enumeration members in one process-wide store that the lookups
 * search. They return pointers into that store, not copies, and take no lock.
 */
#include "util/reflect/TypeRegistry.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace QuorelCore {
namespace {

struct Registry {
    std::vector<ModuleEntry> modules;
    std::unordered_map<std::type_index, std::vector<EnumMember>> enums;
};

Registry& State() {
    // Created on first use, so registering from another file's static initializer works too.
    static Registry registry;
    return registry;
}

}  // namespace

bool TypeEntry::HasMarker(std::type_index marker) const {
    return std::find(markers.begin(), markers.end(), marker) != markers.end();
}

void TypeRegistry::LoadModule(ModuleEntry module) {
    // Growing the vector can move its entries, so pointers from FindModule must not be kept across
    // a load.
    State().modules.push_back(std::move(module));
}

const ModuleEntry* TypeRegistry::FindModule(std::string_view name) {
    for (const ModuleEntry& module : State().modules) {
        if (module.name == name) {
            return &module;
        }
    }
    return nullptr;
}

void TypeRegistry::RegisterEnum(std::type_index type, std::vector<EnumMember> members) {
    State().enums.insert_or_assign(type, std::move(members));
}

const std::vector<EnumMember>* TypeRegistry::FindEnum(std::type_index type) {
    auto found = State().enums.find(type);
    return found != State().enums.end() ? &found->second : nullptr;
}

void TypeRegistry::Clear() {
    // Pointers handed out earlier by the lookups dangle after this.
    State() = Registry{};
}

}  // namespace QuorelCore
