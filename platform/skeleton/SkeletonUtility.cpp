/*
 * Builds a flat set of scene objects from the bone names of the skeleton beside this component:
 * one root, with each bone directly under it. The root is remembered so the next call can replace
 * it.
 */
#include "skeleton/SkeletonUtility.h"

#include "engine/app/LogConsole.h"
#include "engine/scene/SceneObject.h"
#include "skeleton/SkeletonComponent.h"

namespace Skeleton {

Engine::Transform* SkeletonUtility::SpawnHierarchy(SkeletonUtilityBone::Mode mode, bool position,
                                                   bool rotation, bool scale) {
    const SkeletonComponent* skeleton = GetComponent<SkeletonComponent>();
    // Checked before anything is destroyed, so a failed call leaves an earlier hierarchy standing.
    if (skeleton == nullptr) {
        Engine::LogConsole::Write(Engine::LogType::Warning,
                                  "[Skeleton]" + Name() + ": no skeleton to spawn bones of");
        return nullptr;
    }
    // Destroyed at once, so the old root does not stand beside the new one of the same name.
    if (Engine::SceneObject* old = root_.Get()) {
        Engine::Object::DestroyImmediate(old);
    }
    Engine::SceneObject* root =
        Engine::SceneObject::Create("SkeletonUtility-SkeletonRoot", GetSceneObject());
    root->GetTransform().SetLocalPosition({});
    for (const std::string& name : skeleton->Data().bones) {
        Engine::SceneObject* boneObject = Engine::SceneObject::Create(name, root);
        boneObject->GetTransform().SetLocalPosition({});
        auto* bone = boneObject->AddComponent<SkeletonUtilityBone>();
        // The binding is by name alone; the bone component gets no pointer to the skeleton.
        bone->boneName = name;
        bone->mode = mode;
        bone->position = position;
        bone->rotation = rotation;
        bone->scale = scale;
    }
    root_ = root;
    return &root->GetTransform();
}

}  // namespace Skeleton
