/*
 * Routes each request to the GObjectPool of its template path. Get creates a missing pool through
 * RegisterNew, which passes on the roots, loader and callbacks as they stand at that moment, so
 * InitRoot, InitLoader and InitCallBack belong before the first Get and do not reach pools already
 * made.
 */
#include "presentation/uikit/GObjectsPool.h"

#include <utility>

#include "util/log/LogUtil.h"

namespace QuorelCore {

int32_t GObjectsPool::CountAll() const {
    int32_t count = 0;
    for (const auto& [path, pool] : m_pools) {
        count += pool->CountAll();
    }
    return count;
}

int32_t GObjectsPool::CountInactive() const {
    int32_t count = 0;
    for (const auto& [path, pool] : m_pools) {
        count += pool->CountInactive();
    }
    return count;
}

void GObjectsPool::InitRoot(Engine::SceneObject* releaseRoot, Engine::SceneObject* getRoot) {
    m_releaseRoot = releaseRoot;
    m_getRoot = getRoot;
}

void GObjectsPool::InitCallBack(GObjectFunc onNew, GObjectFunc onGet, GObjectFunc onRelease) {
    m_onNew = std::move(onNew);
    m_onGet = std::move(onGet);
    m_onRelease = std::move(onRelease);
}

GObjectPool* GObjectsPool::FindPool(std::string_view templatePath) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto found = m_pools.find(templatePath);
    return found != m_pools.end() ? found->second.get() : nullptr;
}

GObjectPool& GObjectsPool::RegisterNew(std::string_view templatePath) {
    auto pool = std::make_unique<GObjectPool>();
    if (m_loader != nullptr) {
        pool->Init(*m_loader, templatePath, m_releaseRoot.Get(), m_getRoot.Get());
    } else {
        LogUtil::LogWarningFormat("[GObjectsPool]RegisterNew No Loader {0}", templatePath);
        pool->Init(nullptr, m_releaseRoot.Get(), m_getRoot.Get());
    }
    pool->InitCallBack(m_onNew, m_onGet, m_onRelease);
    std::unique_ptr<GObjectPool>& slot = m_pools[std::string(templatePath)];
    slot = std::move(pool);
    return *slot;
}

Engine::SceneObject* GObjectsPool::Get(std::string_view templatePath) {
    GObjectPool* pool = FindPool(templatePath);
    // A pool whose template failed to load stays in the map, so later calls for the path return
    // null without loading again.
    return (pool != nullptr ? *pool : RegisterNew(templatePath)).Get();
}

void GObjectsPool::Release(std::string_view templatePath, Engine::SceneObject* object) {
    if (GObjectPool* pool = FindPool(templatePath); pool != nullptr) {
        pool->Release(object);
    }
}

void GObjectsPool::Release(Engine::SceneObject* object) {
    for (const auto& [path, pool] : m_pools) {
        // Contains is false for null, so a null object falls through every pool.
        if (pool->Contains(object)) {
            pool->Release(object);
            return;
        }
    }
}

void GObjectsPool::ReleaseAll() {
    for (const auto& [path, pool] : m_pools) {
        pool->ReleaseAll();
    }
}

void GObjectsPool::ClearPool(std::string_view templatePath) {
    auto found = m_pools.find(templatePath);
    if (found != m_pools.end()) {
        // Clear must come before the erase: destroying a GObjectPool frees its entries but does
        // not destroy the scene objects they refer to.
        found->second->Clear();
        m_pools.erase(found);
    }
}

void GObjectsPool::Clear() {
    for (const auto& [path, pool] : m_pools) {
        pool->Clear();
    }
    m_pools.clear();
}

}  // namespace QuorelCore
