#pragma once

namespace ProjectApp::Main {

// The game's main function, found by the launcher through its names.
class AppMain {
  public:
    static void Main();
    // Files Main under "ProjectApp.Main.AppMain" and "Main".
    static void Register();
};

}  // namespace ProjectApp::Main
