/*
 * Copies shared pointers from the loader's cache into one map per asset kind, which the getters
 * then search by path. InitPermanentGraphics has to run after the permanent assets are loaded,
 * because it only looks in the cache and the getters never load. The held pointers keep the assets
 * alive on their own.
 */
#include "presentation/media/GraphicsMgr.h"

#include "presentation/resources/ResMgr.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

void GraphicsMgr::InitPermanentGraphics() {
    ResMgr* res = ResMgr::Instance();
    for (const auto& [path, kind] : res->GetPermanentAssets()) {
        switch (kind) {
            case UAssetType::Shader:
                // An asset absent from the cache is passed over silently here and shows up later
                // as Find's logged error.
                if (auto shader = res->GetInCache<Engine::Shader>(path)) {
                    shaderCacheDict[path] = std::move(shader);
                }
                break;
            case UAssetType::Material:
                if (auto material = res->GetInCache<Engine::Material>(path)) {
                    materialCacheDict[path] = std::move(material);
                }
                break;
            case UAssetType::Font:
                if (auto font = res->GetInCache<Engine::Font>(path)) {
                    fontCacheDict[path] = std::move(font);
                }
                break;
            default:
                break;
        }
    }
}

// Drops only this manager's shares; a pointer a caller still holds stays valid.
void GraphicsMgr::Dispose() {
    BaseMgr::Dispose();
    shaderCacheDict.clear();
    materialCacheDict.clear();
    fontCacheDict.clear();
}

// The maps compare with std::less<>, so a string_view is looked up without building a string; only
// the error message makes one.
template <class T>
std::shared_ptr<const T> GraphicsMgr::Find(const Cache<T>& cache, std::string_view path) {
    auto found = cache.find(path);
    if (found == cache.end()) {
        LogUtil::LogError("[GraphicsMgr]Not a permanent asset: " + std::string(path));
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<const Engine::Shader> GraphicsMgr::GetShader(std::string_view path) const {
    return Find(shaderCacheDict, path);
}

std::shared_ptr<const Engine::Material> GraphicsMgr::GetMaterial(std::string_view path) const {
    return Find(materialCacheDict, path);
}

std::shared_ptr<const Engine::Font> GraphicsMgr::GetFont(std::string_view path) const {
    return Find(fontCacheDict, path);
}

}  // namespace QuorelCore
