/*
 * Spreads the loading of asset lists over frames and counts arrivals until a list is complete.
 * PreLoad and LoadPermanentAssets store their callbacks and total, then start WalkRoutine, which
 * hands entries to LoadOne in batches. An arrival caches the asset, raises the count and runs the
 * completion callback when the count meets the total. Walks and load callbacks hold a weak
 * reference to m_life, so Dispose stops them by dropping it.
 */
#include "presentation/resources/LoadPipelineMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/app/AppUtil.h"
#include "core/timer/RoutineMgr.h"
#include "engine/time/Wait.h"
#include "presentation/resources/AssetKind.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/ResMgr.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

// The floor of one also keeps WalkRoutine's remainder from dividing by zero.
void LoadPipelineMgr::Init() {
    // At least one start a frame, or a walk would never move.
    frameMaxLoadCount = std::max(1, AppUtil::GetPreMaxLoadCount());
}

void LoadPipelineMgr::Dispose() {
    BaseMgr<LoadPipelineMgr>::Dispose();
    m_life.reset();
    preLoaderDic.clear();
}

void LoadPipelineMgr::PreLoad(int32_t preLoadId, AssetLoader* loader, const AssetDict& assets,
                              VoidPreLoadDelegate onProgress, Action onComplete) {
    // A refused call drops both callbacks without running them, so the caller must not wait for a
    // completion.
    if (isPreLoading) {
        LogUtil::LogError("[LoadPipelineMgr]Error:PreLoading Now");
        return;
    }
    if (preLoaderDic.count(preLoadId) != 0) {
        LogUtil::LogError("[LoadPipelineMgr]Error:Repeat PreLoad " +
                          TextFormat::Of("{0}", preLoadId));
        return;
    }
    LogUtil::Log("[LoadPipelineMgr]PreLoad: " + TextFormat::Of("{0}", preLoadId));
    onPreLoadComplete = std::move(onComplete);
    // A null loader is treated like an empty list: completion runs at once, without a progress
    // report.
    if (assets.empty() || loader == nullptr) {
        Action complete = std::exchange(onPreLoadComplete, Action());
        if (complete) {
            complete();
        }
        return;
    }
    currPreLoadId = preLoadId;
    isPreLoading = true;
    totalPreLoadCount = static_cast<int32_t>(assets.size());
    onPreLoadCB = std::move(onProgress);
    preLoaderDic[preLoadId] = loader;
    StartRoutine(WalkRoutine(loader, assets, &LoadPipelineMgr::OnPreLoadArrived, m_life));
}

void LoadPipelineMgr::UnloadPreLoad(int32_t preLoadId) {
    auto found = preLoaderDic.find(preLoadId);
    if (found == preLoaderDic.end()) {
        return;
    }
    AssetLoader* loader = found->second;
    preLoaderDic.erase(found);
    loader->ClearCache();
    loader->Release();
}

void LoadPipelineMgr::LoadPermanentAssets(const AssetDict& assets, Action onComplete) {
    LogUtil::Log("[LoadPipelineMgr]LoadPermanentAssets");
    // Call this for one list at a time, because the callback, total and count are single fields
    // that a new call overwrites.
    onAllLoadPermanentComplete = std::move(onComplete);
    totalLoadPermanentCount = static_cast<int32_t>(assets.size());
    loadPermanentCompleteCount = 0;
    if (assets.empty()) {
        // Nothing will arrive, so the count could never reach the total.
        CompletePermanent();
        return;
    }
    // No loader: the walk takes the global loader at each start, as the resource manager may
    // have disposed it meanwhile.
    StartRoutine(WalkRoutine(nullptr, assets, &LoadPipelineMgr::OnPermanentArrived, m_life));
}

// At most frameMaxLoadCount starts a frame, the first batch one frame after the call.
Engine::Routine LoadPipelineMgr::WalkRoutine(AssetLoader* loader, AssetDict assets, Arrival arrived,
                                             std::weak_ptr<const void> life) {
    // The list is a by-value parameter, so the coroutine keeps its own copy while suspended. With
    // a limit of 5 and 12 entries, the wait in the loop comes at i = 0, 5 and 10, giving batches
    // of 5, 5 and 2.
    co_await Engine::Wait::EndOfFrame{};
    int32_t i = 0;
    for (const auto& [path, kind] : assets) {
        if (i++ % frameMaxLoadCount == 0) {
            co_await Engine::Wait::EndOfFrame{};
        }
        if (life.expired()) {
            co_return;
        }
        LoadOne(loader != nullptr ? *loader : ResMgr::Instance()->Loader(), path, kind, arrived,
                life);
    }
}

void LoadPipelineMgr::LoadOne(AssetLoader& loader, const std::string& path, UAssetType kind,
                              Arrival arrived, const std::weak_ptr<const void>& life) {
    if (!IsLoadableKind(kind)) {
        LogUtil::LogErrorFormat("[LoadPipelineMgr]Error:No Loader For {0} Of Kind {1}", path,
                                static_cast<int32_t>(kind));
        (this->*arrived)(path, AssetRef(), false);
        return;
    }
    loader.LoadTypeAsset(
        path, kind,
        [this, arrived, life, path](const AssetRef& asset) {
            if (!life.expired()) {
                (this->*arrived)(path, asset, true);
            }
        },
        false);
}

void LoadPipelineMgr::OnPreLoadArrived(const std::string& path, const AssetRef& asset, bool store) {
    if (store) {
        ResMgr::Instance()->AddCache(path, asset);
    }
    // Progress is reported before the completion test, so the last report of a 3-entry list is (3,
    // 3) and precedes onPreLoadComplete.
    ++preLoadCompleteCount;
    if (onPreLoadCB) {
        onPreLoadCB(preLoadCompleteCount, totalPreLoadCount);
    }
    if (preLoadCompleteCount != totalPreLoadCount) {
        return;
    }
    LogUtil::Log("[LoadPipelineMgr]AllPreLoadComplete: " + TextFormat::Of("{0}", currPreLoadId));
    // The state is reset and the callback moved out of its member before it runs, so the callback
    // may itself start another PreLoad under an unfiled id.
    isPreLoading = false;
    preLoadCompleteCount = 0;
    if (Action complete = std::exchange(onPreLoadComplete, Action())) {
        complete();
    }
}

void LoadPipelineMgr::OnPermanentArrived(const std::string& path, const AssetRef& asset,
                                         bool store) {
    if (store) {
        ResMgr::Instance()->AddCache(path, asset);
    }
    ++loadPermanentCompleteCount;
    if (loadPermanentCompleteCount == totalLoadPermanentCount) {
        CompletePermanent();
    }
}

void LoadPipelineMgr::CompletePermanent() {
    LogUtil::Log("[LoadPipelineMgr]AllLoadPermanentComplete");
    loadPermanentCompleteCount = 0;
    // The member is emptied before the call, so a callback that starts the next permanent list
    // does not lose that list's own callback.
    if (Action complete = std::exchange(onAllLoadPermanentComplete, Action())) {
        complete();
    }
}

void LoadPipelineMgr::StartRoutine(Engine::Routine routine) {
    if (RoutineMgr* routines = RoutineMgr::Instance()) {
        routines->StartRoutine(std::move(routine));
    }
}

}  // namespace QuorelCore
