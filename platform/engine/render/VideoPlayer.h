#pragma once

#include <string>
#include <vector>

#include "engine/input/EventAction.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Camera;

enum class VideoSource { VideoClip, Url };
enum class VideoRenderMode {
    CameraFarPlane,
    CameraNearPlane,
    RenderTexture,
    MaterialOverride,
    APIOnly
};
enum class VideoAspectRatio {
    NoScaling,
    FitVertically,
    FitHorizontally,
    FitInside,
    FitOutside,
    Stretch
};
enum class VideoAudioOutputMode { None, AudioSource, Direct, APIOnly };

// Plays a video from a file (`url`) or a resource (`clip`, "Video/intro").
// The stand-in decodes nothing: a video is its length, read from a small
// description {"length": 4.5} (the file itself when it is one, else the
// file's path + ".json"), or kDefaultLength. Preparing takes one frame;
// playback follows the unscaled clock, `playbackSpeed` times as fast. At the
// end the loop-point event fires; a looping player goes round, another one
// stops. A source that cannot be found fires the error event instead of
// becoming prepared. Events are delivered in the player's Update.
class VideoPlayer : public Component {
  public:
    using Event = EventAction<VideoPlayer&>;
    using ErrorEvent = EventAction<VideoPlayer&, const std::string&>;

    static constexpr double kDefaultLength = 3.0;

    VideoSource source = VideoSource::VideoClip;
    std::string url;
    std::string clip;
    bool playOnAwake = true;
    bool waitForFirstFrame = true;
    bool isLooping = false;
    float playbackSpeed = 1;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    Ref<Camera> targetCamera;
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitVertically;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;
    float targetCameraAlpha = 1;

    void AddPrepareCompleted(Event handler) { prepareCompleted_.push_back(handler); }
    void RemovePrepareCompleted(Event handler) { std::erase(prepareCompleted_, handler); }
    void AddLoopPointReached(Event handler) { loopPointReached_.push_back(handler); }
    void RemoveLoopPointReached(Event handler) { std::erase(loopPointReached_, handler); }
    void AddErrorReceived(ErrorEvent handler) { errorReceived_.push_back(handler); }
    void RemoveErrorReceived(ErrorEvent handler) { std::erase(errorReceived_, handler); }

    // Starts preparing the current source (again, when it changed).
    void Prepare();
    // Prepares first when needed, then plays; a paused player resumes.
    void Play();
    void Pause();
    // Back to the start, unprepared.
    void Stop();

    bool IsPrepared() const { return prepared_; }
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    // Seconds into the video; its length once prepared (0 before).
    double Time() const { return time_; }
    double Length() const { return length_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Settings: "url", "clip", "source" ("VideoClip"/"Url"), "playOnAwake",
    // "isLooping", "playbackSpeed".
    void ApplyTemplateFields(const TemplateFields& fields) override;

  private:
    void FinishPreparing();
    void Advance(double seconds);
    // The media named by the current source; the error text when missing.
    bool ResolveLength(double& length, std::string& error) const;

    std::vector<Event> prepareCompleted_;
    std::vector<Event> loopPointReached_;
    std::vector<ErrorEvent> errorReceived_;
    double time_ = 0;
    double length_ = 0;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playRequested_ = false;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace Engine
