#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class Component;

// Component types constructible by name, for object templates. Process-wide;
// registering a name again replaces its factory.
class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        Register(std::move(name),
                 []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
    static void Register(std::string name, Factory factory);
    static bool Has(std::string_view name);
    // Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static void Unregister(std::string_view name);
};

}  // namespace Engine
