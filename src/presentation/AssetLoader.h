#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/TextAsset.h"

namespace QuorelCore {

// A per-owner loader of built-in resources. Main thread only.
class AssetLoader {
  public:
    // Receives the asset, or null when there is none at that path.
    using TextAssetCallback = std::function<void(const Engine::TextAsset*)>;

    AssetLoader() = default;
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // Loads the text asset at the resource path (path without extension) and
    // hands it to the callback, then records the path as loaded by this
    // loader. Resources come from the built-in folder, which is read at once,
    // so the callback runs before this returns whatever `sync` says. A missing
    // asset is logged as an error and the callback receives null.
    void LoadTextAsset(std::string_view path, const TextAssetCallback& callback, bool sync);

    // Forgets everything this loader loaded.
    void Dispose();

    const std::vector<std::string>& LoadedPaths() const { return loadedPaths; }

  private:
    std::vector<std::string> loadedPaths;
};

}  // namespace QuorelCore
