/*
 * Scans one registered module for marked types and returns copies of their type indexes, which
 * stay usable after the registry changes.
 */
#include "util/reflect/ReflectionUtil.h"

#include "util/reflect/TypeRegistry.h"

namespace QuorelCore {

std::optional<std::vector<std::type_index>> ReflectionUtil::GetAttributesTypes(
    std::string_view assemblyName, std::type_index attributesType) {
    const ModuleEntry* module = TypeRegistry::FindModule(assemblyName);
    if (module == nullptr) {
        return std::nullopt;
    }
    std::vector<std::type_index> found;
    for (const TypeEntry& entry : module->types) {
        if (entry.HasMarker(attributesType)) {
            found.push_back(entry.type);
        }
    }
    // A present result therefore holds at least one type.
    if (found.empty()) {
        return std::nullopt;
    }
    return found;
}

}  // namespace QuorelCore
