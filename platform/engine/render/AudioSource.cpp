/*
 * Simulates playback by counting samples over time, with no sound output. Play, PlayDelayed and
 * PlayOneShot set up state that Update moves on by unscaled time, unless this source or the
 * listener is paused. The main clip has a position, a delay and a fractional carry, while
 * one-shots only count down their remaining seconds. Both follow the clamped pitch, but the delay
 * does not.
 */
#include "engine/render/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/render/AudioListener.h"
#include "engine/scene/TemplateFields.h"
#include "engine/storage/Resources.h"
#include "engine/time/Time.h"

namespace Engine {

void AudioSource::Play() {
    // Resuming applies even if only one-shots were held; the main clip is then not started.
    if (paused_ && (playing_ || !oneShots_.empty())) {
        paused_ = false;
        return;
    }
    paused_ = false;
    delay_ = 0;
    timeSamples = 0;
    sampleCarry_ = 0;
    // Remembered so that Update can tell when the clip has been swapped.
    started_ = clip.get();
    playing_ = clip != nullptr && clip->samples > 0;
}

void AudioSource::PlayDelayed(float delay) {
    Play();
    if (playing_) {
        // Set after Play, which clears any delay when it starts afresh.
        delay_ = std::max(delay, 0.0f);
    }
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (oneShot != nullptr && oneShot->samples > 0) {
        oneShots_.push_back({oneShot, oneShot->Length(), volumeScale});
    }
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    delay_ = 0;
    timeSamples = 0;
    sampleCarry_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // An idle source never becomes paused, so a later Play starts the clip rather than resuming
    // nothing.
    paused_ = playing_ || !oneShots_.empty();
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return (playing_ || !oneShots_.empty()) && !paused_;
}

float AudioSource::Time() const {
    return clip != nullptr && clip->frequency > 0
               ? static_cast<float>(timeSamples) / static_cast<float>(clip->frequency)
               : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (clip != nullptr) {
        // Half a second at 44100 Hz seeks to sample 22050. A seek to the very end is allowed; the
        // next advance then finishes the clip or wraps it.
        timeSamples = static_cast<int>(std::clamp(std::floor(seconds * clip->frequency), 0.0f,
                                                  static_cast<float>(clip->samples)));
        sampleCarry_ = 0;
    }
}

float AudioSource::Speed() const {
    // A negative pitch counts as 0, which holds the position rather than playing backwards.
    return std::clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip != nullptr) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    // Past this check, a playing source has the same non-null clip it started with, which Advance
    // relies on when it reads the clip.
    if (playing_ && clip.get() != started_) {
        // A clip swapped under a playing source ends what was playing.
        playing_ = false;
        timeSamples = 0;
    }
    if (!paused_ && !AudioListener::Paused()) {
        Advance(Engine::Time::UnscaledDeltaTime());
    }
}

void AudioSource::Advance(float seconds) {
    const float played = seconds * Speed();
    std::erase_if(oneShots_, [played](OneShot& shot) {
        shot.remaining -= played;
        return shot.remaining <= 0;
    });
    if (!playing_) {
        return;
    }
    float left = seconds;
    // Only the part of the frame after the delay moves the clip: a delay of 0.25 in a 0.5 second
    // step leaves 0.25 to play.
    if (delay_ > 0) {
        const float waited = std::min(delay_, left);
        delay_ -= waited;
        left -= waited;
    }
    // The carry stops fractions of a sample from being lost each frame: at 44100 Hz, steps of
    // 0.125 seconds are 5512.5 samples, so they advance 5512 and then 5513.
    const double advance = static_cast<double>(left) * Speed() * clip->frequency + sampleCarry_;
    const double whole = std::floor(advance);
    sampleCarry_ = advance - whole;
    // timeSamples is public, so a negative value set from outside is taken as 0.
    const double position = std::max(0.0, static_cast<double>(timeSamples)) + whole;
    if (position < clip->samples) {
        timeSamples = static_cast<int>(position);
    } else if (loop) {
        // A long step may pass the end several times: position 2500 in a clip of 1000 samples
        // becomes 500.
        timeSamples = static_cast<int>(std::fmod(position, static_cast<double>(clip->samples)));
    } else {
        playing_ = false;
        timeSamples = 0;
        sampleCarry_ = 0;
    }
}

void AudioSource::ApplyTemplateFields(const TemplateFields& fields) {
    // An absent field keeps the present clip, while an empty path clears it. The other settings
    // fall back to their current values.
    if (fields.Has("clip")) {
        const std::string path = fields.GetString("clip", "");
        clip = path.empty() ? nullptr : Resources::LoadAudioClip(path);
    }
    volume = fields.GetFloat("volume", volume);
    pitch = fields.GetFloat("pitch", pitch);
    loop = fields.GetBool("loop", loop);
    mute = fields.GetBool("mute", mute);
    playOnAwake = fields.GetBool("playOnAwake", playOnAwake);
}

}  // namespace Engine
