#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "presentation/uikit/GObjectPool.h"

namespace QuorelCore {

// Pools of scene objects keyed by object-template path; a pool is made at the first Get of its
// path with the roots, loader and callbacks set here. Main thread only.
class GObjectsPool {
  public:
    GObjectsPool() = default;
    GObjectsPool(const GObjectsPool&) = delete;
    GObjectsPool& operator=(const GObjectsPool&) = delete;

    Engine::Ref<Engine::SceneObject> m_releaseRoot;
    Engine::Ref<Engine::SceneObject> m_getRoot;
    // Not owned: the owner of the pools keeps its loader alive as long as them.
    DynamicAssetLoader* m_loader = nullptr;
    GObjectFunc m_onNew;
    GObjectFunc m_onGet;
    GObjectFunc m_onRelease;

    // Sums over the pools.
    int32_t CountAll() const;
    int32_t CountInactive() const;
    int32_t CountActive() const { return CountAll() - CountInactive(); }

    void InitRoot(Engine::SceneObject* releaseRoot, Engine::SceneObject* getRoot);
    void InitLoader(DynamicAssetLoader* loader) { m_loader = loader; }
    void InitCallBack(GObjectFunc onNew, GObjectFunc onGet, GObjectFunc onRelease);

    // Null when the template does not load (or no loader is set).
    Engine::SceneObject* Get(std::string_view templatePath);
    GObjectPool& RegisterNew(std::string_view templatePath);
    void Release(std::string_view templatePath, Engine::SceneObject* object);
    // The first pool holding the object releases it; nothing when none does.
    void Release(Engine::SceneObject* object);
    void ReleaseAll();
    void ClearPool(std::string_view templatePath);
    void Clear();
    void Dispose() { Clear(); }
    // The pool of the path, or null.
    GObjectPool* FindPool(std::string_view templatePath) const;

  private:
    std::map<std::string, std::unique_ptr<GObjectPool>, std::less<>> m_pools;
};

}  // namespace QuorelCore
