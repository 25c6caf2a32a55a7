#pragma once

#include <vector>

#include "engine/render/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays a clip from its object. The stand-in makes no sound: it keeps the
// clip, the settings and the playback position, which follows the engine's
// unscaled clock frame by frame (headless too), `pitch` times as fast. So
// IsPlaying turns false when a clip that does not loop has played to its end,
// and a looping one wraps round; while AudioListener is paused every source
// holds. Disabling the component stops it; enabling
// it plays the clip when `playOnAwake` is set.
class AudioSource : public Component {
  public:
    AudioClipPtr clip;
    // The playback position in samples of the clip; setting it seeks. Kept
    // within the clip.
    int timeSamples = 0;
    // Nominally 0 to 1; only stored.
    float volume = 1;
    // Playback speed: 1 is normal; taken within 0 to 3.
    float pitch = 1;
    bool loop = false;
    // Only stored: a muted source plays on in silence.
    bool mute = false;
    bool playOnAwake = true;

    // Plays the clip from its start; a paused source resumes instead. A clip
    // of length 0 (or none) plays nothing.
    void Play();
    // The same once `delay` seconds have passed; the source counts as playing
    // meanwhile.
    void PlayDelayed(float delay);
    // Plays a clip once alongside whatever plays, without changing the clip
    // or the position; Stop and Pause apply to it too.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    void Stop();
    // Holds the position (and any one-shots) until UnPause or Play.
    void Pause();
    void UnPause();

    // Playing (or waiting for a delayed start, or a one-shot playing) and not paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // The position in seconds.
    float Time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Settings: "clip" (a resource path, loaded by Resources::LoadAudioClip),
    // "volume", "pitch", "loop", "mute", "playOnAwake".
    void ApplyTemplateFields(const TemplateFields& fields) override;

  private:
    struct OneShot {
        AudioClipPtr clip;
        float remaining;
        float volume;
    };
    float Speed() const;
    void Advance(float seconds);

    const AudioClip* started_ = nullptr;
    std::vector<OneShot> oneShots_;
    double sampleCarry_ = 0;
    float delay_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace Engine
