#pragma once

#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

namespace QuorelCore {

// Type lookups over the modules registered in TypeRegistry.
class ReflectionUtil {
  public:
    // The types of the first module named `assemblyName` that are declared
    // with the marker `attributesType` (their own, not a base type's), in
    // declaration order. Absent when no module has that name, and absent
    // rather than empty when no type carries the marker.
    static std::optional<std::vector<std::type_index>> GetAttributesTypes(
        std::string_view assemblyName, std::type_index attributesType);
};

}  // namespace QuorelCore
