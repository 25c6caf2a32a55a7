#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace QuorelPlugin {

// Named entry points: the launcher finds the game's main function by type
// and method name without a compile-time link to the game.
class EntryPoints {
  public:
    using Function = std::function<void()>;

    // Replaces an earlier registration under the same names.
    static void Register(std::string typeName, std::string methodName, Function function);
    static void Unregister(std::string_view typeName, std::string_view methodName);
    // Null when nothing is registered under the names.
    static const Function* Find(std::string_view typeName, std::string_view methodName);
};

}  // namespace QuorelPlugin
