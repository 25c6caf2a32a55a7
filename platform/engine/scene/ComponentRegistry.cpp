/*
 * Maps type names to factories in one process-wide table, which every function here reaches
 * through Factories(). The table has no lock, so callers must not change it from several threads
 * at once.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

#include "engine/scene/Component.h"

namespace Engine {
namespace {

// Built on first use, so static initializers elsewhere can register safely in any order.
// std::less<> lets find and count take a string_view without building a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void ComponentRegistry::Register(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view name) {
    return Factories().count(name) > 0;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto it = Factories().find(name);
    // An empty factory also gives null, although Has reports its name as present.
    return it != Factories().end() && it->second ? it->second() : nullptr;
}

void ComponentRegistry::Unregister(std::string_view name) {
    auto it = Factories().find(name);
    if (it != Factories().end()) {
        Factories().erase(it);
    }
}

}  // namespace Engine
