/*
 * Keeps the two asset caches, the registered packages and the global loader, and runs the start-up
 * load of the permanent assets. Both caches share the lookup and listing helpers, and a miss is an
 * error in the Del methods but an ordinary null in the Find methods. The permanent load goes out
 * to the load pipeline and comes back through OnAllLoadPermanentComplete, which announces the end.
 */
#include "presentation/resources/ResMgr.h"

#include <algorithm>

#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/timer/Action.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/media/GraphicsMgr.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/LoadPipelineMgr.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

// Constructor and destructor are defined here because the header only declares AssetLoader, and
// unique_ptr needs the complete type to delete it.
ResMgr::ResMgr() = default;
ResMgr::~ResMgr() = default;

AssetLoader& ResMgr::Loader() {
    // DisposeLoader resets the pointer, so a call after it makes a fresh loader.
    if (loader == nullptr) {
        loader = std::make_unique<AssetLoader>();
    }
    return *loader;
}

void ResMgr::DisposeLoader() {
    if (loader != nullptr) {
        loader->Dispose();
        loader.reset();
    }
}

// The pointer leads into the map's own entry. It survives later insertions, rehashing included,
// but not the erasing of that entry or a clear.
const AssetRef* ResMgr::Find(const Cache& cache, std::string_view path) {
    auto found = cache.find(path);
    return found != cache.end() ? &found->second : nullptr;
}

void ResMgr::AddCache(std::string_view path, AssetRef asset) {
    assetsCacheDict.try_emplace(std::string(path), std::move(asset));
}

void ResMgr::DelCache(std::string_view path) {
    auto found = assetsCacheDict.find(path);
    if (found == assetsCacheDict.end()) {
        LogUtil::LogError("[ResMgr]Del Cache Asset Is Null:" + std::string(path));
        return;
    }
    assetsCacheDict.erase(found);
}

const AssetRef* ResMgr::FindInCache(std::string_view path) const {
    return Find(assetsCacheDict, path);
}

Engine::SceneObject* ResMgr::GetInCacheSceneObject(std::string_view path) const {
    const AssetRef* asset = FindInCache(path);
    return asset != nullptr ? AssetKind<UAssetType::SceneObject>::FromRef(*asset) : nullptr;
}

void ResMgr::AddDynamicCache(std::string_view path, AssetRef asset) {
    assetsDynamicCacheDict.try_emplace(std::string(path), std::move(asset));
}

void ResMgr::DelDynamicCache(std::string_view path) {
    auto found = assetsDynamicCacheDict.find(path);
    if (found == assetsDynamicCacheDict.end()) {
        LogUtil::LogError("[ResMgr]Del Dynamic Asset Cache Is Null:" + std::string(path));
        return;
    }
    assetsDynamicCacheDict.erase(found);
}

const AssetRef* ResMgr::FindInDynamicCache(std::string_view path) const {
    return Find(assetsDynamicCacheDict, path);
}

void ResMgr::ClearDynamicCache() {
    assetsDynamicCacheDict.clear();
}

void ResMgr::InitAssets() {
    AppDispatcher::Instance()->Dispatch(AppMsg::System_AssetsInitComplete);
}

void ResMgr::InitPermanentAssets() {
    LoadPipelineMgr::Instance()->LoadPermanentAssets(
        permanentAssetDict, Action::Of<&ResMgr::OnAllLoadPermanentComplete>(this));
}

void ResMgr::OnAllLoadPermanentComplete() {
    // Graphics and audio are set up before the message goes out, so its listeners find both ready.
    // Without an audio manager that step is skipped.
    GraphicsMgr::Instance()->InitPermanentGraphics();
    if (AudioMgr* audio = AudioMgr::Instance()) {
        audio->InitPermanentAudioClip();
    }
    AppDispatcher::Instance()->Dispatch(AppMsg::System_PermanentAssetsInitComplete);
}

std::shared_ptr<const Engine::TextAsset> ResMgr::AddUiKitPackage(std::string_view packagePath) {
    if (auto registered = GetUiKitPackage(packagePath)) {
        return registered;
    }
    std::shared_ptr<const Engine::TextAsset> package = SyncLoadTextAsset(packagePath);
    // A failed load is not registered, so the next call for the path tries to read it again.
    if (package != nullptr) {
        uiKitPackages.emplace(std::string(packagePath), package);
    }
    return package;
}

std::shared_ptr<const Engine::TextAsset> ResMgr::GetUiKitPackage(
    std::string_view packagePath) const {
    auto found = uiKitPackages.find(packagePath);
    return found != uiKitPackages.end() ? found->second : nullptr;
}

void ResMgr::GCAssets(bool /*isFullCollect*/) {}

std::vector<std::string> ResMgr::PathsOf(const Cache& cache) {
    std::vector<std::string> paths;
    paths.reserve(cache.size());
    for (const auto& [path, asset] : cache) {
        paths.push_back(path);
    }
    // The map's iteration order is unspecified; sorting makes two listings comparable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::string> ResMgr::GetCacheAssetsInfo() const {
    return PathsOf(assetsCacheDict);
}

std::vector<std::string> ResMgr::GetDynamicAssetsCacheInfo() const {
    return PathsOf(assetsDynamicCacheDict);
}

void ResMgr::Dispose() {
    BaseMgr<ResMgr>::Dispose();
    DisposeLoader();
    // Clearing drops the manager's references only; an asset that someone else still holds lives
    // on.
    assetsCacheDict.clear();
    assetsDynamicCacheDict.clear();
    uiKitPackages.clear();
}

}  // namespace QuorelCore
