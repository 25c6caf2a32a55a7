/*
 * Tracks, for each layer, which state was asked for and how far through its clip it is, without
 * checking that the state exists. Play writes a layer's record, and Step moves all records on,
 * called by Update each frame or by Advance on demand. Clip lengths are looked up in the
 * controller at every step, so a swapped controller takes effect at once. A directly played clip
 * has a separate clock.
 */
#include "engine/render/Animator.h"

#include <utility>

#include "engine/time/Time.h"

namespace Engine {

int32_t Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a over the UTF-8 bytes.
    uint32_t hash = 2166136261u;
    for (const char ch : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        hash ^= static_cast<unsigned char>(ch);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

void Animator::Play(int32_t stateNameHash) {
    Play(stateNameHash, 0, 0);
}

void Animator::Play(int32_t stateNameHash, int layer, float normalizedTime) {
    // The last hash and the count change even when a negative layer leaves no record to write.
    currentStateHash_ = stateNameHash;
    ++playCount_;
    if (LayerState* state = Layer(layer)) {
        *state = LayerState{stateNameHash, normalizedTime};
    }
}

// Grows the list on demand, leaving skipped layers with hash 0. The pointer holds only until the
// list next grows.
Animator::LayerState* Animator::Layer(int layer) {
    if (layer < 0) {
        return nullptr;
    }
    if (static_cast<int>(layers_.size()) <= layer) {
        layers_.resize(layer + 1);
    }
    return &layers_[layer];
}

bool Animator::HasState(int layer, int32_t stateNameHash) const {
    return runtimeAnimatorController &&
           runtimeAnimatorController->FindState(layer, stateNameHash) != nullptr;
}

float Animator::CurrentNormalizedTime(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return 0;
    }
    return layers_[layer].normalizedTime;
}

std::vector<AnimationClipPtr> Animator::CurrentClips(int layer) const {
    std::vector<AnimationClipPtr> clips;
    if (!runtimeAnimatorController || layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return clips;
    }
    if (AnimationClipPtr clip = runtimeAnimatorController->StateClip(layer, layers_[layer].hash)) {
        clips.push_back(std::move(clip));
    }
    return clips;
}

// Works in playback mode too, where Update leaves the layers still; frame updates are not counted
// here.
void Animator::Advance(float seconds) {
    ++advanceCount_;
    Step(seconds);
}

void Animator::Step(float seconds) {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        LayerState& state = layers_[i];
        AnimationClipPtr clip = runtimeAnimatorController ? runtimeAnimatorController->StateClip(
                                                                static_cast<int>(i), state.hash)
                                                          : nullptr;
        if (clip && clip->length > 0) {
            // One second at speed 0.5 in a clip of length 2 adds 0.25. The value is not wrapped or
            // clamped, so it can pass 1, or drop below 0 when speed is negative.
            state.normalizedTime += seconds * speed / clip->length;
        }
    }
}

void Animator::PlayClipDirect(AnimationClipPtr clip, std::string outputName) {
    directClip_ = std::move(clip);
    directOutput_ = std::move(outputName);
    directTime_ = 0;
}

void Animator::Update() {
    // The direct clip runs even in playback mode, ignores speed and has no end check.
    if (directClip_) {
        directTime_ += Time::DeltaTime();
    }
    if (!inPlayback_) {
        Step(Time::DeltaTime());
    }
}

}  // namespace Engine
