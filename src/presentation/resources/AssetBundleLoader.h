#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/mgr/SingletonComponent.h"
#include "engine/time/Routine.h"
#include "presentation/resources/ABLoadRequest.h"
#include "presentation/resources/AssetBundleMgr.h"
#include "presentation/resources/AssetKind.h"

namespace QuorelCore {

// Loads assets out of the bundles of AssetBundleMgr, dependencies first: at once, or through
// routines on this component that keep two routines from opening one bundle twice. A bundle
// holds text assets and object templates (JSON); an entry is read as a text asset for the
// Generic, Object and TextAsset kinds and as a template for Template and SceneObject. The other
// kinds have no bundle form here: they load as no asset, logged. Main thread only.
class AssetBundleLoader : public SingletonComponent<AssetBundleLoader> {
  public:
    std::optional<std::string_view> ParentRootName() const override { return "[Loader]"; }

    AssetBundleMgr* mgr() const { return AssetBundleMgr::Instance(); }

    template <UAssetType K>
    void Load(std::string_view abName, std::string_view assetName,
              typename AssetKind<K>::Func callback, bool isSyncMode) {
        LoadAsset(abName, assetName, ABLoadRequest{{}, {}, {}, isSyncMode, K, std::move(callback)});
    }
    template <UAssetType K>
    typename AssetKind<K>::Result SyncLoad(std::string_view abName, std::string_view assetName) {
        return AssetKind<K>::FromRef(SyncLoadAsset(abName, assetName, K));
    }

    void LoadObject(std::string_view abName, std::string_view assetName, LoadedObjectFunc callback,
                    bool isSyncMode) {
        Load<UAssetType::Object>(abName, assetName, std::move(callback), isSyncMode);
    }
    void LoadTemplate(std::string_view abName, std::string_view assetName,
                      LoadedTemplateFunc callback, bool isSyncMode) {
        Load<UAssetType::Template>(abName, assetName, std::move(callback), isSyncMode);
    }
    void LoadSceneObject(std::string_view abName, std::string_view assetName,
                         LoadedSceneObjectFunc callback, bool isSyncMode) {
        Load<UAssetType::SceneObject>(abName, assetName, std::move(callback), isSyncMode);
    }
    void LoadTextAsset(std::string_view abName, std::string_view assetName,
                       LoadedTextAssetFunc callback, bool isSyncMode) {
        Load<UAssetType::TextAsset>(abName, assetName, std::move(callback), isSyncMode);
    }
    AssetRef SyncLoadObject(std::string_view abName, std::string_view assetName) {
        return SyncLoad<UAssetType::Object>(abName, assetName);
    }
    std::shared_ptr<const Engine::ObjectTemplate> SyncLoadTemplate(std::string_view abName,
                                                                   std::string_view assetName) {
        return SyncLoad<UAssetType::Template>(abName, assetName);
    }
    std::shared_ptr<const Engine::TextAsset> SyncLoadTextAsset(std::string_view abName,
                                                               std::string_view assetName) {
        return SyncLoad<UAssetType::TextAsset>(abName, assetName);
    }

    // Checks the bundle name, then serves the request at once (synchronous mode) or joins it to
    // the requests waiting for that bundle, starting its fetch when it is the first.
    void LoadAsset(std::string_view abName, std::string_view assetName, ABLoadRequest request);
    // The asset of the kind, with one reference added to its bundle; null when the bundle or the
    // asset is missing.
    AssetRef SyncLoadAsset(std::string_view abName, std::string_view assetName, UAssetType kind);
    AssetBundleItem* SyncGetAssetBundle(const std::string& abName);
    void SyncLoadAssetBundle(const std::string& abName);
    void SyncLoadAssetBundleDependencies(const std::string& abName);
    // Opens load path + name without registering it.
    std::shared_ptr<Engine::AssetBundle> SyncLoadSingleAB(std::string_view abName) const;
    // The asset of a bundle opened for this call only (neither it nor its dependencies are
    // registered), checked.
    AssetRef SyncLoadAssetFormAB(std::string_view abName, std::string_view assetName,
                                 UAssetType kind) const;
    static AssetRef SyncLoadAssetFormAB(const Engine::AssetBundle* bundle,
                                        std::string_view assetName, UAssetType kind);
    // Logs a missing asset with its bundle and name.
    static void CheckAsset(const AssetRef& asset, std::string_view abName,
                           std::string_view assetName);

    Engine::Routine OnGetAssetBundle(std::string abName);
    Engine::Routine OnLoadAssetBundle(std::string abName);
    Engine::Routine OnLoadAssetBundleDependencies(std::string abName);
    Engine::Routine OnLoadDepAssetBundle(std::string abName);

  private:
    // Opens the bundle file asynchronously and stores it, unless it was loaded meanwhile.
    Engine::Routine OpenAndStore(std::string abName);
};

}  // namespace QuorelCore
