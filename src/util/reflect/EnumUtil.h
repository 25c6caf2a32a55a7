#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace QuorelCore {

// Names and descriptions of enumeration values, read from the declarations
// registered in TypeRegistry.
class EnumUtil {
  public:
    // The description attached to the declaration of `value`; absent when the
    // declaration has none, when no declaration has that value or when E was
    // never registered.
    template <class E>
    static std::optional<std::string> GetDesc(E value) {
        static_assert(std::is_enum_v<E>);
        return Describe(typeid(E), static_cast<int64_t>(value));
    }

    // The value of E declared with exactly that name. A name E does not
    // declare throws std::invalid_argument.
    template <class E>
    static E Parse(std::string_view enumName) {
        static_assert(std::is_enum_v<E>);
        return static_cast<E>(ValueOf(typeid(E), enumName));
    }

  private:
    static std::optional<std::string> Describe(std::type_index type, int64_t value);
    static int64_t ValueOf(std::type_index type, std::string_view name);
};

}  // namespace QuorelCore
