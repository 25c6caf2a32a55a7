#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

class DynamicAssetLoader;

using GObjectFunc = std::function<void(Engine::SceneObject*)>;

// A pool of scene objects cloned from one object template. A pooled object is either taken
// (active, under the get root) or released (inactive, under the release root); an object
// destroyed from outside is forgotten by the next Get or ReleaseAll. Templates are assets with
// no parent of their own, so without a get root a taken object is a root of the scene. Main
// thread only.
class GObjectPool {
  public:
    GObjectPool() = default;
    GObjectPool(const GObjectPool&) = delete;
    GObjectPool& operator=(const GObjectPool&) = delete;

    Engine::Ref<Engine::SceneObject> m_releaseRoot;
    Engine::Ref<Engine::SceneObject> m_getRoot;
    GObjectFunc m_onNew;
    GObjectFunc m_onGet;
    GObjectFunc m_onRelease;

    // Objects held (taken or released), released ones waiting, and taken ones.
    int32_t CountAll() const { return m_countAll; }
    int32_t CountInactive() const { return m_countInactive; }
    int32_t CountActive() const { return m_countAll - m_countInactive; }

    // The template through the loader (a missing one leaves the pool empty-handed).
    void Init(DynamicAssetLoader& loader, std::string_view templatePath,
              Engine::SceneObject* releaseRoot, Engine::SceneObject* getRoot);
    void Init(std::shared_ptr<const Engine::ObjectTemplate> objectTemplate,
              Engine::SceneObject* releaseRoot, Engine::SceneObject* getRoot);
    void InitCallBack(GObjectFunc onNew, GObjectFunc onGet, GObjectFunc onRelease);

    // A released object, else a new clone; null without a template.
    Engine::SceneObject* Get();
    // Nothing for an object the pool does not hold or that is released already.
    void Release(Engine::SceneObject* object);
    bool Contains(const Engine::SceneObject* object) const;
    void ReleaseAll();
    // Destroys the released objects.
    void ClearNotActive();
    void DestroyObj(Engine::SceneObject* object);
    // Destroys every object still there; the counts become 0.
    void Clear();
    void Dispose();

  private:
    struct Entry {
        Engine::Ref<Engine::SceneObject> object;
        bool released = false;
    };
    // Drops the entry at `index`, which was destroyed from outside.
    void Forget(std::size_t index);
    void ReleaseEntry(Entry& entry);
    Engine::SceneObject* MakeNew();

    std::vector<Entry> m_objects;
    std::shared_ptr<const Engine::ObjectTemplate> m_template;
    int32_t m_countAll = 0;
    int32_t m_countInactive = 0;
};

}  // namespace QuorelCore
