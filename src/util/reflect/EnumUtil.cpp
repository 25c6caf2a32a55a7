/*
 * Backs the typed templates of EnumUtil with linear searches through the members registered for a
 * type, by number for descriptions and by exact, case-sensitive name for values.
 */
#include "util/reflect/EnumUtil.h"

#include <stdexcept>

#include "util/reflect/TypeRegistry.h"

namespace QuorelCore {

std::optional<std::string> EnumUtil::Describe(std::type_index type, int64_t value) {
    const auto* members = TypeRegistry::FindEnum(type);
    if (members == nullptr) {
        return std::nullopt;
    }
    // Of aliases sharing a value, the first declared names it.
    for (const EnumMember& member : *members) {
        if (member.value == value) {
            return member.description;
        }
    }
    return std::nullopt;
}

int64_t EnumUtil::ValueOf(std::type_index type, std::string_view name) {
    // An unregistered type falls through to the same exception as an unknown name.
    if (const auto* members = TypeRegistry::FindEnum(type)) {
        for (const EnumMember& member : *members) {
            if (member.name == name) {
                return member.value;
            }
        }
    }
    // The type's name is implementation-defined, so the message's ending differs between
    // compilers.
    throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found in " +
                                type.name());
}

}  // namespace QuorelCore
