/*
 * Turns compiler type names into readable ones, falling back to the raw name when demangling
 * fails.
 */
#include "engine/scene/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so std::free must release the text.
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    // Searching back from the first '<' skips scopes inside the arguments: "Foo::Bar<Foo::Baz>"
    // gives "Bar<Foo::Baz>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Engine
