/*
 * Leads the scene from the loading screen to play in steps driven by callbacks: OnEnter shows the
 * loading screen, OnSwitchSceneComplete starts the preload, its end completes the progress, and
 * the message UI_LoadingUIProgressComplete then hides the loading screen. The loader is static, so
 * all instances share it; it outlives OnLeave and goes in Dispose.
 */
#include "puzzle/screens/GameScene.h"

#include "core/app/App.h"
#include "core/app/AppConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/timer/Action.h"
#include "presentation/resources/LoadPipelineMgr.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::App;

QuorelCore::AssetLoader* GameScene::GetLoader() {
    if (m_loader == nullptr) {
        m_loader = std::make_unique<QuorelCore::AssetLoader>();
    }
    return m_loader.get();
}

void GameScene::OnEnter() {
    // Subscribed before the loading screen is shown, so its completion message cannot be missed.
    m_listeners.Add<&GameScene::OnLoadingComplete>(QuorelCore::AppDispatcher::Instance(),
                                                   QuorelCore::AppMsg::UI_LoadingUIProgressComplete,
                                                   this);
    App::SetLoadingUI("加载玩法", 0, QuorelCore::AppConst::IsLoadingDelay);
}

void GameScene::OnSwitchSceneComplete(const QuorelCore::Payload& /*param*/) {
    QuorelCore::LoadPipelineMgr::Instance()->PreLoad(
        PreLoadId(), GetLoader(), preLoadAssetDict,
        [this](int32_t loaded, int32_t total) { OnPreLoadCB(loaded, total); },
        QuorelCore::Action::Of<&GameScene::OnPreLoadComplete>(this));
}

void GameScene::OnPreLoadCB(int32_t loadedCount, int32_t totalCount) {
    // An empty list has a total of 0 and would divide by zero; the progress is then finished by
    // OnPreLoadComplete alone.
    if (totalCount <= 0) {
        return;
    }
    // The cast keeps the fraction: 1 of 3 gives 33, where integer division would give 0.
    const double percent = static_cast<double>(loadedCount) / totalCount * 100.0;
    App::SetLoadingUIProgress(static_cast<int32_t>(percent), QuorelCore::AppConst::IsLoadingDelay);
}

void GameScene::OnPreLoadComplete() {
    App::SetLoadingUIProgressComplete(QuorelCore::AppConst::IsLoadingDelay);
}

void GameScene::OnLoadingComplete(const QuorelCore::Payload& /*param*/) {
    LogUtil::Log("[GameScene]ShowScene");
    HideLoadingUI(false);
}

void GameScene::OnLeave() {
    m_listeners.RemoveAll();
    QuorelCore::LoadPipelineMgr::Instance()->UnloadPreLoad(PreLoadId());
    preLoadAssetDict.clear();
}

void GameScene::Dispose() {
    // Null if nothing asked for the loader; after the reset, GetLoader makes a new one.
    if (m_loader != nullptr) {
        m_loader->Dispose();
        m_loader.reset();
    }
    m_listeners.RemoveAll();
}

}  // namespace ProjectApp
