#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// The readable name of a type, as the compiler spells it ("Foo::Bar<int>").
std::string TypeName(const std::type_info& type);
// The same without the namespace before the class; a template's arguments
// keep theirs ("Bar<Foo::Baz>").
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
