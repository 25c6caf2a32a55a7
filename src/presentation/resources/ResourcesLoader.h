#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "core/mgr/SingletonComponent.h"
#include "engine/time/Routine.h"
#include "presentation/resources/AssetKind.h"
#include "presentation/resources/KindOperations.h"
#include "presentation/resources/ResLoadRequest.h"

namespace QuorelCore {

// Reads assets from the built-in resource folder, at once or as a routine on this component that
// delivers in a later frame. Consults and fills no cache and keeps no state. A missing or
// unreadable asset is logged and delivered as null. Main thread only.
class ResourcesLoader : public SingletonComponent<ResourcesLoader>,
                        public KindOperations<ResourcesLoader> {
  public:
    std::optional<std::string_view> ParentRootName() const override { return "[Loader]"; }

    template <UAssetType K>
    void Load(std::string_view path, typename AssetKind<K>::Func callback, bool sync) {
        LoadAsset(ResLoadRequest{std::string(path), sync, K, std::move(callback)});
    }
    template <UAssetType K>
    typename AssetKind<K>::Result SyncLoad(std::string_view path) {
        return AssetKind<K>::FromRef(SyncLoad(path, K));
    }
    // A load of any kind, delivered as the reference (the generic road).
    void Load(std::string_view path, UAssetType kind, LoadedObjectFunc callback, bool sync) {
        LoadAsset(ResLoadRequest{std::string(path), sync, kind, std::move(callback)});
    }

    // Runs the request: within the call when synchronous, else one frame later through a routine
    // on the component (dropped when the component is gone, at quit).
    static void LoadAsset(ResLoadRequest request);
    // Reads and checks the asset of the kind; a scene-object read gives the template.
    static AssetRef SyncLoad(std::string_view path, UAssetType kind);
    // Logs a missing asset with its path.
    static void CheckAsset(const AssetRef& asset, std::string_view path);

  private:
    static AssetRef ReadFromEngine(std::string_view path, UAssetType kind);
    static AssetRef ReadSprite(std::string_view path);
    static AssetRef ReadAudioClip(std::string_view path);
    static Engine::Routine AsyncLoad(ResLoadRequest request);
};

}  // namespace QuorelCore
