#pragma once

#include <cstdint>
#include <memory>

#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/BaseScene.h"

namespace ProjectApp {

// The play scene, logical scene 2. It is filed with the scene manager and never entered at
// present; its hooks come with the in-level screens.
class GameScene : public QuorelCore::BaseScene {
  public:
    int32_t SceneIdx() const override { return 2; }
    int32_t PreLoadId() const override { return 2; }
    // The scene's loader, made on first use and shared until Dispose.
    QuorelCore::AssetLoader* GetLoader() override;
    void OnEnter() override {}
    void OnLeave() override {}
    void OnSwitchSceneComplete(const QuorelCore::Payload& /*param*/) override {}
    // Disposes and drops the loader.
    void Dispose() override;

  private:
    static inline std::unique_ptr<QuorelCore::AssetLoader> Loader;
};

}  // namespace ProjectApp
