#include "core/mgr/SingletonComponentBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/launch/AppObjConst.h"
#include "engine/Ref.h"

namespace QuorelCore {

namespace {

bool IsLiving(const Engine::SceneObject* go) {
    return go != nullptr && !go->IsDestroying();
}

// The slot of AppObjConst that records a group of that name, if the framework has one.
Engine::Ref<Engine::SceneObject>* GroupSlot(std::string_view groupName) {
    if (groupName == AppObjConst::ComponentMgrGoName) {
        return &AppObjConst::ComponentMgrGo;
    }
    if (groupName == AppObjConst::DispatcherGoName) {
        return &AppObjConst::DispatcherGo;
    }
    if (groupName == AppObjConst::LoaderGoName) {
        return &AppObjConst::LoaderGo;
    }
    return nullptr;
}

}  // namespace

void SingletonComponentBase::SetSelfParentRoot(Engine::SceneObject* go,
                                               std::optional<std::string_view> groupName) {
    Engine::SceneObject* root = AppObjConst::EngineSingletonGo.Get();
    if (go == nullptr || !IsLiving(root)) {
        return;
    }
    go->SetParent(groupName ? FindOrCreateGroup(root, *groupName) : root);
}

Engine::SceneObject* SingletonComponentBase::FindOrCreateGroup(Engine::SceneObject* root,
                                                               std::string_view groupName) {
    for (Engine::SceneObject* child : root->Children()) {
        if (child->Name() == groupName && IsLiving(child)) {
            return child;
        }
    }
    Engine::SceneObject* group = Engine::SceneObject::Create(std::string(groupName), root);
    if (Engine::Ref<Engine::SceneObject>* slot = GroupSlot(groupName)) {
        *slot = group;
    }
    return group;
}

std::string SingletonComponentBase::ClassNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Only the namespace before the class goes; a template's arguments keep theirs.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace QuorelCore
