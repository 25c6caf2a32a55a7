/*
 * Implements the common operations on engine objects: destroying, finding by name, sorting order,
 * sprite creation and instantiation. Most pass through Required first, so a missing object throws
 * before anything changes. The searches walk the scene object tree recursively, and the Transform
 * versions switch to the owning object and back.
 */
#include "util/scene/EngineUtil.h"

#include <algorithm>

#include "engine/app/LogConsole.h"
#include "engine/storage/Resources.h"
#include "util/scene/EngineObjectUtil.h"

namespace QuorelCore {

void EngineUtil::Destroy(Engine::Object* obj) {
    Engine::Object::Destroy(obj);
}

void EngineUtil::Destroy(Engine::Object* obj, float delay) {
    Engine::Object::Destroy(obj, delay);
}

bool EngineUtil::CompareTag(const Engine::SceneObject* obj, std::string_view tag) {
    return Required(obj, "obj").CompareTag(tag);
}

void EngineUtil::SetDontDestroyOnLoad(Engine::SceneObject* obj) {
    // EngineObjectUtil would silently skip null; the check here makes it throw instead.
    EngineObjectUtil::SetDontDestroyOnLoad(&Required(obj, "obj"));
}

int32_t EngineUtil::GetInstanceID(const Engine::Object* obj) {
    return static_cast<int32_t>(Required(obj, "obj").InstanceId());
}

Engine::SceneObject* EngineUtil::RecursionFind(Engine::SceneObject* obj, std::string_view name) {
    Engine::SceneObject& object = Required(obj, "obj");
    if (object.Name() == name) {
        return &object;
    }
    // Each child's whole subtree is searched before the next sibling, so a deep match under the
    // first child wins over a direct second child.
    for (Engine::SceneObject* child : object.Children()) {
        if (Engine::SceneObject* found = RecursionFind(child, name)) {
            return found;
        }
    }
    return nullptr;
}

Engine::Transform* EngineUtil::RecursionFind(Engine::Transform* node, std::string_view name) {
    Engine::SceneObject* found = RecursionFind(&Required(node, "node").Owner(), name);
    return found != nullptr ? &found->GetTransform() : nullptr;
}

void EngineUtil::RecursionFindTransforms(const std::vector<std::string>& names,
                                         Engine::Transform* node,
                                         std::vector<Engine::Transform*>& result) {
    Engine::SceneObject& object = Required(node, "node").Owner();
    if (std::find(names.begin(), names.end(), object.Name()) != names.end()) {
        result.push_back(node);
    }
    for (Engine::SceneObject* child : object.Children()) {
        // Counts everything already in the list, so a caller passes it empty to get the full
        // search. Two nodes sharing a name take two places: with names {A, B}, finding A twice
        // ends the walk. Results come in walk order, not in the order of the names.
        if (result.size() >= names.size()) {
            return;
        }
        RecursionFindTransforms(names, &child->GetTransform(), result);
    }
}

void EngineUtil::SetSortingOrder(Engine::SceneObject* obj, int order) {
    // The object itself is included even when inactive, but an inactive child is skipped along
    // with everything below it.
    ForEachRenderer(obj, [order](Engine::Renderer& renderer) { renderer.sortingOrder = order; });
}

Engine::SpriteRenderer* EngineUtil::CreateSpriteObject(const Engine::SpritePtr& sprite, int order) {
    Engine::SceneObject* object =
        Engine::SceneObject::Create(Required(sprite.get(), "sprite").name);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return renderer;
}

float EngineUtil::GetAduioTrackTime(const Engine::AudioSource* source) {
    const Engine::AudioClip& clip = Required(Required(source, "source").clip.get(), "clip");
    // Converting before dividing keeps the fraction: 22050 samples at 44100 per second give 0.5.
    return static_cast<float>(source->timeSamples) / static_cast<float>(clip.frequency);
}

Engine::SceneObject* EngineUtil::Instantiate(const Engine::ObjectTemplate* original) {
    // Unlike the methods that use Required, a null template is logged rather than thrown, so
    // callers must check the result.
    if (original == nullptr) {
        Engine::LogConsole::Write(Engine::LogType::Error,
                                  "The Object you want to instantiate is null.");
        return nullptr;
    }
    return Engine::Resources::Instantiate(*original);
}

}  // namespace QuorelCore
