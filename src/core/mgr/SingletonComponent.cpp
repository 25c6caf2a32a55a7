/*
 * Names component singletons after their C++ type and hangs their scene objects under the engine
 * singleton root. An object goes directly under the root when its group name is empty, otherwise
 * into the child of that name, which is made on first need.
 */
#include "core/mgr/SingletonComponent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/launch/AppObjConst.h"

namespace QuorelCore {

std::string SingletonComponentBase::ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with free and
    // not with delete.
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw type name stands in, so the result is still usable as a name.
    std::string name = status == 0 && text ? std::string(text.get()) : std::string(type.name());
    const std::size_t scope = name.rfind("::");
    // Skips the two colons after the last scope: "QuorelCore::TestMgr" gives "TestMgr", and a name
    // without a scope is returned whole.
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void SingletonComponentBase::SetSelfParentRoot(Engine::SceneObject* object,
                                               std::string_view groupName) {
    Engine::SceneObject* root = AppObjConst::EngineSingletonGo.Get();
    if (root == nullptr || object == nullptr) {
        return;
    }
    if (groupName.empty()) {
        object->SetParent(root);
        return;
    }
    Engine::SceneObject* group = root->FindChild(groupName);
    if (group == nullptr) {
        group = Engine::SceneObject::Create(std::string(groupName), root);
        // Recorded only when the group is made here; a group that was found leaves the slots as
        // they are.
        RecordGroup(group, groupName);
    }
    object->SetParent(group);
}

// The framework's groups are found later through their slots.
void SingletonComponentBase::RecordGroup(Engine::SceneObject* group, std::string_view groupName) {
    if (groupName == AppObjConst::ComponentMgrGoName) {
        AppObjConst::ComponentMgrGo = group;
    } else if (groupName == AppObjConst::DispatcherGoName) {
        AppObjConst::DispatcherGo = group;
    } else if (groupName == AppObjConst::LoaderGoName) {
        AppObjConst::LoaderGo = group;
    }
}

}  // namespace QuorelCore
