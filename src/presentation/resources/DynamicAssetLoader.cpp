/*
 * Reads the dynamic cache before the permanent one, and files synchronous loads in the dynamic
 * cache, so a later request for the same path finds them there until that cache drops them.
 */
#include "presentation/resources/DynamicAssetLoader.h"

#include <utility>

namespace QuorelCore {

void DynamicAssetLoader::AddDynamicAssetCache(std::string_view path, AssetRef asset) {
    ResMgr::Instance()->AddDynamicCache(path, std::move(asset));
}

const AssetRef* DynamicAssetLoader::FindCached(std::string_view path) const {
    ResMgr* mgr = ResMgr::Instance();
    const AssetRef* asset = mgr->FindInDynamicCache(path);
    return asset != nullptr ? asset : mgr->FindInCache(path);
}

void DynamicAssetLoader::OnSyncLoaded(std::string_view path, const AssetRef& asset) {
    AddDynamicAssetCache(path, asset);
}

}  // namespace QuorelCore
