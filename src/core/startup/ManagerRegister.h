#pragma once

namespace ProjectApp {

// The game's registration table of its own presentation managers and of the data they start
// with. The application runs each function once per start.
class ManagerRegister {
  public:
    // CameraMgr, AudioMgr and UIMgr, after the framework's managers; UIMgr is the last manager.
    static void Register();
    // The permanent assets, the static asset bundles, the fonts, the custom common packages and
    // the quiet server messages.
    static void RegisterData();
    // Runs after GlobalMgr.StartUp; the game has nothing to do there.
    static void StartUpAfterRegister() {}

    // The six shaders loaded once at start-up and kept for the whole run.
    static void RegisterPermanentAssets();
    // Bundles kept loaded, should resources ever come from asset bundles.
    static void RegisterStaticAssetBundle();
    // "ARIALBD" as the default font, then "framd" and "Impact".
    static void RegisterFont();
    // The game has no packages of its own to share; this only makes sure UIMgr exists.
    static void RegisterCustomCommonPackage();
    // Received heartbeats are not logged.
    static void RegisterProtoLogIgnore();
};

}  // namespace ProjectApp
