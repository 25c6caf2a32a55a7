#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mgr/BaseMgr.h"
#include "core/timer/Action.h"
#include "engine/storage/AssetBundleManifest.h"
#include "presentation/resources/ABLoadRequest.h"
#include "presentation/resources/AssetBundleItem.h"

namespace QuorelCore {

// The asset-bundle road: bundle files in the platform data folder, described by a manifest that
// lists every bundle and its dependencies. Bundles are loaded with their dependencies first
// (AssetBundleLoader), counted by references and unloaded when none is left, except the static
// ones. Resources come from the built-in folder in this system, so nothing sets the road up; the
// manager keeps the names of the bundles that would stay loaded. Main thread only.
class AssetBundleMgr : public BaseMgr<AssetBundleMgr> {
  public:
    using ItemPtr = std::shared_ptr<AssetBundleItem>;

    std::string m_abLoadPath;
    std::optional<Engine::AssetBundleManifest> m_abManifest;
    // Every bundle name of the manifest, lower case.
    std::vector<std::string> m_abPakList;
    // The dependencies recorded for a bundle when they were loaded for it.
    std::map<std::string, std::vector<std::string>, std::less<>> dependencieDic;
    std::map<std::string, ItemPtr, std::less<>> loadedABItemDic;
    // Asynchronous requests waiting for a bundle, present while it is being fetched.
    std::map<std::string, std::vector<ABLoadRequest>, std::less<>> loadReqDic;
    // Bundles being loaded asynchronously as dependencies.
    std::vector<std::string> loadDepABReqList;
    // Bundles that reference counting never unloads, in the order they were added.
    std::vector<std::string> staticAssetBundleList;
    std::vector<ItemPtr> unloadABItems;

    // Reads the manifest bundle (named after the platform) from the platform data folder, then
    // calls onComplete. Without a readable manifest the road knows no bundle and every load ends
    // with no asset.
    void InitAssetBundle(const Action& onComplete);
    bool InitAssetBundleManifest();

    void AddStaticAssetBundle(std::string_view abPath);
    bool IsStaticAssetBundle(std::string_view abName) const;

    // The lower-case name when the manifest lists it; none (logged) otherwise.
    std::optional<std::string> GetCheckABName(std::string_view abName) const;
    std::string GetFullLoadPath(std::string_view abName) const;
    std::vector<std::string> GetABAllDependencies(std::string_view abName) const;
    // The loaded item when every dependency recorded for it is loaded too; null otherwise.
    AssetBundleItem* GetLoadedAssetBundle(std::string_view abName) const;
    // Stores a newly opened bundle (static when on the static list) with no reference.
    AssetBundleItem* AddLoadedAssetBundle(const std::string& abName,
                                          std::shared_ptr<Engine::AssetBundle> bundle);

    void UnloadAsset(std::string_view abName, bool isThorough);
    void InternalUnloadAB(std::string_view abName, bool isThorough);
    void UnloadAB(const ItemPtr& item, bool isThorough);
    void UnloadABAllDependencies(std::string_view abName, bool isThorough);
    void UnloadNullReferenceAB();
    void UnloadAllLoadedAB();
    std::vector<ItemPtr> GetLoadedABsInfo() const;

    void Dispose() override;
};

}  // namespace QuorelCore
