/*
 * Drives one video from set-up to the destruction of its object. Init must come first, since it
 * creates the player that Play and the routine use. Play then starts a routine that waits for
 * preparation, starts playback and polls until it stops. The normal end, an error and a refused
 * start all meet in EndEvent, where the ended_ flag lets only the first through.
 */
#include "presentation/media/VideoPlayerComponent.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/resources/PathUtil.h"
#include "util/log/LogUtil.h"
#include "util/scene/PlatformUtil.h"

namespace QuorelCore {
namespace {

using ErrorHandler = Engine::VideoPlayer::ErrorEvent;

}  // namespace

void VideoPlayerComponent::Init(Engine::Camera* camera, std::function<void()> onEnd) {
    videoPlayer = AddComponent<Engine::VideoPlayer>();
    videoPlayer->source = Engine::VideoSource::Url;
    videoPlayer->playOnAwake = false;
    videoPlayer->waitForFirstFrame = false;
    videoPlayer->isLooping = false;
    // At 1.6 times normal speed, a 16-second video is over in 10 seconds.
    videoPlayer->playbackSpeed = PlaybackSpeed;
    videoPlayer->renderMode = Engine::VideoRenderMode::CameraFarPlane;
    videoPlayer->targetCamera = camera;
    videoPlayer->aspectRatio = Engine::VideoAspectRatio::FitInside;
    videoPlayer->audioOutputMode = Engine::VideoAudioOutputMode::None;
    videoPlayer->targetCameraAlpha = 1;
    // Adding it on an active object started the default play-on-awake: undo it.
    videoPlayer->Stop();
    onEndFunc = std::move(onEnd);
}

void VideoPlayerComponent::Play(std::string_view videoName) {
    // In the editor, or without a player, nothing is shown, but the end callback still runs so
    // that the caller's flow goes on.
    if (PlatformUtil::IsEditor || videoPlayer == nullptr) {
        EndEvent();
        return;
    }
    videoPlayer->url = PathUtil::StreamingAssetsPath() + "video/" + std::string(videoName);
    StartRoutine(PlayRoutine());
}

Engine::Routine VideoPlayerComponent::PlayRoutine() {
    // Registered before Prepare, so that an error during preparation is reported too.
    videoPlayer->AddErrorReceived(ErrorHandler::Of<&VideoPlayerComponent::OnError>(this));
    videoPlayer->Prepare();
    // The flag is tested as well, because a video that failed may never become prepared.
    while (!ended_ && !videoPlayer->IsPrepared()) {
        co_await Engine::Wait::NextFrame{};
    }
    if (ended_) {
        co_return;
    }
    videoPlayer->Play();
    // An error during playback stops the player through EndEvent, which also ends this loop; the
    // EndEvent call below then returns at once.
    while (videoPlayer->IsPlaying()) {
        co_await Engine::Wait::NextFrame{};
    }
    co_await Engine::Wait::NextFrame{};
    EndEvent();
}

void VideoPlayerComponent::OnError(Engine::VideoPlayer& /*player*/, const std::string& message) {
    LogUtil::LogError("[VideoPlayerComponent]Error:" + message);
    EndEvent();
}

void VideoPlayerComponent::EndEvent() {
    // An error after the end, or the end after an error, must not call back twice.
    if (ended_) {
        return;
    }
    // Set before the callback, so that a callback that calls EndEvent again returns at the check
    // above.
    ended_ = true;
    // The playing routine may be the caller: it is left to end with the object.
    if (videoPlayer != nullptr) {
        videoPlayer->RemoveErrorReceived(ErrorHandler::Of<&VideoPlayerComponent::OnError>(this));
        videoPlayer->Stop();
    }
    if (onEndFunc) {
        onEndFunc();
    }
    Engine::Object::Destroy(GetSceneObject());
}

}  // namespace QuorelCore
