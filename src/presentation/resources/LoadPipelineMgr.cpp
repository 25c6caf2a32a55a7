#include "presentation/resources/LoadPipelineMgr.h"

#include <functional>
#include <string>
#include <utility>

#include "core/app/AppUtil.h"
#include "core/timer/RoutineMgr.h"
#include "engine/time/Wait.h"
#include "presentation/AssetLoader.h"
#include "presentation/ResMgr.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

namespace {

// Every resource of the stand-in engine is read as its text asset: a shader, for one, is its
// source text. A missing asset is logged by the loader and still arrives, as nothing.
void LoadOne(AssetLoader& loader, const std::string& path, const std::function<void()>& arrived) {
    loader.LoadTextAsset(
        path, [&arrived](const Engine::TextAsset*) { arrived(); }, false);
}

}  // namespace

void LoadPipelineMgr::Init() {
    frameMaxLoadCount = AppUtil::GetPreMaxLoadCount();
}

void LoadPipelineMgr::Dispose() {
    BaseMgr<LoadPipelineMgr>::Dispose();
    m_life.reset();
    preLoaderDic.clear();
}

void LoadPipelineMgr::PreLoad(int32_t preLoadId, AssetLoader* loader, const AssetDict& assets,
                              VoidPreLoadDelegate onProgress, Action onComplete) {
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
    found->second->Dispose();
    preLoaderDic.erase(found);
}

void LoadPipelineMgr::LoadPermanentAssets(const AssetDict& assets, Action onComplete) {
    LogUtil::Log("[LoadPipelineMgr]LoadPermanentAssets");
    onAllLoadPermanentComplete = std::move(onComplete);
    totalLoadPermanentCount = static_cast<int32_t>(assets.size());
    loadPermanentCompleteCount = 0;
    if (assets.empty()) {
        // Nothing will arrive, so the count could never reach the total.
        CompletePermanent();
        return;
    }
    // The shared loader lives as long as the resource manager, which is kept past its disposal.
    StartRoutine(WalkRoutine(&ResMgr::Instance()->Loader(), assets,
                             &LoadPipelineMgr::OnPermanentArrived, m_life));
}

// At most frameMaxLoadCount starts a frame, the first batch one frame after the call.
Engine::Routine LoadPipelineMgr::WalkRoutine(AssetLoader* loader, AssetDict assets,
                                             void (LoadPipelineMgr::*arrived)(),
                                             std::weak_ptr<const void> life) {
    co_await Engine::Wait::EndOfFrame{};
    int32_t i = 0;
    for (const auto& [path, kind] : assets) {
        if (i++ % frameMaxLoadCount == 0) {
            co_await Engine::Wait::EndOfFrame{};
        }
        if (life.expired()) {
            co_return;
        }
        LoadOne(*loader, path, [this, arrived] { (this->*arrived)(); });
    }
}

void LoadPipelineMgr::OnPreLoadArrived() {
    ++preLoadCompleteCount;
    if (onPreLoadCB) {
        onPreLoadCB(preLoadCompleteCount, totalPreLoadCount);
    }
    if (preLoadCompleteCount != totalPreLoadCount) {
        return;
    }
    LogUtil::Log("[LoadPipelineMgr]AllPreLoadComplete: " + TextFormat::Of("{0}", currPreLoadId));
    isPreLoading = false;
    preLoadCompleteCount = 0;
    if (Action complete = std::exchange(onPreLoadComplete, Action())) {
        complete();
    }
}

void LoadPipelineMgr::OnPermanentArrived() {
    ++loadPermanentCompleteCount;
    if (loadPermanentCompleteCount == totalLoadPermanentCount) {
        CompletePermanent();
    }
}

void LoadPipelineMgr::CompletePermanent() {
    LogUtil::Log("[LoadPipelineMgr]AllLoadPermanentComplete");
    loadPermanentCompleteCount = 0;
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
