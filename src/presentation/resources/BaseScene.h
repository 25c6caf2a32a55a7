#pragma once

#include <cstdint>

#include "core/bus/Payload.h"

namespace QuorelCore {

class AssetLoader;

// A logical scene: a numbered phase of the application with its own asset loader, preload list
// and loading-screen handling. It is a plain object of the game, not an engine scene; the scene
// manager files it under its index and runs its hooks.
class BaseScene {
  public:
    BaseScene() = default;
    BaseScene(const BaseScene&) = delete;
    BaseScene& operator=(const BaseScene&) = delete;
    virtual ~BaseScene() = default;

    // The index the scene manager files the scene under.
    virtual int32_t SceneIdx() const = 0;
    // The key of the scene's preload in the load pipeline.
    virtual int32_t PreLoadId() const = 0;
    virtual AssetLoader* GetLoader() = 0;
    // The scene became current, after the loading screen was asked for.
    virtual void OnEnter() = 0;
    // Another scene is becoming current, before that scene's OnEnter.
    virtual void OnLeave() = 0;
    // The entry or switch has finished its timed steps.
    virtual void OnSwitchSceneComplete(const Payload& param) = 0;
    // The scene manager is disposed at quit.
    virtual void Dispose() = 0;

    // Asks for the loading screen, then OnEnter.
    void Enter();
    void Leave() { OnLeave(); }
    // Announces the scene (AppMsg::Scene_Switch with its index), then OnSwitchSceneComplete.
    void SwitchSceneComplete(const Payload& param);
    // The loading screen goes, at once or 0.5 s later.
    static void HideLoadingUI(bool isDelay);
};

}  // namespace QuorelCore
