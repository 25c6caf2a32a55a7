/*
 * Wraps the animator in helpers that accept null: without an animator the actions do nothing and
 * the queries return false, null or 0. Names are used in two ways that are not interchangeable:
 * playing and state checks hash a state name, while clip lookups compare the text of clip names.
 * The last functions give an animator a new controller, built from a template's controller and
 * replacement clips.
 */
#include "presentation/media/AnimUtil.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/media/AnimConst.h"

namespace QuorelCore {

int32_t AnimUtil::GetAnimNameHash(std::string_view name) {
    return Engine::Animator::StringToHash(name);
}

// Takes hashes such as those in AnimConst, which come from the same StringToHash.
void AnimUtil::PlayAnim(Engine::Animator* animator, int32_t hash) {
    if (animator != nullptr) {
        animator->Play(hash);
    }
}

void AnimUtil::PlayAnim(Engine::Animator* animator, std::string_view name) {
    if (animator != nullptr) {
        animator->Play(GetAnimNameHash(name), defaultLayer, defaultNormalizedTime);
    }
}

bool AnimUtil::HasAnimState(const Engine::Animator* animator, std::string_view name) {
    return animator != nullptr && animator->HasState(defaultLayer, GetAnimNameHash(name));
}

Engine::AnimationClipPtr AnimUtil::FindClip(const Engine::Animator* animator,
                                            std::string_view name) {
    if (animator == nullptr || name.empty() || !animator->runtimeAnimatorController) {
        return nullptr;
    }
    // The first clip with the name wins when several share it.
    for (auto& clip : animator->runtimeAnimatorController->AnimationClips()) {
        if (clip->name == name) {
            return clip;
        }
    }
    return nullptr;
}

bool AnimUtil::HasAnimClip(const Engine::Animator* animator, std::string_view name) {
    return FindClip(animator, name) != nullptr;
}

void AnimUtil::PlayReverseAnim(Engine::Animator* animator, std::string_view /*name*/) {
    if (animator == nullptr || !animator->runtimeAnimatorController) {
        return;
    }
    const auto clips = animator->runtimeAnimatorController->AnimationClips();
    if (clips.empty()) {
        return;
    }
    animator->StartPlayback();
    animator->speed = -1;
    // Normalized time 1 is the end of the state, which is where a run at speed -1 has to begin.
    animator->Play(GetAnimNameHash(clips.front()->name), 0, 1);
}

void AnimUtil::ResetAnimFrame(Engine::Animator* animator) {
    if (animator != nullptr) {
        animator->Advance(0);
    }
}

bool AnimUtil::IsPlayingAnim(const Engine::Animator* animator, std::string_view name) {
    if (animator == nullptr) {
        return false;
    }
    const auto clips = animator->CurrentClips(defaultLayer);
    // Only the clip at defaultIdx is compared, so others playing at the same time do not count.
    // The size test comes first because the list can be empty.
    return defaultIdx < static_cast<int>(clips.size()) && clips[defaultIdx]->name == name;
}

float AnimUtil::GetCurrAnimProgress(const Engine::Animator* animator) {
    return animator != nullptr ? animator->CurrentNormalizedTime(defaultLayer) : 0.0f;
}

float AnimUtil::GetAnimTimeByAnimFrame(float keyFrame, float frameRate) {
    // The last two factors cancel to about 1, leaving keyFrame / frameRate in seconds: frame 5 at
    // rate 10 gives about 0.5. frameRate must not be 0.
    return 1.0f / frameRate * keyFrame * AnimConst::AnimFrameRate * AnimConst::SecondRateUnit;
}

float AnimUtil::GetClipLength(const Engine::Animator* animator, std::string_view clipName) {
    Engine::AnimationClipPtr clip = FindClip(animator, clipName);
    // 0 also stands for a clip that was not found; HasAnimClip tells the two apart.
    return clip ? clip->length : 0.0f;
}

void AnimUtil::PlayableClip(Engine::Animator* animator, Engine::AnimationClipPtr clip) {
    if (animator != nullptr && clip) {
        animator->PlayClipDirect(std::move(clip), "Animation");
    }
}

void AnimUtil::AddEvent(Engine::Animator* animator, std::string_view clipName, float time,
                        std::string_view functionName, float floatParameter) {
    if (animator == nullptr) {
        return;
    }
    // Only the current clips of layer 0 are searched, so the clip must be playing at the time of
    // the call; otherwise nothing is added.
    for (auto& clip : animator->CurrentClips(0)) {
        if (clip->name == clipName) {
            // floatParameter goes before time here, the reverse of the parameter order; both are
            // floats, so a swap would compile unnoticed.
            clip->AddEvent({std::string(functionName), floatParameter, time});
            return;
        }
    }
}

void AnimUtil::BindPointRoot(Engine::Animator* animator) {
    if (animator == nullptr) {
        return;
    }
    Engine::SceneObject* owner = animator->GetSceneObject();
    const int layer = owner->GetTransform().Layer();
    // Nodes from an earlier call are not looked for, so each call creates three more.
    for (const char* name : {"root_head", "root_arm", "root_leg"}) {
        Engine::SceneObject::Create(name, owner)->GetTransform().SetLayer(layer);
    }
    // Comes last so that the animator binds with the new objects in place.
    animator->Rebind();
}

void AnimUtil::ReplaceAnimatorController(const Engine::Animator* templateAnimator,
                                         Engine::Animator* targetAnimator,
                                         const std::vector<Engine::AnimationClipPtr>& clips) {
    if (templateAnimator == nullptr || targetAnimator == nullptr) {
        return;
    }
    targetAnimator->runtimeAnimatorController =
        CreateAnimatorController(templateAnimator->runtimeAnimatorController, clips);
}

Engine::RuntimeAnimatorControllerPtr AnimUtil::CreateAnimatorController(
    Engine::RuntimeAnimatorControllerPtr templateController,
    const std::vector<Engine::AnimationClipPtr>& clips) {
    auto controller =
        std::make_shared<Engine::AnimatorOverrideController>(std::move(templateController));
    for (const auto& clip : clips) {
        // A null entry is skipped because its name is read next.
        if (clip) {
            // The clip's own name is the key, so it must match the name of the template clip it is
            // to replace.
            controller->Override(clip->name, clip);
        }
    }
    return controller;
}

}  // namespace QuorelCore
