#pragma once

#include <cstdint>

#include "core/MainLoopOrder.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace QuorelCore {

// The framework's application object: the one component the engine's life-cycle notifications
// reach. It watches the Home and back keys each frame, turns focus, pause and quit into messages,
// and at quit disposes every module, then every manager. The game's subclass fills in the
// start-up. Main thread only.
class QCApplication : public Engine::Component {
  public:
    // Set when the quit notification arrives; singletons created on demand refuse to come back
    // afterwards.
    static inline bool IsAppQuit = false;

    bool IsRestart = false;
    int32_t RestartCount = 0;
    bool IsAppFocus = false;
    bool IsAppPause = false;
    // Server time (seconds) at which the application last lost focus.
    int64_t LastFocusFlaseTime = 0;

    int ExecutionOrder() const override { return MainLoopOrder::Application; }

    // What the application object asks of the layers above the framework, filled by the
    // composition root at start-up: set up the native platform layer, stop every running tween.
    // Unset, there is no such layer and nothing to do.
    static inline void (*InitNativePlatform)() = nullptr;
    static inline void (*KillAllTweens)(bool complete) = nullptr;

    // Logs and marks the application focused.
    virtual void Init();
    // Logs, makes "[EngineSingleton]" and sets up the default platform layer.
    virtual void Enable();
    // Tears the game down over two frames, frees what the old run retired and runs Enable again.
    virtual void Restart();
    // Asks the platform to end the application; the quit notification follows.
    virtual void Quit();
    virtual void OnClickKeyCodeHome();
    virtual void OnClickKeyCodeEscape();

    // Records this object and makes "[EngineSingleton]" under "[QuorelFrame]".
    void CreateEnvironment();
    // Every module's Dispose, then every manager's DisposeBefore and Dispose, then the manager
    // registry goes.
    void CloseApp();
    // Destroys every active scene object that IsCanDestroyObj allows.
    void ClearAllObjects();
    // False for anything under the framework's roots, which a restart must keep.
    static bool IsCanDestroyObj(const Engine::SceneObject* go);

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    Engine::Routine RestartRoutine();
};

}  // namespace QuorelCore
