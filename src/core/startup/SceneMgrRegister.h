#pragma once

namespace ProjectApp {

// The game's registration table of its logical scenes.
class SceneMgrRegister {
  public:
    // The play scene (2), the lobby scene (1) and the start-up scene (0), each filed with
    // SceneMgr under its index.
    static void AutoRegisterScene();
};

}  // namespace ProjectApp
