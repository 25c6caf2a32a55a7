#include "presentation/media/SkeletonHelper.h"

#include <utility>

#include "engine/render/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "skeleton/BoneFollower.h"
#include "skeleton/BoundingBoxFollower.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonGraphic.h"
#include "skeleton/SkeletonUtility.h"
#include "skeleton/SkeletonUtilityBone.h"
#include "skeleton/SkeletonUtilityConstraint.h"

namespace QuorelCore {

namespace {

constexpr int kTrack = 0;

}  // namespace

void SkeletonHelper::PlayDefaultAnim(Engine::SceneObject* object) {
    if (Skeleton::SkeletonAnimation* com = GetAnimCom(object); com != nullptr) {
        PlayDefaultAnim(*com);
    }
}

Skeleton::TrackEntryPtr SkeletonHelper::PlayDefaultAnim(Skeleton::SkeletonComponent& com) {
    return LoopPlayAnim(com, DefaultAnimName);
}

void SkeletonHelper::SetAllSortingOrder(Engine::SceneObject* object, int order) {
    if (object == nullptr) {
        return;
    }
    for (Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>()) {
        renderer->sortingOrder = order;
    }
}

void SkeletonHelper::SetSortingOrder(Engine::SceneObject* object, int order) {
    if (object == nullptr) {
        return;
    }
    if (Engine::Renderer* renderer = object->GetComponent<Engine::Renderer>();
        renderer != nullptr) {
        renderer->sortingOrder = order;
    }
}

Skeleton::SkeletonAnimation* SkeletonHelper::GetAnimComByParent(const Engine::SceneObject* object) {
    return object != nullptr ? GetAnimCom(object->GetChild(0)) : nullptr;
}

Skeleton::SkeletonAnimation* SkeletonHelper::GetAnimCom(const Engine::SceneObject* object) {
    return object != nullptr ? object->GetComponent<Skeleton::SkeletonAnimation>() : nullptr;
}

Skeleton::SkeletonGraphic* SkeletonHelper::GetAnimUICom(const Engine::SceneObject* object) {
    return object != nullptr ? object->GetComponent<Skeleton::SkeletonGraphic>() : nullptr;
}

// --- playing ---

Skeleton::TrackEntryPtr SkeletonHelper::LoopPlayAnim(Skeleton::SkeletonComponent& com,
                                                     std::string_view name) {
    return com.State().SetAnimation(kTrack, name, true);
}

Skeleton::TrackEntryPtr SkeletonHelper::PlayAnim(Skeleton::SkeletonComponent& com,
                                                 std::string_view name) {
    return com.State().SetAnimation(kTrack, name, false);
}

Skeleton::TrackEntryPtr SkeletonHelper::AddPlayAnim(Skeleton::SkeletonComponent& com,
                                                    std::string_view name) {
    return com.State().AddAnimation(kTrack, name, false, 0);
}

Skeleton::TrackEntryPtr SkeletonHelper::AddLoopPlayAnim(Skeleton::SkeletonComponent& com,
                                                        std::string_view name) {
    return com.State().AddAnimation(kTrack, name, true, 0);
}

void SkeletonHelper::SetTimeScale(Skeleton::SkeletonComponent& com, float scale) {
    com.State().timeScale = scale;
}

void SkeletonHelper::ResumePlayAnim(Skeleton::SkeletonComponent& com, int /*times*/) {
    SetTimeScale(com, 1);
}

float SkeletonHelper::GetAnimTimeScale(Skeleton::SkeletonComponent& com) {
    return com.State().timeScale;
}

void SkeletonHelper::ClearAnimPose(Skeleton::SkeletonComponent& com) {
    SetToSetupPose(com);
    ClearTracks(com);
}

void SkeletonHelper::SetToSetupPose(Skeleton::SkeletonComponent& com) {
    com.Pose().SetToSetupPose();
}

void SkeletonHelper::ClearTracks(Skeleton::SkeletonComponent& com) {
    com.State().ClearTracks();
}

void SkeletonHelper::ClearTrack(Skeleton::SkeletonComponent& com) {
    com.State().ClearTrack(kTrack);
}

Skeleton::TrackEntryPtr SkeletonHelper::ClearPlayAnim(Skeleton::SkeletonComponent& com,
                                                      std::string_view name) {
    ClearTrack(com);
    Skeleton::TrackEntryPtr entry = PlayAnim(com, name);
    if (entry) {
        entry->trackTime = 0;
    }
    return entry;
}

Skeleton::TrackEntryPtr SkeletonHelper::GetCurrAnimTrack(Skeleton::SkeletonComponent& com) {
    return com.State().GetCurrent(kTrack);
}

std::string SkeletonHelper::GetCurrAnimName(const Skeleton::SkeletonComponent& com) {
    return com.AnimationName();
}

bool SkeletonHelper::IsPlayingAnim(const Skeleton::SkeletonComponent& com, std::string_view name) {
    return com.AnimationName() == name;
}

// --- jumps ---

Skeleton::TrackEntryPtr SkeletonHelper::JumpToTime(Skeleton::SkeletonComponent& com, int track,
                                                   float time, bool stop) {
    return JumpToTime(com.State().GetCurrent(track), time, stop);
}

Skeleton::TrackEntryPtr SkeletonHelper::JumpToTime(Skeleton::TrackEntryPtr entry, float time,
                                                   bool stop) {
    if (entry) {
        entry->trackTime = time;
        if (stop) {
            entry->timeScale = 0;
        }
    }
    return entry;
}

Skeleton::TrackEntryPtr SkeletonHelper::StopCurrAnimJumpToFrame(Skeleton::SkeletonComponent& com,
                                                                float seconds) {
    return JumpToTime(com, kTrack, seconds, true);
}

Skeleton::TrackEntryPtr SkeletonHelper::StopCurrAnimJumpToFrame(Skeleton::SkeletonComponent& com,
                                                                int frame) {
    return StopCurrAnimJumpToFrame(com, GetTimeByFrame(frame));
}

// --- look ---

bool SkeletonHelper::GetFlipX(Skeleton::SkeletonComponent& com) {
    return com.Pose().scaleX < 0;
}

void SkeletonHelper::SetFlipX(Skeleton::SkeletonComponent& com, bool flip) {
    com.Pose().scaleX = flip ? -1.0f : 1.0f;
}

Engine::Renderer* SkeletonHelper::GetRenderer(const Skeleton::SkeletonComponent& com) {
    return com.GetRenderer();
}

void SkeletonHelper::EnabledRenderer(Skeleton::SkeletonComponent& com, bool enabled) {
    if (Engine::Renderer* renderer = com.GetRenderer(); renderer != nullptr) {
        renderer->SetEnabled(enabled);
    }
}

int SkeletonHelper::GetSortingOrder(const Skeleton::SkeletonComponent& com) {
    const Engine::Renderer* renderer = com.GetRenderer();
    return renderer != nullptr ? renderer->sortingOrder : 0;
}

void SkeletonHelper::SetSortingOrder(Skeleton::SkeletonComponent& com, int order) {
    if (Engine::Renderer* renderer = com.GetRenderer(); renderer != nullptr) {
        renderer->sortingOrder = order;
    }
}

void SkeletonHelper::SetColorAlpha(Skeleton::SkeletonComponent& com, float alpha) {
    com.Pose().color = Engine::Color{1, 1, 1, alpha};
}

void SkeletonHelper::SetColor(Skeleton::SkeletonComponent& com, Engine::Color color) {
    com.Pose().color = color;
}

void SkeletonHelper::SetRawColorAlpha(Skeleton::SkeletonComponent& com, float alpha) {
    com.Pose().color.a = alpha;
}

void SkeletonHelper::SetSkin(Skeleton::SkeletonComponent& com, std::string_view skin) {
    com.Pose().SetSkin(skin);
}

void SkeletonHelper::SwitchSkin(Skeleton::SkeletonComponent& com, std::string_view skin) {
    com.Pose().SetSkin(skin);
    com.Pose().SetSlotsToSetupPose();
}

void SkeletonHelper::SetAttachment(Skeleton::SkeletonComponent& com, std::string_view slot,
                                   std::string_view attachment) {
    com.Pose().SetAttachment(slot, attachment);
}

// --- notifications ---

int SkeletonHelper::AddStartEvent(Skeleton::SkeletonComponent& com,
                                  Skeleton::TrackListener listener) {
    return com.State().Start().Add(std::move(listener));
}

int SkeletonHelper::AddEndEvent(Skeleton::SkeletonComponent& com,
                                Skeleton::TrackListener listener) {
    return com.State().End().Add(std::move(listener));
}

int SkeletonHelper::AddCompleteEvent(Skeleton::SkeletonComponent& com,
                                     Skeleton::TrackListener listener) {
    return com.State().Complete().Add(std::move(listener));
}

int SkeletonHelper::AddCustomEvent(Skeleton::SkeletonComponent& com,
                                   Skeleton::EventListener listener) {
    return com.State().Event().Add(std::move(listener));
}

void SkeletonHelper::RemoveStartEvent(Skeleton::SkeletonComponent& com, int id) {
    com.State().Start().Remove(id);
}

void SkeletonHelper::RemoveEndEvent(Skeleton::SkeletonComponent& com, int id) {
    com.State().End().Remove(id);
}

void SkeletonHelper::RemoveCompleteEvent(Skeleton::SkeletonComponent& com, int id) {
    com.State().Complete().Remove(id);
}

void SkeletonHelper::RemoveCustomEvent(Skeleton::SkeletonComponent& com, int id) {
    com.State().Event().Remove(id);
}

// --- bones ---

Engine::Transform* SkeletonHelper::SkeletonSpawnHierarchy(Skeleton::SkeletonComponent& com) {
    Skeleton::SkeletonUtility* utility = AddSkeletonUtility(com);
    return utility->SpawnHierarchy(Skeleton::SkeletonUtilityBone::Mode::Follow, true, true, true);
}

Skeleton::SkeletonUtility* SkeletonHelper::AddSkeletonUtility(Skeleton::SkeletonComponent& com) {
    return com.GetSceneObject()->AddComponent<Skeleton::SkeletonUtility>();
}

Skeleton::SkeletonUtilityBone* SkeletonHelper::AddSkeletonUtilityBone(
    Skeleton::SkeletonComponent& com) {
    return com.GetSceneObject()->AddComponent<Skeleton::SkeletonUtilityBone>();
}

Skeleton::SkeletonUtilityConstraint* SkeletonHelper::AddSkeletonUtilityConstraint(
    Skeleton::SkeletonComponent& com) {
    return com.GetSceneObject()->AddComponent<Skeleton::SkeletonUtilityConstraint>();
}

Engine::SceneObject* SkeletonHelper::BoneColliderFollower(Skeleton::SkeletonComponent& com,
                                                          std::string_view boneName,
                                                          std::string_view slotName) {
    Engine::SceneObject* box = Engine::SceneObject::Create("boxBone");
    box->SetParent(com.GetSceneObject(), false);
    box->AddComponent<Engine::Rigidbody2D>();
    box->AddComponent<Engine::PolygonCollider2D>();
    auto* bone = box->AddComponent<Skeleton::BoneFollower>();
    bone->skeleton = &com;
    bone->scaleMode = Skeleton::BoneFollower::ScaleMode::WorldUniform;
    bone->SetBone(boneName);
    auto* bounds = box->AddComponent<Skeleton::BoundingBoxFollower>();
    bounds->skeleton = &com;
    bounds->slotName = slotName;
    return box;
}

}  // namespace QuorelCore
