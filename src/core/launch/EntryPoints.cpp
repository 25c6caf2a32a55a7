/*
 * Keeps a process-wide table of functions keyed by the pair of type and method name.
 */
#include "core/launch/EntryPoints.h"

#include <map>
#include <utility>

namespace QuorelPlugin {
namespace {

using Key = std::pair<std::string, std::string>;

std::map<Key, EntryPoints::Function, std::less<>>& Table() {
    // Built on first use, so a registration made during static initialisation still finds a
    // constructed table.
    static std::map<Key, EntryPoints::Function, std::less<>> table;
    return table;
}

Key MakeKey(std::string_view typeName, std::string_view methodName) {
    return {std::string(typeName), std::string(methodName)};
}

}  // namespace

void EntryPoints::Register(std::string typeName, std::string methodName, Function function) {
    Table()[{std::move(typeName), std::move(methodName)}] = std::move(function);
}

void EntryPoints::Unregister(std::string_view typeName, std::string_view methodName) {
    Table().erase(MakeKey(typeName, methodName));
}

const EntryPoints::Function* EntryPoints::Find(std::string_view typeName,
                                               std::string_view methodName) {
    auto it = Table().find(MakeKey(typeName, methodName));
    // An entry holding an empty function counts as missing, so a non-null result can be called
    // directly. The pointer refers into the map and lasts until that entry is unregistered; other
    // registrations do not move it.
    return it == Table().end() || !it->second ? nullptr : &it->second;
}

}  // namespace QuorelPlugin
