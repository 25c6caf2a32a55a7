/*
 * Finds the place in the scene for a component singleton and answers two questions for the
 * template above it: whether the quit has begun, and what the type's short name is. Placement
 * looks for a living group under the root, makes one if there is none, and stores a new framework
 * group in its AppObjConst slot.
 */
#include "core/mgr/SingletonComponentBase.h"

#include "engine/scene/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "core/app/AppObjConst.h"
#include "engine/scene/Ref.h"

#include "engine/time/Runtime.h"

namespace QuorelCore {

namespace {

// Destruction is deferred, so an object can still be found in the scene after it was told to go;
// the flag tells the two states apart.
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
    // Any other group is still created and used, just not recorded.
    return nullptr;
}

}  // namespace

void SingletonComponentBase::SetSelfParentRoot(Engine::SceneObject* go,
                                               std::optional<std::string_view> groupName) {
    Engine::SceneObject* root = AppObjConst::EngineSingletonGo.Get();
    if (go == nullptr || !IsLiving(root)) {
        return;
    }
    // No name at all means directly under the root; an empty string still counts as a name and
    // goes through the group lookup.
    go->SetParent(groupName ? FindOrCreateGroup(root, *groupName) : root);
}

Engine::SceneObject* SingletonComponentBase::FindOrCreateGroup(Engine::SceneObject* root,
                                                               std::string_view groupName) {
    for (Engine::SceneObject* child : root->Children()) {
        // A group being destroyed is passed over even when its name matches, so a fresh one is
        // made beside it and takes over the slot.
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

bool SingletonComponentBase::IsQuitNotified() {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    // Without a current runtime the quit counts as not begun, so Instance may still create
    // components.
    return runtime != nullptr && runtime->HasQuit();
}

std::string SingletonComponentBase::ClassNameOf(const std::type_info& type) {
    return Engine::ShortTypeName(type);
}

}  // namespace QuorelCore
