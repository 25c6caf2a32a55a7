#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "util/facilities/pool/ReusbleUObject.h"
#include "util/scene/EngineUtil.h"

namespace QuorelCore {

// Copies of one object template, each wrapped in a T, handed out and taken
// back by activating, deactivating and re-parenting them instead of making
// and destroying scene objects. Holders share the wrapper Get gave them, so a
// wrapper the pool destroys while it is handed out stays valid for its holder
// (its scene object reads null). Wrappers at rest are reused from the most
// recently made one backwards.
//
// A wrapper whose scene object was destroyed elsewhere (with its parent, say)
// is dropped by the next walk over the wrappers: it leaves the list and the
// counts, and its Dispose runs, as for a wrapper the pool destroys itself.
// Main thread only.
template <class T>
requires std::is_base_of_v<ReusbleUObject, T> && std::is_default_constructible_v<T>
class UObjectPool {
  public:
    // Copies are made from `objectTemplate`. Handed-out copies go under
    // `getRoot`, else under `templateRoot`, else stay roots of the scene;
    // copies given back go under `releaseRoot` when set.
    explicit UObjectPool(Engine::ObjectTemplate objectTemplate,
                         Engine::SceneObject* releaseRoot = nullptr,
                         Engine::SceneObject* getRoot = nullptr,
                         Engine::SceneObject* templateRoot = nullptr)
        : m_template(std::move(objectTemplate)),
          m_templateRoot(templateRoot),
          m_releaseRoot(releaseRoot),
          m_getRoot(getRoot) {}

    UObjectPool(const UObjectPool&) = delete;
    UObjectPool& operator=(const UObjectPool&) = delete;

    // A wrapper at rest, or a new copy of the template; null when no copy can
    // be made (the pool was disposed, or there is no scene to make it in).
    std::shared_ptr<T> Get();
    // Takes a handed-out wrapper back. One the pool does not hold, or one
    // already at rest, is ignored without a message.
    void Release(const std::shared_ptr<T>& wrapper);
    bool Contains(const std::shared_ptr<T>& wrapper) const { return IndexOf(wrapper.get()) >= 0; }

    // Takes back every handed-out wrapper, last first.
    void ReleaseAll();
    // Destroys every wrapper at rest, last first.
    void ClearNotActive();
    // Destroys every wrapper, last first.
    void Clear();
    // Clear, then forgets the template: Get gives null from then on.
    void Dispose();

    int32_t CountAll() const { return m_countAll; }
    int32_t CountInactive() const { return m_countInactive; }
    int32_t CountActive() const { return m_countAll - m_countInactive; }

  private:
    static bool IsGone(const T& wrapper) { return wrapper.sceneObject.IsNull(); }
    int32_t IndexOf(const T* wrapper) const;
    // Visits the wrappers by index from the last to the first until `visit`
    // returns false. Indexes that a hook has since emptied are skipped.
    template <class F>
    void WalkFromLast(F&& visit) {
        for (std::size_t i = m_objects.size(); i-- > 0;) {
            if (i < m_objects.size() && !visit(i)) {
                return;
            }
        }
    }
    std::shared_ptr<T> MakeCopy();
    // Removes the wrapper at `index`, destroys its scene object, runs its
    // Dispose and takes it out of the counts.
    void DestroyAt(std::size_t index);

