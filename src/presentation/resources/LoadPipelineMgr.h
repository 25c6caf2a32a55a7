#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/mgr/BaseMgr.h"
#include "core/timer/Action.h"
#include "engine/time/Routine.h"
#include "presentation/resources/AssetRef.h"
#include "presentation/resources/UAssetType.h"

namespace QuorelCore {

class AssetLoader;

// Loads lists of assets in the background, at most five starts a frame: the permanent assets at
// start-up and each logical scene's preload list. One preload runs at a time; a loader stays
// filed under its preload id from the start of its preload until UnloadPreLoad. The walks run on
// RoutineMgr. Main thread only.
class LoadPipelineMgr : public BaseMgr<LoadPipelineMgr> {
  public:
    using AssetDict = std::map<std::string, UAssetType>;
    // Loaded count, total count.
    using VoidPreLoadDelegate = std::function<void(int32_t, int32_t)>;

    // The per-frame limit of load starts.
    void Init() override;
    // Forgets the filed loaders; loads still in flight never complete.
    void Dispose() override;

    // Refused (logged) while a preload runs or when the id is filed. An empty list completes
    // within the call and files no loader.
    void PreLoad(int32_t preLoadId, AssetLoader* loader, const AssetDict& assets,
                 VoidPreLoadDelegate onProgress, Action onComplete);
    // Removes the filed loader's paths from the permanent cache and releases it; nothing when no
    // loader is filed under the id.
    void UnloadPreLoad(int32_t preLoadId);
    int32_t GetCurrPreLoadId() const { return currPreLoadId; }
    bool IsPreLoading() const { return isPreLoading; }

    // Loads the permanent list through the resource manager's shared loader, beside any
    // preload. An empty list completes within the call.
    void LoadPermanentAssets(const AssetDict& assets, Action onComplete);

  private:
    // One entry has arrived: the asset goes into the permanent cache when `store` is set.
    using Arrival = void (LoadPipelineMgr::*)(const std::string& path, const AssetRef& asset,
                                              bool store);

    // Loads every entry through the loader (the global one when null); each arrival runs
    // `arrived`.
    Engine::Routine WalkRoutine(AssetLoader* loader, AssetDict assets, Arrival arrived,
                                std::weak_ptr<const void> life);
    // An entry of a kind no loader loads would never arrive: it is reported and counted at once,
    // so the list still completes.
    void LoadOne(AssetLoader& loader, const std::string& path, UAssetType kind, Arrival arrived,
                 const std::weak_ptr<const void>& life);
    void OnPreLoadArrived(const std::string& path, const AssetRef& asset, bool store);
    void OnPermanentArrived(const std::string& path, const AssetRef& asset, bool store);
    void CompletePermanent();
    // Runs the routine on RoutineMgr; nothing once that component is gone (quitting).
    static void StartRoutine(Engine::Routine routine);

    std::map<int32_t, AssetLoader*> preLoaderDic;
    bool isPreLoading = false;
    int32_t totalPreLoadCount = 0;
    int32_t preLoadCompleteCount = 0;
    int32_t frameMaxLoadCount = 5;
    VoidPreLoadDelegate onPreLoadCB;
    Action onPreLoadComplete;
    int32_t currPreLoadId = 0;
    int32_t loadPermanentCompleteCount = 0;
    int32_t totalLoadPermanentCount = 0;
    Action onAllLoadPermanentComplete;
    // The walks go on only while the manager lives.
    std::shared_ptr<const bool> m_life = std::make_shared<const bool>(true);
};

}  // namespace QuorelCore
