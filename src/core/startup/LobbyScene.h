#pragma once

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

// The lobby scene, logical scene 1: it preloads its list behind the loading screen, then shows
// itself. It is registered but never entered at present. Main thread only.
class LobbyScene : public QuorelCore::BaseScene {
  public:
    using AssetDict = std::map<std::string, QuorelCore::UAssetType>;

    int32_t SceneIdx() const override { return 1; }
    int32_t PreLoadId() const override { return 1; }
    QuorelCore::AssetLoader* GetLoader() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnSwitchSceneComplete(const QuorelCore::Payload& param) override;
    void Dispose() override;

    AssetDict preLoadAssetDict;

    // The loading bar at loaded / total percent, cut toward zero.
    void OnPreLoadCB(int32_t loadedCount, int32_t totalCount);
    void OnPreLoadComplete();
    void OnLoadingComplete(const QuorelCore::Payload& param);
    void ShowScene();

  private:
    static inline std::unique_ptr<QuorelCore::AssetLoader> Loader;
    // What OnEnter listens to; OnLeave and Dispose remove it.
    QuorelCore::ListenerSet m_listeners;
};

}  // namespace ProjectApp
