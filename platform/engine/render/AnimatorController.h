#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/AnimationClip.h"

namespace Engine {

// What an animator plays: layers of states, each state showing one clip.
class RuntimeAnimatorController {
  public:
    struct State {
        std::string name;
        int32_t nameHash = 0;
        AnimationClipPtr clip;
    };

    virtual ~RuntimeAnimatorController() = default;

    std::string name;

    // Every clip the states show, each once, in the order first shown.
    std::vector<AnimationClipPtr> AnimationClips() const;
    int LayerCount() const;
    // Null when the layer has no state of that hash.
    const State* FindState(int layer, int32_t nameHash) const;
    // The clip the layer's state shows; null when there is no such state.
    AnimationClipPtr StateClip(int layer, int32_t nameHash) const;

    // The clip shown in place of a state's own one.
    virtual AnimationClipPtr Shown(const AnimationClipPtr& clip) const { return clip; }
    // The controller holding the states.
    virtual const RuntimeAnimatorController& Layout() const { return *this; }

  protected:
    std::vector<std::vector<State>> layers_;
};

using RuntimeAnimatorControllerPtr = std::shared_ptr<RuntimeAnimatorController>;

// A controller built by hand (or by a template): states added layer by layer.
class AnimatorController : public RuntimeAnimatorController {
  public:
    // A state named after the clip unless a name is given; replaces a state of
    // the same name on that layer.
    void AddState(int layer, AnimationClipPtr clip, std::string_view stateName = {});
};

// Another controller's states with some of their clips replaced, matched by
// the replaced clip's name.
class AnimatorOverrideController : public RuntimeAnimatorController {
  public:
    explicit AnimatorOverrideController(RuntimeAnimatorControllerPtr base);

    const RuntimeAnimatorControllerPtr& Base() const { return base_; }
    // Shows `clip` wherever the base shows a clip named `originalName`.
    void Override(std::string_view originalName, AnimationClipPtr clip);
    int OverrideCount() const { return static_cast<int>(overrides_.size()); }

    AnimationClipPtr Shown(const AnimationClipPtr& clip) const override;
    const RuntimeAnimatorController& Layout() const override;

  private:
    RuntimeAnimatorControllerPtr base_;
    std::vector<std::pair<std::string, AnimationClipPtr>> overrides_;
};

}  // namespace Engine
