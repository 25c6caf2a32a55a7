#pragma once

#include "core/app/QCApplication.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace ProjectApp {

// The game's application object: it fills in the start-up order, from the native bridge through
// the registration tables and the managers' start to the entry of the start-up scene, and applies
// the engine settings and display modes. Main thread only.
class ProjectApplication : public QuorelCore::QCApplication {
  public:
    // The application object on "[Application]" under "[QuorelFrame]", made on first use; null
    // from the quit notification on.
    static ProjectApplication* Instance();
    // The application object if one exists; never makes one.
    static ProjectApplication* Current() { return m_instance.Get(); }

    // The first run after installation.
    bool IsNewInstall = false;

    // The base Init, then the first-run check.
    void Init() override;
    // The start-up sequence.
    void Enable() override;

    void InitDefine();
    void AfterInitDefine();
    // The engine settings: physics, log console, background, sleep, sync, quality, frame rate 45.
    void InitAppSetting();
    // The display modes from the preferences.
    void InitSettingMode();
    void InitHDMode();
    void InitHFRMode();
    // The raw resolution, or 0.9 of it, through the resolution routine.
    void SetHighDefinitionMode(bool isOn);
    // 60 or 45 frames per second.
    void SetHighFrameRateMode(bool isOn);
    void SetScreenResolution(float width, float height, bool isFullScreen);
    void StartUpGameMain();
    void InitPlugin();
    void InitPreSetting() {}
    void InitProfilerSetting() {}

    bool IsHDMode() const { return isHDMode; }
    void SetIsHDMode(bool isOn);
    bool IsHFRMode() const { return isHFRMode; }
    void SetIsHFRMode(bool isOn);

  private:
    Engine::Routine ResolutionRoutine(float width, float height, bool isFullScreen);

    bool isHDMode = true;
    bool isHFRMode = true;

    static inline Engine::Ref<ProjectApplication> m_instance;
};

}  // namespace ProjectApp
