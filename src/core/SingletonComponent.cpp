#include "core/SingletonComponent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace QuorelCore {

std::string SingletonComponentBase::ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && text ? std::string(text.get()) : std::string(type.name());
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void SingletonComponentBase::SetSelfParentRoot(Engine::SceneObject* object,
                                               std::string_view groupName) {
    Engine::SceneObject* root = Engine::SceneObject::Find(EngineSingletonGoName);
    if (root == nullptr || object == nullptr) {
        return;
    }
    if (groupName.empty()) {
        object->SetParent(root);
        return;
    }
    Engine::SceneObject* group = root->FindChild(groupName);
    if (group == nullptr || group->Parent() != root) {
        group = Engine::SceneObject::Create(std::string(groupName), root);
    }
    object->SetParent(group);
}

}  // namespace QuorelCore
