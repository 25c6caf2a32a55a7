/*
 * Loads text assets, reports the result through a callback and keeps a list of the paths that
 * loaded.
 */
#include "presentation/AssetLoader.h"

#include <optional>

#include "engine/storage/Resources.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

void AssetLoader::LoadTextAsset(std::string_view path, const TextAssetCallback& callback,
                                bool /*sync*/) {
    const std::optional<Engine::TextAsset> asset = Engine::Resources::LoadText(path);
    if (!asset) {
        LogUtil::LogErrorFormat("[ResourcesLoader]Load Asset Is Null:{0}", path);
    }
    if (callback) {
        // The pointer refers to the local optional, so it is valid only during the call.
        callback(asset ? &*asset : nullptr);
    }
    if (asset) {
        // Repeated loads add repeated entries.
        loadedPaths.emplace_back(path);
    }
}

void AssetLoader::Dispose() {
    loadedPaths.clear();
}

}  // namespace QuorelCore
