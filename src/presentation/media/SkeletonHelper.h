#pragma once

#include <string_view>

#include "engine/render/Color.h"
#include "skeleton/TrackEntry.h"

namespace Engine {
class Renderer;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Skeleton {
class SkeletonComponent;
class SkeletonAnimation;
class SkeletonGraphic;
class SkeletonUtility;
class SkeletonUtilityBone;
class SkeletonUtilityConstraint;
}  // namespace Skeleton

namespace QuorelCore {

// Short operations by name over the track-based skeletal runtime. Every track operation works
// on track 0 unless it takes a track. Operations taking a scene object do nothing (or give
// null) when it has no skeleton; the others expect a valid component. Main thread only.
class SkeletonHelper {
  public:
    SkeletonHelper() = delete;

    static constexpr std::string_view DefaultAnimName = "Idle";
    static constexpr float FrameTime = 0.033333335f;
    static float GetTimeByFrame(int frame) { return static_cast<float>(frame) * FrameTime; }

    // --- components and renderers
    static void PlayDefaultAnim(Engine::SceneObject* object);
    static Skeleton::TrackEntryPtr PlayDefaultAnim(Skeleton::SkeletonComponent& com);
    static void SetAllSortingOrder(Engine::SceneObject* object, int order);
    static void SetSortingOrder(Engine::SceneObject* object, int order);
    static Skeleton::SkeletonAnimation* GetAnimComByParent(const Engine::SceneObject* object);
    static Skeleton::SkeletonAnimation* GetAnimCom(const Engine::SceneObject* object);
    static Skeleton::SkeletonGraphic* GetAnimUICom(const Engine::SceneObject* object);

    // --- playing
    static Skeleton::TrackEntryPtr LoopPlayAnim(Skeleton::SkeletonComponent& com,
                                                std::string_view name);
    static Skeleton::TrackEntryPtr PlayAnim(Skeleton::SkeletonComponent& com,
                                            std::string_view name);
    static Skeleton::TrackEntryPtr AddPlayAnim(Skeleton::SkeletonComponent& com,
                                               std::string_view name);
    static Skeleton::TrackEntryPtr AddLoopPlayAnim(Skeleton::SkeletonComponent& com,
                                                   std::string_view name);
    static void PauseAnim(Skeleton::SkeletonComponent& com) { SetTimeScale(com, 0); }
    static void SetTimeScale(Skeleton::SkeletonComponent& com, float scale);
    // `times` is not used: the state just runs at normal speed again.
    static void ResumePlayAnim(Skeleton::SkeletonComponent& com, int times);
    static float GetAnimTimeScale(Skeleton::SkeletonComponent& com);
    static void ClearAnimPose(Skeleton::SkeletonComponent& com);
    static void SetToSetupPose(Skeleton::SkeletonComponent& com);
    static void ClearTracks(Skeleton::SkeletonComponent& com);
    static void ClearTrack(Skeleton::SkeletonComponent& com);
    // Track 0 cleared, then the animation once from its very start.
    static Skeleton::TrackEntryPtr ClearPlayAnim(Skeleton::SkeletonComponent& com,
                                                 std::string_view name);
    static Skeleton::TrackEntryPtr GetCurrAnimTrack(Skeleton::SkeletonComponent& com);
    static std::string GetCurrAnimName(const Skeleton::SkeletonComponent& com);
    static bool IsPlayingAnim(const Skeleton::SkeletonComponent& com, std::string_view name);

    // --- jumps
    // The track's current entry at `time`, frozen when `stop`; null when the track is empty.
    static Skeleton::TrackEntryPtr JumpToTime(Skeleton::SkeletonComponent& com, int track,
                                              float time, bool stop);
    static Skeleton::TrackEntryPtr JumpToTime(Skeleton::TrackEntryPtr entry, float time, bool stop);
    static Skeleton::TrackEntryPtr StopCurrAnimJumpToFrame(Skeleton::SkeletonComponent& com,
                                                           float seconds);
    static Skeleton::TrackEntryPtr StopCurrAnimJumpToFrame(Skeleton::SkeletonComponent& com,
                                                           int frame);

    // --- look
    static bool GetFlipX(Skeleton::SkeletonComponent& com);
    static void SetFlipX(Skeleton::SkeletonComponent& com, bool flip);
    static Engine::Renderer* GetRenderer(const Skeleton::SkeletonComponent& com);
    static void EnabledRenderer(Skeleton::SkeletonComponent& com, bool enabled);
    // 0 without a renderer.
    static int GetSortingOrder(const Skeleton::SkeletonComponent& com);
    static void SetSortingOrder(Skeleton::SkeletonComponent& com, int order);
    static void SetColorAlpha(Skeleton::SkeletonComponent& com, float alpha);
    static void SetColor(Skeleton::SkeletonComponent& com, Engine::Color color);
    static void SetRawColorAlpha(Skeleton::SkeletonComponent& com, float alpha);
    static void SetSkin(Skeleton::SkeletonComponent& com, std::string_view skin);
    // The skin, then the slots back to their setup attachments.
    static void SwitchSkin(Skeleton::SkeletonComponent& com, std::string_view skin);
    static void SetAttachment(Skeleton::SkeletonComponent& com, std::string_view slot,
                              std::string_view attachment);

    // --- notifications (the id is for the matching Remove)
    static int AddStartEvent(Skeleton::SkeletonComponent& com, Skeleton::TrackListener listener);
    static int AddEndEvent(Skeleton::SkeletonComponent& com, Skeleton::TrackListener listener);
    static int AddCompleteEvent(Skeleton::SkeletonComponent& com, Skeleton::TrackListener listener);
    static int AddCustomEvent(Skeleton::SkeletonComponent& com, Skeleton::EventListener listener);
    static void RemoveStartEvent(Skeleton::SkeletonComponent& com, int id);
    static void RemoveEndEvent(Skeleton::SkeletonComponent& com, int id);
    static void RemoveCompleteEvent(Skeleton::SkeletonComponent& com, int id);
    static void RemoveCustomEvent(Skeleton::SkeletonComponent& com, int id);

    // --- bones
    // The bone objects, following position, rotation and scale; their root's transform.
    static Engine::Transform* SkeletonSpawnHierarchy(Skeleton::SkeletonComponent& com);
    static Skeleton::SkeletonUtility* AddSkeletonUtility(Skeleton::SkeletonComponent& com);
    static Skeleton::SkeletonUtilityBone* AddSkeletonUtilityBone(Skeleton::SkeletonComponent& com);
    static Skeleton::SkeletonUtilityConstraint* AddSkeletonUtilityConstraint(
        Skeleton::SkeletonComponent& com);
    // A child "boxBone" with a 2-D body and polygon collider that follows the bone and the
    // slot's bounding box.
    static Engine::SceneObject* BoneColliderFollower(Skeleton::SkeletonComponent& com,
                                                     std::string_view boneName,
                                                     std::string_view slotName);
};

}  // namespace QuorelCore
