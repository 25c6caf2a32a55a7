#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace Engine {
class Camera;
class VideoPlayer;
}  // namespace Engine

namespace QuorelCore {

// Plays a full-screen video from the shipped raw files behind a camera, then runs the end
// callback and destroys its object. The callback runs once, also when the video fails.
class VideoPlayerComponent : public Engine::Component {
  public:
    static constexpr float PlaybackSpeed = 1.6f;

    Engine::VideoPlayer* videoPlayer = nullptr;
    std::function<void()> onEndFunc;

    // Adds and configures the player on this object, drawn on the camera's far plane.
    void Init(Engine::Camera* camera, std::function<void()> onEnd);
    // Plays "video/" + name from the shipped raw files.
    void Play(std::string_view videoName);
    // Stops the player, runs the end callback and destroys this object.
    void EndEvent();

  private:
    Engine::Routine PlayRoutine();
    void OnError(Engine::VideoPlayer& player, const std::string& message);

    bool ended_ = false;
};

}  // namespace QuorelCore
