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

// The play scene, logical scene 2: it would preload its (empty) list behind the loading screen
// and then show itself. It is registered and never entered at present. Main thread only.
class GameScene : public QuorelCore::BaseScene {
  public:
    using AssetDict = std::map<std::string, QuorelCore::UAssetType>;

    int32_t SceneIdx() const override { return 2; }
    int32_t PreLoadId() const override { return 2; }
    // The scene's loader, made on first use and shared until Dispose.
    QuorelCore::AssetLoader* GetLoader() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnSwitchSceneComplete(const QuorelCore::Payload& param) override;
    // Disposes and drops the loader.
    void Dispose() override;

    AssetDict preLoadAssetDict;

  private:
    void OnPreLoadCB(int32_t loadedCount, int32_t totalCount);
    void OnPreLoadComplete();
    void OnLoadingComplete(const QuorelCore::Payload& param);

    static inline std::unique_ptr<QuorelCore::AssetLoader> m_loader;
    // What OnEnter listens to; OnLeave and Dispose remove it.
    QuorelCore::ListenerSet m_listeners;
};

}  // namespace ProjectApp
