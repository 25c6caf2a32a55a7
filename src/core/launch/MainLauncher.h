#pragma once

namespace ProjectApp::Main {

// The entry the engine calls before it loads the first scene.
class MainLauncher {
  public:
    static inline bool IsAutoLauncher = true;
    static constexpr const char* MainScene = "0_Main";
    static inline bool IsInMain = false;

    static constexpr const char* AppMainTypeName = "ProjectApp.Main.AppMain";
    static constexpr const char* AppMainMethodName = "Main";
    // Set when no main function was registered under the two names: the
    // launch cannot go on.
    static inline bool IsAppMainMissing = false;

    static void SceneMain();
    static void SceneLoadAfter();
    static void Main();
    static void AppLauncher();
    static void AppMain();
    static void ScreenOrientationSetting() {}
};

}  // namespace ProjectApp::Main
