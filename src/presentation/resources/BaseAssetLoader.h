#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "presentation/resources/AssetKind.h"
#include "presentation/resources/KindOperations.h"
#include "presentation/resources/ResMgr.h"

namespace QuorelCore {

// What the two per-owner loaders share: look in the shared caches before loading, record every
// path that had to be loaded (again on each new load), and later remove those paths from the
// permanent cache. Which caches a loader reads, and where its synchronous loads go, is the
// concrete loader's. A loader holds no asset itself. Main thread only.
class BaseAssetLoader : public KindOperations<BaseAssetLoader> {
  public:
    static constexpr bool IsResourcesMode = true;
    static constexpr bool IsSyncMode = false;

    BaseAssetLoader() = default;
    BaseAssetLoader(const BaseAssetLoader&) = delete;
    BaseAssetLoader& operator=(const BaseAssetLoader&) = delete;
    virtual ~BaseAssetLoader() = default;

    // A cached entry goes to the callback at once (a scene-object callback gets a new copy of
    // the template); otherwise the resource manager loads with the given timing, uncached, and
    // the path is recorded as the load starts.
    template <UAssetType K>
    void Load(std::string_view path, typename AssetKind<K>::Func callback, bool sync) {
        if (const AssetRef* cached = FindCached(path)) {
            auto result = AssetKind<K>::FromRef(*cached);
            if (callback) {
                callback(std::move(result));
            }
            return;
        }
        ResMgr::Instance()->template Load<K>(path, std::move(callback), sync);
        AddLoadedPath(path);
    }

    // The cached entry, else a load at once (recorded, stored as the concrete loader says). A
    // scene object is a new copy of the template that SyncLoad<Template> gives.
    template <UAssetType K>
    typename AssetKind<K>::Result SyncLoad(std::string_view path) {
        if constexpr (K == UAssetType::SceneObject) {
            return AssetKind<K>::FromRef(AssetRef(SyncLoad<UAssetType::Template>(path)));
        } else {
            if (const AssetRef* cached = FindCached(path)) {
                return AssetKind<K>::FromRef(*cached);
            }
            auto result = ResMgr::Instance()->template SyncLoad<K>(path);
            AddLoadedPath(path);
            OnSyncLoaded(path, AssetKind<K>::ToRef(result));
            return result;
        }
    }

    // Loads of a kind named at run time, delivered as references. A scene-object kind delivers
    // its template, which is what a cache keeps. A kind without a load (Generic, Texture,
    // Material, VideoClip, AnimationController, DataAsset, or no kind at all) does nothing: the
    // callback never runs, and the synchronous form gives null.
    void LoadTypeAsset(std::string_view path, UAssetType kind, LoadedObjectFunc callback,
                       bool sync);
    AssetRef SyncLoadTypeAsset(std::string_view path, UAssetType kind, bool sync = true);

    // The permanent-cache entry of the path, loaded (SyncLoadTypeAsset) and stored first when the
    // cache lacks it; a missing asset is stored as an empty entry, so it is tried once.
    AssetRef GetCache(std::string_view path, UAssetType kind) { return CacheEntry(path, kind); }
    template <class T>
    std::shared_ptr<const T> GetCache(std::string_view path, UAssetType kind) {
        return CacheEntry(path, kind).template As<T>();
    }
    // A new copy of the template GetCache gives; null without one.
    Engine::SceneObject* GetCacheSceneObject(std::string_view path);
    template <class T>
    std::shared_ptr<const T> GetInCache(std::string_view path) const {
        return ResMgr::Instance()->GetInCache<T>(path);
    }

    void AddLoadedPath(std::string_view path);
    // Removes every recorded path from the permanent cache, in order; a path recorded twice or
    // never cached logs its miss. The paths stay recorded.
    void ClearCache();
    // Forgets the recorded paths; nothing leaves a cache.
    void Release();
    // Forgets the paths for good: a path recorded afterwards is refused (logged).
    void Dispose();

    const std::vector<std::string>& LoadedPaths() const { return loadedPaths; }

  protected:
    // The entry this loader serves for the path, or null.
    virtual const AssetRef* FindCached(std::string_view path) const = 0;
    // A synchronous load from the resource folder has just delivered this asset.
    virtual void OnSyncLoaded(std::string_view path, const AssetRef& asset) = 0;

  private:
    // The permanent-cache entry, stored first when missing; valid until the cache next changes.
    const AssetRef& CacheEntry(std::string_view path, UAssetType kind);
    template <UAssetType K>
    void LoadAsRef(std::string_view path, LoadedObjectFunc callback, bool sync);

    std::vector<std::string> loadedPaths;
    bool disposed = false;
};

}  // namespace QuorelCore
