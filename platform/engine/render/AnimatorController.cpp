/*
 * Looks up animation states by layer and name hash, and resolves which clip each one shows. Layout
 * leads to the controller that owns the states, while Shown is asked of the controller the caller
 * holds, so an override controller reuses its base's states but swaps their clips. Overrides can
 * be stacked, and each one works on the result of the one beneath it.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>

#include "engine/render/Animator.h"

namespace Engine {

std::vector<AnimationClipPtr> RuntimeAnimatorController::AnimationClips() const {
    std::vector<AnimationClipPtr> clips;
    for (const auto& layer : Layout().layers_) {
        for (const State& state : layer) {
            AnimationClipPtr shown = Shown(state.clip);
            // Duplicates are judged by clip pointer after overrides apply, so two states
            // overridden to the same clip give one entry.
            if (shown && std::find(clips.begin(), clips.end(), shown) == clips.end()) {
                clips.push_back(std::move(shown));
            }
        }
    }
    return clips;
}

int RuntimeAnimatorController::LayerCount() const {
    return static_cast<int>(Layout().layers_.size());
}

// The pointer leads into the layout's own storage, so adding a state there can invalidate it. Its
// clip is the original one; StateClip gives the clip with overrides applied.
const RuntimeAnimatorController::State* RuntimeAnimatorController::FindState(
    int layer, int32_t nameHash) const {
    const auto& layers = Layout().layers_;
    if (layer < 0 || layer >= static_cast<int>(layers.size())) {
        return nullptr;
    }
    for (const State& state : layers[layer]) {
        if (state.nameHash == nameHash) {
            return &state;
        }
    }
    return nullptr;
}

AnimationClipPtr RuntimeAnimatorController::StateClip(int layer, int32_t nameHash) const {
    const State* state = FindState(layer, nameHash);
    return state != nullptr ? Shown(state->clip) : nullptr;
}

void AnimatorController::AddState(int layer, AnimationClipPtr clip, std::string_view stateName) {
    if (layer < 0) {
        return;
    }
    if (static_cast<int>(layers_.size()) <= layer) {
        layers_.resize(layer + 1);
    }
    // With no name given, a null clip leaves the name empty.
    std::string name(stateName.empty() && clip ? std::string_view(clip->name) : stateName);
    State state{name, Animator::StringToHash(name), std::move(clip)};
    auto& states = layers_[layer];
    // Replacing in place keeps the state's position, and with it the order in which AnimationClips
    // lists clips.
    auto same = std::find_if(states.begin(), states.end(),
                             [&](const State& s) { return s.nameHash == state.nameHash; });
    if (same != states.end()) {
        *same = std::move(state);
    } else {
        states.push_back(std::move(state));
    }
}

AnimatorOverrideController::AnimatorOverrideController(RuntimeAnimatorControllerPtr base)
    : base_(std::move(base)) {}

void AnimatorOverrideController::Override(std::string_view originalName, AnimationClipPtr clip) {
    for (auto& [name, replacement] : overrides_) {
        if (name == originalName) {
            // A null replacement keeps its entry and still counts in OverrideCount, but Shown
            // skips it, so the underlying clip shows again.
            replacement = std::move(clip);
            return;
        }
    }
    overrides_.emplace_back(std::string(originalName), std::move(clip));
}

AnimationClipPtr AnimatorOverrideController::Shown(const AnimationClipPtr& clip) const {
    // The base may itself override: its choice is what this one replaces.
    AnimationClipPtr shown = base_ ? base_->Shown(clip) : clip;
    if (!shown) {
        return shown;
    }
    // Only one replacement is made and its result is not matched again, so "walk" to "run" and
    // "run" to "walk" can swap two clips.
    for (const auto& [name, replacement] : overrides_) {
        if (name == shown->name && replacement) {
            return replacement;
        }
    }
    return shown;
}

const RuntimeAnimatorController& AnimatorOverrideController::Layout() const {
    // Follows the chain of bases down to the controller that holds the states; with no base, this
    // controller's own layers are used.
    return base_ ? base_->Layout() : *this;
}

}  // namespace Engine
