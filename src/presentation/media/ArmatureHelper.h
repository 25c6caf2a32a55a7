#pragma once

#include <string_view>

#include "skeleton/ArmatureComponent.h"

namespace Engine {
class SceneObject;
}

namespace QuorelCore {

// Short operations by name over the armature runtime; play times 0 loops for ever. Operations
// taking a scene object do nothing (or give null) when it has no armature; the others expect a
// valid component. Main thread only.
class ArmatureHelper {
  public:
    ArmatureHelper() = delete;

    static constexpr std::string_view DefaultAnimName = "Idle";
    static constexpr float FrameTime = 0.033333335f;
    static constexpr float FadeInTime = 0.1f;
    static float GetTimeByFrame(int frame) { return static_cast<float>(frame) * FrameTime; }

    // --- components
    static void PlayDefaultAnim(Engine::SceneObject* object);
    static Skeleton::ArmaturePlayState* PlayDefaultAnim(Skeleton::ArmatureComponent& com);
    static void SetSortingOrder(Engine::SceneObject* object, int order);
    static void SetSortingOrder(Skeleton::ArmatureComponent& com, int order);
    static int GetSortingOrder(const Skeleton::ArmatureComponent& com);
    static void DeleteAnim(Engine::SceneObject* object);
    static void DeleteAnim(Skeleton::ArmatureComponent& com);
    static Skeleton::ArmatureComponent* GetAnimComByParent(const Engine::SceneObject* object);
    static Skeleton::ArmatureComponent* GetAnimCom(const Engine::SceneObject* object);

    // --- playing
    static Skeleton::ArmaturePlayState* PlayAnim(Skeleton::ArmatureComponent& com,
                                                 std::string_view name, int playTimes = 1);
    static Skeleton::ArmaturePlayState* LoopPlayAnim(Skeleton::ArmatureComponent& com,
                                                     std::string_view name);
    // Fades in over 0.1 s on layer 0 without a group.
    static Skeleton::ArmaturePlayState* FadeInPlayAnim(Skeleton::ArmatureComponent& com,
                                                       std::string_view name, int playTimes = 1);
    static Skeleton::ArmaturePlayState* LoopFadeInPlayAnim(Skeleton::ArmatureComponent& com,
                                                           std::string_view name);
    static void StopAnim(Skeleton::ArmatureComponent& com);
    static Skeleton::ArmaturePlayState* ContinuePlayAnim(Skeleton::ArmatureComponent& com,
                                                         int playTimes);
    static Skeleton::ArmaturePlayState* GetAnimState(Skeleton::ArmatureComponent& com,
                                                     std::string_view name);
    static bool IsPlayingAnim(Skeleton::ArmatureComponent& com, std::string_view name);
    static bool IsCompletedPlayingAnim(Skeleton::ArmatureComponent& com, std::string_view name);
    static float GetAnimTimeScale(Skeleton::ArmatureComponent& com);
    static void SetAnimTimeScale(Skeleton::ArmatureComponent& com, float scale);
    static bool GetFlipX(const Skeleton::ArmatureComponent& com) { return com.flipX; }
    static void SetFlipX(Skeleton::ArmatureComponent& com, bool flip) { com.flipX = flip; }

    // --- events (the id is for the matching Remove)
    static int AddStartEvent(Skeleton::ArmatureComponent& com,
                             Skeleton::ArmatureComponent::Listener listener);
    static int AddLoopCompleteEvent(Skeleton::ArmatureComponent& com,
                                    Skeleton::ArmatureComponent::Listener listener);
    static int AddCompleteEvent(Skeleton::ArmatureComponent& com,
                                Skeleton::ArmatureComponent::Listener listener);
    static int AddFrameEvent(Skeleton::ArmatureComponent& com,
                             Skeleton::ArmatureComponent::Listener listener);
    static int AddSoundEvent(Skeleton::ArmatureComponent& com,
                             Skeleton::ArmatureComponent::Listener listener);
    static void RemoveStartEvent(Skeleton::ArmatureComponent& com, int id);
    static void RemoveLoopCompleteEvent(Skeleton::ArmatureComponent& com, int id);
    static void RemoveCompleteEvent(Skeleton::ArmatureComponent& com, int id);
    static void RemoveFrameEvent(Skeleton::ArmatureComponent& com, int id);
    static void RemoveSoundEvent(Skeleton::ArmatureComponent& com, int id);

    // --- slots and bones
    static Skeleton::ArmatureSlot* GetSlot(Skeleton::ArmatureComponent& com, std::string_view name);
    static Skeleton::ArmatureBone* GetBone(Skeleton::ArmatureComponent& com, std::string_view name);
    // The slot's display when it is a scene object; null otherwise or without the slot.
    static Engine::SceneObject* GetSlotSceneObject(Skeleton::ArmatureComponent& com,
                                                   std::string_view slotName);
    // The display of that name from the armature's own data, at `displayIndex` of the slot.
    static void ReplaceSelfSlotDisplay(Skeleton::ArmatureComponent& com, std::string_view slotName,
                                       std::string_view displayName, int displayIndex);
};

}  // namespace QuorelCore
