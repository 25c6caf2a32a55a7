/*
 * Runs the lobby's loading sequence. Entering subscribes to the bar's completion message and
 * raises the loading screen; the finished scene switch starts the preload, whose counts drive the
 * bar. The end of the preload asks the bar to complete, and the completion message then shows the
 * scene and hides the loading screen.
 */
#include "core/startup/LobbyScene.h"

#include "core/app/App.h"
#include "core/app/AppConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/timer/Action.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/LoadPipelineMgr.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::App;
using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;
using QuorelCore::Payload;

// The loader is static, so all instances share it. It is made on first use, and again if asked for
// after Dispose.
QuorelCore::AssetLoader* LobbyScene::GetLoader() {
    if (Loader == nullptr) {
        Loader = std::make_unique<QuorelCore::AssetLoader>();
    }
    return Loader.get();
}

void LobbyScene::OnEnter() {
    m_listeners.Add<&LobbyScene::OnLoadingComplete>(AppDispatcher::Instance(),
                                                    AppMsg::UI_LoadingUIProgressComplete, this);
    App::SetLoadingUI("加载大厅", 0, QuorelCore::AppConst::IsLoadingDelay);
}

void LobbyScene::OnSwitchSceneComplete(const Payload& /*param*/) {
    QuorelCore::LoadPipelineMgr::Instance()->PreLoad(
        PreLoadId(), GetLoader(), preLoadAssetDict,
        [this](int32_t loaded, int32_t total) { OnPreLoadCB(loaded, total); },
        QuorelCore::Action::Of<&LobbyScene::OnPreLoadComplete>(this));
}

void LobbyScene::OnPreLoadCB(int32_t loadedCount, int32_t totalCount) {
    if (totalCount <= 0) {
        return;
    }
    // Divided as doubles, since whole-number division would stay at 0 until the last asset: 2 of 3
    // gives 66.67, sent as 66.
    const double percent = static_cast<double>(loadedCount) / totalCount * 100.0;
    App::SetLoadingUIProgress(static_cast<int32_t>(percent), QuorelCore::AppConst::IsLoadingDelay);
}

void LobbyScene::OnPreLoadComplete() {
    App::SetLoadingUIProgressComplete(QuorelCore::AppConst::IsLoadingDelay);
}

void LobbyScene::OnLoadingComplete(const Payload& /*param*/) {
    ShowScene();
    HideLoadingUI(false);
}

void LobbyScene::ShowScene() {
    LogUtil::Log("[LobbyScene]ShowScene");
}

void LobbyScene::OnLeave() {
    m_listeners.RemoveAll();
    // Uses the same id as the PreLoad call, so it names that list.
    QuorelCore::LoadPipelineMgr::Instance()->UnloadPreLoad(PreLoadId());
}

void LobbyScene::Dispose() {
    if (Loader != nullptr) {
        Loader->Dispose();
        Loader.reset();
    }
    m_listeners.RemoveAll();
}

}  // namespace ProjectApp
