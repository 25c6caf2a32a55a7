#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

// The state machine that plays an object's animation states, addressed by the
// hashes of their names. The stand-in poses nothing: per layer it keeps the
// state last asked for and how far through it is (normalised time, 1 = the
// end of its clip), moved on by Advance.
class Animator : public Component {
  public:
    // The hash of a state name: stable across runs and processes.
    static int32_t StringToHash(std::string_view name);

    RuntimeAnimatorControllerPtr runtimeAnimatorController;
    // Playback rate; negative plays backwards.
    float speed = 1;

    // Plays the state of that name hash from its start.
    void Play(int32_t stateNameHash);
    // Plays the state on that layer from `normalizedTime`.
    void Play(int32_t stateNameHash, int layer, float normalizedTime);
    // The state last played; 0 before the first Play.
    int32_t CurrentStateHash() const { return currentStateHash_; }
    // How many times Play was called.
    int32_t PlayCount() const { return playCount_; }

    bool HasState(int layer, int32_t stateNameHash) const;
    // The layer's current state's normalised time; 0 when nothing plays there.
    float CurrentNormalizedTime(int layer) const;
    // The clips the layer's current state shows (none when it has no clip).
    std::vector<AnimationClipPtr> CurrentClips(int layer) const;

    // Playback mode: time is set from outside rather than by frames.
    void StartPlayback() { inPlayback_ = true; }
    void StopPlayback() { inPlayback_ = false; }
    bool IsInPlayback() const { return inPlayback_; }

    // Moves every layer on by `seconds` × speed and applies the pose.
    void Advance(float seconds);
    int AdvanceCount() const { return advanceCount_; }
    // Finds the animated child objects again.
    void Rebind() { ++rebindCount_; }
    int RebindCount() const { return rebindCount_; }

    // Plays one clip directly, outside the controller's states, through an
    // output of that name; the frames advance it on scaled time.
    void PlayClipDirect(AnimationClipPtr clip, std::string outputName);
    const AnimationClipPtr& DirectClip() const { return directClip_; }
    const std::string& DirectOutputName() const { return directOutput_; }
    float DirectTime() const { return directTime_; }

    void Update() override;

  private:
    struct LayerState {
        int32_t hash = 0;
        float normalizedTime = 0;
    };
    LayerState* Layer(int layer);
    void Step(float seconds);

    std::vector<LayerState> layers_;
    int32_t currentStateHash_ = 0;
    int32_t playCount_ = 0;
    int advanceCount_ = 0;
    int rebindCount_ = 0;
    bool inPlayback_ = false;
    AnimationClipPtr directClip_;
    std::string directOutput_;
    float directTime_ = 0;
};

}  // namespace Engine
