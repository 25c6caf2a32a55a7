/*
 * Finds cached assets for AssetLoader by asking ResMgr's cache.
 */
#include "presentation/resources/AssetLoader.h"

namespace QuorelCore {

const AssetRef* AssetLoader::FindCached(std::string_view path) const {
    return ResMgr::Instance()->FindInCache(path);
}

}  // namespace QuorelCore
