#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

SceneObject* FindActiveByName(SceneObject* object, std::string_view name) {
    if (!object->ActiveSelf()) {
        return nullptr;
    }
    if (object->Name() == name) {
        return object;
    }
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        if (SceneObject* found = FindActiveByName(object->GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Scene::~Scene() {
    while (!roots_.empty()) {
        roots_.pop_back();
    }
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> list;
    list.reserve(roots_.size());
    for (const auto& root : roots_) {
        list.push_back(root.get());
    }
    return list;
}

SceneObject* Scene::Find(std::string_view nameOrPath) const {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') {
        nameOrPath.remove_prefix(1);
    }
    std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& root : roots_) {
            if (SceneObject* found = FindActiveByName(root.get(), nameOrPath)) {
                return found;
            }
        }
        return nullptr;
    }
    std::string_view rootName = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    for (const auto& root : roots_) {
        if (root->Name() == rootName) {
            SceneObject* found = root->FindChild(rest);
            if (found != nullptr && found->ActiveInHierarchy()) {
                return found;
            }
        }
    }
    return nullptr;
}

void Scene::DestroyNonSurvivors() {
    std::vector<Ref<SceneObject>> doomed;
    for (const auto& root : roots_) {
        if (!root->IsDontDestroyOnLoad()) {
            doomed.emplace_back(root.get());
        }
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        Object::DestroyImmediate(it->Get());
    }
}

void Scene::DestroyAll() {
    // Hooks may create roots while the scene goes down; bounded so that a
    // hook that always makes a new object cannot keep shutdown going forever.
    for (int round = 0; round < 16 && !roots_.empty(); ++round) {
        std::vector<Ref<SceneObject>> doomed;
        for (const auto& root : roots_) {
            doomed.emplace_back(root.get());
        }
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
            Object::DestroyImmediate(it->Get());
        }
    }
}

}  // namespace Engine
