/*
 * Forwards short calls to an armature component and its animation player, and keeps no state of
 * its own. The overloads that take a scene object find the component through GetAnimCom, stop
 * quietly when it gives null, and otherwise hand over to the overload that takes the component.
 * Plain and fading playback each have one method with a play count, which the looping variants
 * call with 0. Listener calls come in pairs, where an id returned by an Add belongs to the Remove
 * for the same event type.
 */
#include "presentation/media/ArmatureHelper.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "skeleton/ArmatureEvent.h"

namespace QuorelCore {

// A null object and an object without an armature look the same here: GetAnimCom gives null for
// both and nothing plays. The play state is dropped, so a caller that needs it has to use the
// component overload.
void ArmatureHelper::PlayDefaultAnim(Engine::SceneObject* object) {
    if (Skeleton::ArmatureComponent* com = GetAnimCom(object); com != nullptr) {
        PlayDefaultAnim(*com);
    }
}

Skeleton::ArmaturePlayState* ArmatureHelper::PlayDefaultAnim(Skeleton::ArmatureComponent& com) {
    // Play times 0 makes "Idle" repeat until something else stops or replaces it.
    return PlayAnim(com, DefaultAnimName, 0);
}

void ArmatureHelper::SetSortingOrder(Engine::SceneObject* object, int order) {
    if (Skeleton::ArmatureComponent* com = GetAnimCom(object); com != nullptr) {
        SetSortingOrder(*com, order);
    }
}

void ArmatureHelper::SetSortingOrder(Skeleton::ArmatureComponent& com, int order) {
    com.sortingOrder = order;
}

int ArmatureHelper::GetSortingOrder(const Skeleton::ArmatureComponent& com) {
    return com.sortingOrder;
}

void ArmatureHelper::DeleteAnim(Engine::SceneObject* object) {
    if (Skeleton::ArmatureComponent* com = GetAnimCom(object); com != nullptr) {
        DeleteAnim(*com);
    }
}

// Teardown is left to the component's own Dispose. The caller's reference is not cleared, so the
// caller must drop it.
void ArmatureHelper::DeleteAnim(Skeleton::ArmatureComponent& com) {
    com.Dispose();
}

// Looks only at child 0, not at the object itself, its other children or deeper levels. A null
// child is caught by the check in GetAnimCom.
Skeleton::ArmatureComponent* ArmatureHelper::GetAnimComByParent(const Engine::SceneObject* object) {
    return object != nullptr ? GetAnimCom(object->GetChild(0)) : nullptr;
}

// The single lookup behind all the scene object overloads, so their tolerance of null rests on the
// check here.
Skeleton::ArmatureComponent* ArmatureHelper::GetAnimCom(const Engine::SceneObject* object) {
    return object != nullptr ? object->GetComponent<Skeleton::ArmatureComponent>() : nullptr;
}

// --- playing ---

Skeleton::ArmaturePlayState* ArmatureHelper::PlayAnim(Skeleton::ArmatureComponent& com,
                                                      std::string_view name, int playTimes) {
    return com.Animation().Play(name, playTimes);
}

Skeleton::ArmaturePlayState* ArmatureHelper::LoopPlayAnim(Skeleton::ArmatureComponent& com,
                                                          std::string_view name) {
    // The 0 has to be passed explicitly, because leaving it out would take the declared default of
    // 1 and play the animation once.
    return PlayAnim(com, name, 0);
}

Skeleton::ArmaturePlayState* ArmatureHelper::FadeInPlayAnim(Skeleton::ArmatureComponent& com,
                                                            std::string_view name, int playTimes) {
    // The fade length is fixed at FadeInTime for both fading variants; only the play count differs
    // between them.
    return com.Animation().FadeIn(name, FadeInTime, playTimes, 0, {});
}

Skeleton::ArmaturePlayState* ArmatureHelper::LoopFadeInPlayAnim(Skeleton::ArmatureComponent& com,
                                                                std::string_view name) {
    return FadeInPlayAnim(com, name, 0);
}

void ArmatureHelper::StopAnim(Skeleton::ArmatureComponent& com) {
    com.Animation().Stop();
}

// Takes no name: it resumes what the animation player already holds. The play count has no default
// here, so each caller must choose one.
Skeleton::ArmaturePlayState* ArmatureHelper::ContinuePlayAnim(Skeleton::ArmatureComponent& com,
                                                              int playTimes) {
    return com.Animation().Resume(playTimes);
}

// The result can be null, and callers must check it as the two queries below do.
Skeleton::ArmaturePlayState* ArmatureHelper::GetAnimState(Skeleton::ArmatureComponent& com,
                                                          std::string_view name) {
    return com.Animation().GetState(name);
}

// False covers two cases: there is no state of that name, or there is one that is not playing.
bool ArmatureHelper::IsPlayingAnim(Skeleton::ArmatureComponent& com, std::string_view name) {
    const Skeleton::ArmaturePlayState* state = GetAnimState(com, name);
    return state != nullptr && state->IsPlaying();
}

// Not the opposite of IsPlayingAnim: for a name without a state both give false, so waiting for
// completion on such a name would never end.
bool ArmatureHelper::IsCompletedPlayingAnim(Skeleton::ArmatureComponent& com,
                                            std::string_view name) {
    const Skeleton::ArmaturePlayState* state = GetAnimState(com, name);
    return state != nullptr && state->IsCompleted();
}

// The scale belongs to the component's animation player, not to one play state, so it is not tied
// to an animation name.
float ArmatureHelper::GetAnimTimeScale(Skeleton::ArmatureComponent& com) {
    return com.Animation().timeScale;
}

void ArmatureHelper::SetAnimTimeScale(Skeleton::ArmatureComponent& com, float scale) {
    com.Animation().timeScale = scale;
}

// --- events ---

int ArmatureHelper::AddStartEvent(Skeleton::ArmatureComponent& com,
                                  Skeleton::ArmatureComponent::Listener listener) {
    // The returned id must be kept if the listener is to be removed later, since removal goes by
    // event type and id and not by the listener itself.
    return com.AddEventListener(Skeleton::ArmatureEvent::kStart, std::move(listener));
}

int ArmatureHelper::AddLoopCompleteEvent(Skeleton::ArmatureComponent& com,
                                         Skeleton::ArmatureComponent::Listener listener) {
    return com.AddEventListener(Skeleton::ArmatureEvent::kLoopComplete, std::move(listener));
}

int ArmatureHelper::AddCompleteEvent(Skeleton::ArmatureComponent& com,
                                     Skeleton::ArmatureComponent::Listener listener) {
    return com.AddEventListener(Skeleton::ArmatureEvent::kComplete, std::move(listener));
}

// Frame events and sound events are separate types, so a listener that wants both has to be added
// twice and keeps two ids.
int ArmatureHelper::AddFrameEvent(Skeleton::ArmatureComponent& com,
                                  Skeleton::ArmatureComponent::Listener listener) {
    return com.AddEventListener(Skeleton::ArmatureEvent::kFrameEvent, std::move(listener));
}

int ArmatureHelper::AddSoundEvent(Skeleton::ArmatureComponent& com,
                                  Skeleton::ArmatureComponent::Listener listener) {
    return com.AddEventListener(Skeleton::ArmatureEvent::kSoundEvent, std::move(listener));
}

// The event type is fixed by the method, so an id from another Add method must not be passed here.
void ArmatureHelper::RemoveStartEvent(Skeleton::ArmatureComponent& com, int id) {
    com.RemoveEventListener(Skeleton::ArmatureEvent::kStart, id);
}

void ArmatureHelper::RemoveLoopCompleteEvent(Skeleton::ArmatureComponent& com, int id) {
    com.RemoveEventListener(Skeleton::ArmatureEvent::kLoopComplete, id);
}

void ArmatureHelper::RemoveCompleteEvent(Skeleton::ArmatureComponent& com, int id) {
    com.RemoveEventListener(Skeleton::ArmatureEvent::kComplete, id);
}

void ArmatureHelper::RemoveFrameEvent(Skeleton::ArmatureComponent& com, int id) {
    com.RemoveEventListener(Skeleton::ArmatureEvent::kFrameEvent, id);
}

void ArmatureHelper::RemoveSoundEvent(Skeleton::ArmatureComponent& com, int id) {
    com.RemoveEventListener(Skeleton::ArmatureEvent::kSoundEvent, id);
}

// --- slots and bones ---

Skeleton::ArmatureSlot* ArmatureHelper::GetSlot(Skeleton::ArmatureComponent& com,
                                                std::string_view name) {
    return com.GetSlot(name);
}

Skeleton::ArmatureBone* ArmatureHelper::GetBone(Skeleton::ArmatureComponent& com,
                                                std::string_view name) {
    return com.GetBone(name);
}

Engine::SceneObject* ArmatureHelper::GetSlotSceneObject(Skeleton::ArmatureComponent& com,
                                                        std::string_view slotName) {
    // The slot may be missing, so it is checked before its display is read. A null result does not
    // tell the caller which of the two was absent.
    const Skeleton::ArmatureSlot* slot = com.GetSlot(slotName);
    return slot != nullptr ? slot->display.Get() : nullptr;
}

void ArmatureHelper::ReplaceSelfSlotDisplay(Skeleton::ArmatureComponent& com,
                                            std::string_view slotName, std::string_view displayName,
                                            int displayIndex) {
    // An unknown slot name is skipped without a report. The display name and index go to the slot
    // as given.
    if (Skeleton::ArmatureSlot* slot = com.GetSlot(slotName); slot != nullptr) {
        slot->ReplaceDisplay(displayName, displayIndex);
    }
}

}  // namespace QuorelCore
