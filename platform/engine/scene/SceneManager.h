#pragma once

#include <string>

namespace Engine {

// Scenes of the current Runtime. A scene is only a name here: loading one
// destroys the root objects not marked to survive scene loads.
class SceneManager {
  public:
    // "" with no Runtime or before the first scene.
    static std::string ActiveSceneName();
    // Inside a frame the load happens at the end of that frame (after the
    // deferred destroys); between frames at once.
    static void LoadScene(const std::string& name);
};

}  // namespace Engine
