#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/mgr/BaseMgr.h"
#include "core/timer/Action.h"
#include "engine/time/Routine.h"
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
    // Releases the loader filed under the id, if any.
    void UnloadPreLoad(int32_t preLoadId);
    int32_t GetCurrPreLoadId() const { return currPreLoadId; }
    bool IsPreLoading() const { return isPreLoading; }

    // Loads the permanent list through the resource manager's shared loader, beside any
    // preload. An empty list completes within the call.
    void LoadPermanentAssets(const AssetDict& assets, Action onComplete);

  private:
    // Loads every entry through the loader; each arrival runs `arrived`.
    Engine::Routine WalkRoutine(AssetLoader* loader, AssetDict assets,
                                void (LoadPipelineMgr::*arrived)(), std::weak_ptr<const void> life);
    void OnPreLoadArrived();
    void OnPermanentArrived();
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
