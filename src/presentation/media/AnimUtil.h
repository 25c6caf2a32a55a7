#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"

namespace Engine {
class Animator;
}

namespace QuorelCore {

// Helpers over the engine's state-machine animator. A null animator is ignored (queries give
// false or 0). Main thread only.
class AnimUtil {
  public:
    static constexpr int defaultLayer = 0;
    static constexpr int defaultIdx = 0;
    static constexpr float defaultNormalizedTime = 0;

    static int32_t GetAnimNameHash(std::string_view name);
    static void PlayAnim(Engine::Animator* animator, int32_t hash);
    static void PlayAnim(Engine::Animator* animator, std::string_view name);
    static bool HasAnimState(const Engine::Animator* animator, std::string_view name);
    static bool HasAnimClip(const Engine::Animator* animator, std::string_view name);
    // Plays the controller's first clip backwards from its end, whatever the name.
    static void PlayReverseAnim(Engine::Animator* animator, std::string_view name);
    // Applies the current pose without moving time on.
    static void ResetAnimFrame(Engine::Animator* animator);
    static bool IsPlayingAnim(const Engine::Animator* animator, std::string_view name);
    static float GetCurrAnimProgress(const Engine::Animator* animator);
    // The key frame's time in seconds at that frame rate.
    static float GetAnimTimeByAnimFrame(float keyFrame, float frameRate);
    // 0 when the animator, the name, the controller or the clip is missing.
    static float GetClipLength(const Engine::Animator* animator, std::string_view clipName);
    // Plays the clip directly, through an output named "Animation", on game time.
    static void PlayableClip(Engine::Animator* animator, Engine::AnimationClipPtr clip);
    // On the first of layer 0's current clips with that name; nothing when none matches.
    static void AddEvent(Engine::Animator* animator, std::string_view clipName, float time,
                         std::string_view functionName, float floatParameter);
    // Adds "root_head", "root_arm" and "root_leg" under the animator's object, then rebinds.
    static void BindPointRoot(Engine::Animator* animator);
    // The target plays the template's controller with each given clip in place of the clip
    // of the same name.
    static void ReplaceAnimatorController(const Engine::Animator* templateAnimator,
                                          Engine::Animator* targetAnimator,
                                          const std::vector<Engine::AnimationClipPtr>& clips);
    static Engine::RuntimeAnimatorControllerPtr CreateAnimatorController(
        Engine::RuntimeAnimatorControllerPtr templateController,
        const std::vector<Engine::AnimationClipPtr>& clips);

  private:
    static Engine::AnimationClipPtr FindClip(const Engine::Animator* animator,
                                             std::string_view name);
};

}  // namespace QuorelCore
