#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/mgr/BaseMgr.h"
#include "presentation/resources/AssetKind.h"
#include "presentation/resources/KindOperations.h"
#include "presentation/resources/ResourcesLoader.h"
#include "presentation/resources/UAssetType.h"

namespace QuorelCore {

class AssetLoader;

// The resource manager: loads by path from the built-in resource folder, the two shared caches
// (permanent and dynamic), the permanent-asset list and the screen packages. Both caches are
// keyed by the exact, case-sensitive path and hold strong references; nothing counts users, and
// nothing enters a cache here: the loaders and the load pipeline fill them. Main thread only.
class ResMgr : public BaseMgr<ResMgr>, public KindOperations<ResMgr> {
  public:
    using AssetDict = std::map<std::string, UAssetType>;

    static constexpr bool IsResourcesMode = true;
    static constexpr bool IsSyncMode = false;
    static constexpr bool IsUseEncryptTexture = false;

    ResMgr();
    ~ResMgr() override;

    // The assets loaded once at start-up and kept for the whole run, by resource path; the
    // registration data fill it.
    AssetDict permanentAssetDict;

    // The global loader, made on first use and kept until Dispose.
    AssetLoader& Loader();
    void DisposeLoader();

    // Loads straight from the resource folder; no cache is consulted or filled.
    template <UAssetType K>
    void Load(std::string_view path, typename AssetKind<K>::Func callback, bool sync) {
        ResourcesLoader::LoadAsset(ResLoadRequest{std::string(path), sync, K, std::move(callback)});
    }
    template <UAssetType K>
    typename AssetKind<K>::Result SyncLoad(std::string_view path) {
        return AssetKind<K>::FromRef(ResourcesLoader::SyncLoad(path, K));
    }

    // The permanent cache. AddCache keeps the first asset stored under a path (an empty one
    // too); DelCache logs a path it does not hold. FindInCache: the entry, or null when absent.
    bool HasCache(std::string_view path) const { return FindInCache(path) != nullptr; }
    void AddCache(std::string_view path, AssetRef asset);
    void DelCache(std::string_view path);
    const AssetRef* FindInCache(std::string_view path) const;
    // The entry as a T; null when absent, empty or of another type.
    template <class T>
    std::shared_ptr<const T> GetInCache(std::string_view path) const {
        const AssetRef* asset = FindInCache(path);
        return asset != nullptr ? asset->As<T>() : nullptr;
    }
    // A new copy of the cached template; null without one.
    Engine::SceneObject* GetInCacheSceneObject(std::string_view path) const;

    // The dynamic cache, the same way; ClearDynamicCache empties it.
    bool HasDynamicCache(std::string_view path) const {
        return FindInDynamicCache(path) != nullptr;
    }
    void AddDynamicCache(std::string_view path, AssetRef asset);
    void DelDynamicCache(std::string_view path);
    const AssetRef* FindInDynamicCache(std::string_view path) const;
    template <class T>
    std::shared_ptr<const T> GetInDynamicCache(std::string_view path) const {
        const AssetRef* asset = FindInDynamicCache(path);
        return asset != nullptr ? asset->As<T>() : nullptr;
    }
    void ClearDynamicCache();

    // Resources come from the built-in folder, which needs no preparation:
    // AppMsg::System_AssetsInitComplete goes out at once.
    void InitAssets();
    // Loads every permanent asset through the load pipeline; once all have arrived, the graphics
    // and audio managers take theirs and AppMsg::System_PermanentAssetsInitComplete goes out.
    void InitPermanentAssets();
    void SetPermanentAssets(AssetDict assets) { permanentAssetDict = std::move(assets); }
    const AssetDict& GetPermanentAssets() const { return permanentAssetDict; }

    // Reads the screen package's description ("UI/" + package name) and registers it under its
    // path; a second add of the path returns the registered one. Null (logged) when missing.
    std::shared_ptr<const Engine::TextAsset> AddUiKitPackage(std::string_view packagePath);
    std::shared_ptr<const Engine::TextAsset> GetUiKitPackage(std::string_view packagePath) const;

    // An asset no cache holds is freed when its last holder lets it go, so no sweep of unused
    // assets is ever pending: the collection completes within the call.
    void GCAssets(bool isFullCollect);
    // Release nothing: assets stay in the caches until a scene switch or quit.
    void Unload(std::string_view /*path*/) {}
    void UnloadNullReferenceAssets() {}

    // Diagnostics: the paths in each cache, sorted.
    std::vector<std::string> GetCacheAssetsInfo() const;
    std::vector<std::string> GetDynamicAssetsCacheInfo() const;

    // The base manager's Dispose, the global loader's, then both caches are emptied.
    void Dispose() override;

  private:
    // Looks up by string_view without making a key string.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const {
            return std::hash<std::string_view>{}(path);
        }
    };
    using Cache = std::unordered_map<std::string, AssetRef, PathHash, std::equal_to<>>;

    static const AssetRef* Find(const Cache& cache, std::string_view path);
    static std::vector<std::string> PathsOf(const Cache& cache);
    void OnAllLoadPermanentComplete();

    Cache assetsCacheDict;
    Cache assetsDynamicCacheDict;
    std::unordered_map<std::string, std::shared_ptr<const Engine::TextAsset>, PathHash,
                       std::equal_to<>>
        uiKitPackages;
    std::unique_ptr<AssetLoader> loader;
};

}  // namespace QuorelCore
