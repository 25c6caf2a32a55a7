/*
 * Maps an asset kind chosen at run time onto the typed loads of the header, and keeps the list of
 * paths this loader had to load. Requests go through Load or SyncLoad, which look in the concrete
 * loader's caches first and record the path on a miss. CacheEntry adds the loaded asset to the
 * permanent cache, and ClearCache later takes the recorded paths out of it. ClearCache has to run
 * before Release or Dispose, since both empty the list it walks.
 */
#include "presentation/resources/BaseAssetLoader.h"

#include "util/log/LogUtil.h"

namespace QuorelCore {

template <UAssetType K>
void BaseAssetLoader::LoadAsRef(std::string_view path, LoadedObjectFunc callback, bool sync) {
    // The wrapper handed to Load is never empty, so Load's own check passes even when the caller
    // gave no callback; the inner check keeps an empty std::function from being called, which
    // would throw.
    Load<K>(
        path,
        [callback = std::move(callback)](typename AssetKind<K>::Result asset) {
            if (callback) {
                callback(AssetKind<K>::ToRef(asset));
            }
        },
        sync);
}

void BaseAssetLoader::LoadTypeAsset(std::string_view path, UAssetType kind,
                                    LoadedObjectFunc callback, bool sync) {
    switch (kind) {
        case UAssetType::Object:
            return Load<UAssetType::Object>(path, std::move(callback), sync);
        case UAssetType::Template:
        case UAssetType::SceneObject:
            return LoadAsRef<UAssetType::Template>(path, std::move(callback), sync);
        case UAssetType::Sprite:
            return LoadAsRef<UAssetType::Sprite>(path, std::move(callback), sync);
        case UAssetType::AudioClip:
            return LoadAsRef<UAssetType::AudioClip>(path, std::move(callback), sync);
        case UAssetType::TextAsset:
            return LoadAsRef<UAssetType::TextAsset>(path, std::move(callback), sync);
        case UAssetType::Shader:
            return LoadAsRef<UAssetType::Shader>(path, std::move(callback), sync);
        case UAssetType::Font:
            return LoadAsRef<UAssetType::Font>(path, std::move(callback), sync);
        default:
            return;
    }
}

AssetRef BaseAssetLoader::SyncLoadTypeAsset(std::string_view path, UAssetType kind, bool /*sync*/) {
    switch (kind) {
        case UAssetType::Object:
            return SyncLoad<UAssetType::Object>(path);
        case UAssetType::Template:
        case UAssetType::SceneObject:
            return SyncLoad<UAssetType::Template>(path);
        case UAssetType::Sprite:
            return SyncLoad<UAssetType::Sprite>(path);
        case UAssetType::AudioClip:
            return SyncLoad<UAssetType::AudioClip>(path);
        case UAssetType::TextAsset:
            return SyncLoad<UAssetType::TextAsset>(path);
        case UAssetType::Shader:
            return SyncLoad<UAssetType::Shader>(path);
        case UAssetType::Font:
            return SyncLoad<UAssetType::Font>(path);
        default:
            return {};
    }
}

const AssetRef& BaseAssetLoader::CacheEntry(std::string_view path, UAssetType kind) {
    ResMgr* mgr = ResMgr::Instance();
    if (const AssetRef* cached = mgr->FindInCache(path)) {
        return *cached;
    }
    AssetRef asset = SyncLoadTypeAsset(path, kind);
    mgr->AddCache(path, asset);
    // Looked up again because the returned reference must point at the cache's own entry; the
    // local asset dies when this function returns.
    return *mgr->FindInCache(path);
}

Engine::SceneObject* BaseAssetLoader::GetCacheSceneObject(std::string_view path) {
    return AssetKind<UAssetType::SceneObject>::FromRef(CacheEntry(path, UAssetType::Template));
}

void BaseAssetLoader::AddLoadedPath(std::string_view path) {
    // Only the recording is refused; Load and SyncLoad call this after they have asked the
    // resource manager for the asset.
    if (disposed) {
        LogUtil::LogError("[AssetLoader]Loader Is Disposed: " + std::string(path));
        return;
    }
    loadedPaths.emplace_back(path);
}

void BaseAssetLoader::ClearCache() {
    ResMgr* mgr = ResMgr::Instance();
    for (const std::string& path : loadedPaths) {
        mgr->DelCache(path);
    }
}

void BaseAssetLoader::Release() {
    loadedPaths.clear();
}

void BaseAssetLoader::Dispose() {
    loadedPaths.clear();
    loadedPaths.shrink_to_fit();
    disposed = true;
}

}  // namespace QuorelCore
