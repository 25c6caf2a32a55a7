#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/BaseScene.h"
#include "presentation/resources/UAssetType.h"

namespace ProjectApp {

// The start-up scene, logical scene 0 and the only scene the game enters. Behind the loading
// screen it walks the start-up chain: each step starts one job, waits for that job's one message
// and moves the loading bar to the step's percentage; the chain ends with the game-start messages
// that open the lobby. A step that never hears its message leaves the chain waiting there, with
// the loading bar where it was. Main thread only.
class MainScene : public QuorelCore::BaseScene {
  public:
    using AssetDict = std::map<std::string, QuorelCore::UAssetType>;

    int32_t SceneIdx() const override { return 0; }
    int32_t PreLoadId() const override { return 0; }
    // The shared loader, made on first use.
    QuorelCore::AssetLoader* GetLoader() override;
    // The scene's loader once the scene has made it; null before.
    static QuorelCore::AssetLoader* CurrentLoader() { return Loader.get(); }
    void OnEnter() override;
    void OnLeave() override;
    void OnSwitchSceneComplete(const QuorelCore::Payload& param) override;
    // Lets go of the shared loader and of whatever step the chain was waiting in.
    void Dispose() override;

    // The start-up scene preloads nothing.
    AssetDict preLoadAssetDict;

    // The steps of the chain, in order.
    void StartUpAppProcess();
    void InitAssets();
    void OnAssetsInitComplete(const QuorelCore::Payload& param);
    void OnPermanentAssetsInitComplete(const QuorelCore::Payload& param);
    void OnLoginSucceed(const QuorelCore::Payload& param);
    void OnPreferencesInitComplete(const QuorelCore::Payload& param);
    void OnConfigInitComplete(const QuorelCore::Payload& param);
    void OnPreLoadComplete();
    void OnLoadingComplete(const QuorelCore::Payload& param);
    void GameStart();
    void ShowScene();
    // Weak-network builds only: the offline login, or the reconnect screen, when the login has
    // not succeeded 6 s after it started.
    void AttemptWeakNetworkMode();

  private:
    static constexpr float WeakNetworkWaitSeconds = 6.0f;
    static constexpr double LoadingTimeMaxMillSecond = 120000;

    void OperationStatistic();
    void HideSplashPage();
    void CheckWeakNetworkLogin();
    // Leaves the step waiting now, then waits at row `step` of the chain table: listens to its
    // messages with its handler and moves the loading bar to its value.
    void WaitFor(std::size_t step);
    // Leaves the step waiting now, if any.
    void StopWaiting();
    // Runs `Method` on this scene after `seconds` of game time, unless the scene is gone by then.
    template <void (MainScene::*Method)()>
    void After(float seconds);

    static inline std::unique_ptr<QuorelCore::AssetLoader> Loader;
    // Expires with the scene: what it scheduled on the timers then does nothing.
    std::shared_ptr<const bool> m_life = std::make_shared<const bool>(true);
    // The listeners of the step waiting now.
    QuorelCore::ListenerSet m_waiting;
};

}  // namespace ProjectApp