    std::vector<std::shared_ptr<T>> m_objects;
    std::optional<Engine::ObjectTemplate> m_template;
    Engine::Ref<Engine::SceneObject> m_templateRoot;
    Engine::Ref<Engine::SceneObject> m_releaseRoot;
    Engine::Ref<Engine::SceneObject> m_getRoot;
    int32_t m_countAll = 0;
    int32_t m_countInactive = 0;
};

template <class T>
requires std::is_base_of_v<ReusbleUObject, T> && std::is_default_constructible_v<T>
    std::shared_ptr<T> UObjectPool<T>::Get() {
    std::shared_ptr<T> taken;
    WalkFromLast([this, &taken](std::size_t i) {
        if (IsGone(*m_objects[i])) {
            DestroyAt(i);
        } else if (!m_objects[i]->IsActive()) {
            taken = m_objects[i];
            --m_countInactive;
        }
        return taken == nullptr;
    });
    if (taken == nullptr && (taken = MakeCopy()) == nullptr) {
        return nullptr;
    }
    Engine::SceneObject* root = m_getRoot ? m_getRoot.Get() : m_templateRoot.Get();
    if (Engine::SceneObject* object = taken->sceneObject.Get(); object != nullptr && root) {
        object->SetParent(root, false);
    }
    taken->Get();
    // Read again: the wrapper's hook may have destroyed its object.
    if (Engine::SceneObject* shown = taken->sceneObject.Get()) {
        shown->SetActive(true);
    }
    return taken;
}

template <class T>
requires std::is_base_of_v<ReusbleUObject, T> && std::is_default_constructible_v<T>
    std::shared_ptr<T> UObjectPool<T>::MakeCopy() {
    if (!m_template) {
        return nullptr;
    }
    Engine::SceneObject* copy = EngineUtil::Instantiate(*m_template);
    if (copy == nullptr) {
        return nullptr;
    }
    auto made = std::make_shared<T>();
    made->sceneObject = copy;
    m_objects.push_back(made);
    ++m_countAll;
    made->New();
    return made;
}

template <class T>
requires std::is_base_of_v<ReusbleUObject, T> && std::is_default_constructible_v<T>
void UObjectPool<T>::Release(const std::shared_ptr<T>& wrapper) {
    // A wrapper already at rest would be counted at rest twice.
    if (!Contains(wrapper) || !wrapper->IsActive()) {
        return;
    }
    if (Engine::SceneObject* object = wrapper->sceneObject.Get()) {
        if (Engine::SceneObject* root = m_releaseRoot.Get()) {
            object->SetParent(root, false);
        }
        object->SetActive(false);
    }
    ++m_countInactive;
    wrapper->Release();
}

template <class T>
requires std::is_base_of_v<ReusbleUObject, T> && std::is_default_constructible_v<T>
void UObjectPool<T>::ReleaseAll() {
    WalkFromLast([this](std::size_t i) {
        if (IsGone(*m_objects[i])) {
            DestroyAt(i);
        } else if (m_objects[i]->IsActive()) {
            Release(m_objects[i]);
        }
        return true;
    });
}

template <class T>
requires std::is_base_of_v<ReusbleUObject, T> && std::is_default_constructible_v<T>
void UObjectPool<T>::ClearNotActive() {
    WalkFromLast([this](std::size_t i) {
        if (IsGone(*m_objects[i]) || !m_objects[i]->IsActive()) {
            DestroyAt(i);
        }
        return true;
    });
}

template <class T>
requires std::is_base_of_v<ReusbleUObject, T> && std::is_default_constructible_v<T>
void UObjectPool<T>::Clear() {
    WalkFromLast([this](std::size_t i) {
        DestroyAt(i);
        return true;
    });
    m_objects.clear();
}

template <class T>
requires std::is_base_of_v<ReusbleUObject, T> && std::is_default_constructible_v<T>
void UObjectPool<T>::Dispose() {
    Clear();
    std::vector<std::shared_ptr<T>>().swap(m_objects);
    m_template.reset();
}

template <class T>
requires std::is_base_of_v<ReusbleUObject, T> && std::is_default_constructible_v<T> int32_t
UObjectPool<T>::IndexOf(const T* wrapper)
const {
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        if (m_objects[i].get() == wrapper) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

template <class T>
requires std::is_base_of_v<ReusbleUObject, T> && std::is_default_constructible_v<T>
void UObjectPool<T>::DestroyAt(std::size_t index) {
    const std::shared_ptr<T> wrapper = std::move(m_objects[index]);
    m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(index));
    EngineUtil::Destroy(wrapper->sceneObject.Get());
    wrapper->Dispose();
    --m_countAll;
    if (!wrapper->IsActive()) {
        --m_countInactive;
    }
}

}  // namespace QuorelCore
