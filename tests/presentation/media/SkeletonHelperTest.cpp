/*
 * Drives the static skeleton helper against a small skeleton written as a JSON resource and checks
 * the effect on the component's track entry, pose, renderers and child objects. Time moves only
 * through RunFor, in quarter-second frames, so the animation lengths in the JSON decide which
 * entry is current at each check. The playing calls hand back track entries, which the tests keep
 * to watch time, looping and ending after later calls.
 */
#include "presentation/media/SkeletonHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "skeleton/BoneFollower.h"
#include "skeleton/BoundingBoxFollower.h"
#include "skeleton/SkeletonAnimation.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::SkeletonHelper;

// Quarter-second frames and a skeleton on "hero".
class SkeletonHelperTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        Engine::Application::SetTargetFrameRate(4);
        // The animation numbers are lengths in seconds. The slot values are the attachments of the
        // setup pose, so weapon starts with sword.
        WriteResource("Skeletons/hero.json", R"({
            "animations": { "Idle": 1.0, "Atk": 0.5, "Rise": 0.75 },
            "skins": [ "default", "gold" ],
            "slots": { "weapon": "sword", "hat": "" },
            "bones": [ "root", "arm" ]
        })");
        hero = Engine::SceneObject::Create("hero");
        // The skeleton is named without the .json ending, so the resource must be written before
        // this component is added.
        skeleton = hero->AddComponent<Skeleton::SkeletonAnimation>("Skeletons/hero");
    }

    Engine::SceneObject* hero = nullptr;
    Skeleton::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonHelperTest, DefaultAnimationLoopsIdleOnlyWhereThereIsASkeleton) {
    Engine::SceneObject* plain = Engine::SceneObject::Create("plain");
    // An object without a skeleton and a null object must both be accepted; these calls pass
    // simply by returning.
    SkeletonHelper::PlayDefaultAnim(plain);
    SkeletonHelper::PlayDefaultAnim(nullptr);

    SkeletonHelper::PlayDefaultAnim(hero);
    // Idle lasts 1 second, so after 2.5 seconds it can only still be playing because it loops.
    RunFor(2.5);
    EXPECT_TRUE(SkeletonHelper::IsPlayingAnim(*skeleton, "Idle"));
    ASSERT_NE(nullptr, SkeletonHelper::GetCurrAnimTrack(*skeleton));
    EXPECT_TRUE(SkeletonHelper::GetCurrAnimTrack(*skeleton)->loop);
}

TEST_F(SkeletonHelperTest, QueuedAnimationFollowsTheOnePlayedOnce) {
    SkeletonHelper::PlayAnim(*skeleton, "Atk");
    // This queues Rise behind Atk and does not replace it, which is why Atk is still current at
    // the first check.
    Skeleton::TrackEntryPtr next = SkeletonHelper::AddLoopPlayAnim(*skeleton, "Rise");
    ASSERT_NE(nullptr, next);
    RunFor(0.25);
    EXPECT_EQ("Atk", SkeletonHelper::GetCurrAnimName(*skeleton));
    // In total 0.75 seconds have run. Atk took 0.5 of them, so the queued Rise has become the
    // current entry.
    RunFor(0.5);
    EXPECT_EQ("Rise", SkeletonHelper::GetCurrAnimName(*skeleton));
    EXPECT_TRUE(next->loop);
}

TEST_F(SkeletonHelperTest, PauseHoldsTheTrackAndResumeGoesOn) {
    Skeleton::TrackEntryPtr entry = SkeletonHelper::LoopPlayAnim(*skeleton, "Idle");
    RunFor(0.5);
    const float at = entry->trackTime;
    // Pausing works through the time scale: it drops to 0 and the entry stays current with its
    // time unchanged.
    SkeletonHelper::PauseAnim(*skeleton);
    EXPECT_FLOAT_EQ(0, SkeletonHelper::GetAnimTimeScale(*skeleton));
    RunFor(0.5);
    EXPECT_FLOAT_EQ(at, entry->trackTime);
    // The time scale comes back as 1; the 3 passed here does not become the scale.
    SkeletonHelper::ResumePlayAnim(*skeleton, 3);
    EXPECT_FLOAT_EQ(1, SkeletonHelper::GetAnimTimeScale(*skeleton));
    RunFor(0.5);
    EXPECT_GT(entry->trackTime, at);

    // This starts Atk afresh from time 0 without looping, and it ends the Idle entry that was
    // still looping on the track.
    Skeleton::TrackEntryPtr again = SkeletonHelper::ClearPlayAnim(*skeleton, "Atk");
    ASSERT_NE(nullptr, again);
    EXPECT_FLOAT_EQ(0, again->trackTime);
    EXPECT_FALSE(again->loop);
    EXPECT_TRUE(entry->ended);
}

TEST_F(SkeletonHelperTest, JumpToFrameStopsTheCurrentEntryThere) {
    // Nothing has been played yet, so there is no current entry to move and the result is null.
    EXPECT_EQ(nullptr, SkeletonHelper::StopCurrAnimJumpToFrame(*skeleton, 3));
    SkeletonHelper::LoopPlayAnim(*skeleton, "Idle");

    Skeleton::TrackEntryPtr entry = SkeletonHelper::StopCurrAnimJumpToFrame(*skeleton, 6);
    ASSERT_NE(nullptr, entry);
    // A frame counts as a thirtieth of a second, so frame 6 lies at about 0.2 seconds.
    EXPECT_FLOAT_EQ(6 * 0.033333335f, entry->trackTime);
    // A whole second passes without moving the entry, which shows that it is held at the frame and
    // not merely moved there.
    RunFor(1);
    EXPECT_FLOAT_EQ(6 * 0.033333335f, entry->trackTime);

    // The second argument picks the track: 0 holds the Idle entry, while nothing was played on 2,
    // so the last call gives null.
    entry = SkeletonHelper::JumpToTime(*skeleton, 0, 0.5f, false);
    EXPECT_FLOAT_EQ(0.5f, entry->trackTime);
    EXPECT_EQ(nullptr, SkeletonHelper::JumpToTime(*skeleton, 2, 0.5f, true));
}

TEST_F(SkeletonHelperTest, SwitchingSkinPutsTheSlotsBackWhileSettingKeepsThem) {
    SkeletonHelper::SetAttachment(*skeleton, "weapon", "axe");
    // Setting the skin leaves the slots alone, so the axe put on by hand survives.
    SkeletonHelper::SetSkin(*skeleton, "gold");
    EXPECT_EQ("gold", skeleton->Pose().Skin());
    EXPECT_EQ("axe", *skeleton->Pose().Attachment("weapon"));

    // Switching also returns the slots to the setup pose, so the axe gives way to the sword from
    // the JSON.
    SkeletonHelper::SwitchSkin(*skeleton, "default");
    EXPECT_EQ("default", skeleton->Pose().Skin());
    EXPECT_EQ("sword", *skeleton->Pose().Attachment("weapon"));
}

TEST_F(SkeletonHelperTest, ColourFlipAndSortingOrder) {
    SkeletonHelper::SetColor(*skeleton, Engine::Color{0.2f, 0.4f, 0.6f, 1});
    // Only alpha changes here: green keeps the 0.4 set just before.
    SkeletonHelper::SetRawColorAlpha(*skeleton, 0.5f);
    EXPECT_FLOAT_EQ(0.4f, skeleton->Pose().color.g);
    EXPECT_FLOAT_EQ(0.5f, skeleton->Pose().color.a);
    // Unlike the raw variant, this one resets the other channels to 1, so the tint set earlier is
    // lost.
    SkeletonHelper::SetColorAlpha(*skeleton, 0.25f);
    EXPECT_FLOAT_EQ(1, skeleton->Pose().color.g);
    EXPECT_FLOAT_EQ(0.25f, skeleton->Pose().color.a);

    SkeletonHelper::SetFlipX(*skeleton, true);
    EXPECT_TRUE(SkeletonHelper::GetFlipX(*skeleton));
    // The flip is kept as the sign of the pose's scaleX, so code that writes scaleX also changes
    // what GetFlipX reports.
    EXPECT_FLOAT_EQ(-1, skeleton->Pose().scaleX);
    SkeletonHelper::SetFlipX(*skeleton, false);
    EXPECT_FALSE(SkeletonHelper::GetFlipX(*skeleton));

    auto* renderer = hero->AddComponent<Engine::MeshRenderer>();
    Engine::SceneObject* child = Engine::SceneObject::Create("child", hero);
    auto* childRenderer = child->AddComponent<Engine::MeshRenderer>();
    // This reaches the renderer on the skeleton's own object only, so the child stays at 0.
    // SetAllSortingOrder below goes down the hierarchy and changes both.
    SkeletonHelper::SetSortingOrder(*skeleton, 4);
    EXPECT_EQ(4, SkeletonHelper::GetSortingOrder(*skeleton));
    EXPECT_EQ(0, childRenderer->sortingOrder);
    SkeletonHelper::SetAllSortingOrder(hero, 9);
    EXPECT_EQ(9, renderer->sortingOrder);
    EXPECT_EQ(9, childRenderer->sortingOrder);
    SkeletonHelper::EnabledRenderer(*skeleton, false);
    EXPECT_FALSE(renderer->Enabled());
}

TEST_F(SkeletonHelperTest, ListenersHearTheTrackUntilRemoved) {
    std::vector<std::string> heard;
    // The returned number is what the matching Remove call needs. Both listeners write into a
    // local vector by reference, so they have to be removed before the test returns.
    const int start = SkeletonHelper::AddStartEvent(*skeleton, [&heard](Skeleton::TrackEntry& e) {
        heard.push_back("start:" + e.animationName);
    });
    const int complete = SkeletonHelper::AddCompleteEvent(
        *skeleton,
        [&heard](Skeleton::TrackEntry& e) { heard.push_back("done:" + e.animationName); });
    SkeletonHelper::PlayAnim(*skeleton, "Atk");
    // Atk lasts 0.5 seconds, so 0.75 is enough for both its start and its completion to be heard
    // before the listeners go.
    RunFor(0.75);
    SkeletonHelper::RemoveStartEvent(*skeleton, start);
    SkeletonHelper::RemoveCompleteEvent(*skeleton, complete);
    // The second run of Atk would add two more entries if either listener were still attached.
    SkeletonHelper::PlayAnim(*skeleton, "Atk");
    RunFor(0.75);
    EXPECT_EQ((std::vector<std::string>{"start:Atk", "done:Atk"}), heard);
}

TEST_F(SkeletonHelperTest, FindsComponentsOnTheObjectAndItsFirstChild) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("holder");
    hero->SetParent(holder, false);
    // The search by parent looks at the child and not at the object itself: holder finds the
    // skeleton on hero, while hero, which has no children, gives null. GetAnimCom is the reverse
    // and looks only at the object it is given.
    EXPECT_EQ(skeleton, SkeletonHelper::GetAnimComByParent(holder));
    EXPECT_EQ(skeleton, SkeletonHelper::GetAnimCom(hero));
    EXPECT_EQ(nullptr, SkeletonHelper::GetAnimCom(holder));
    EXPECT_EQ(nullptr, SkeletonHelper::GetAnimUICom(hero));
    EXPECT_EQ(nullptr, SkeletonHelper::GetAnimComByParent(hero));
}

TEST_F(SkeletonHelperTest, BoneColliderFollowsTheBoneAndTheSlot) {
    // The helper builds a new child of the skeleton's object, with a body, a collider and two
    // followers: one for the bone, one for the slot's bounds. Both followers are valid because arm
    // and weapon exist in the fixture's JSON.
    Engine::SceneObject* box = SkeletonHelper::BoneColliderFollower(*skeleton, "arm", "weapon");
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("boxBone", box->Name());
    EXPECT_EQ(hero, box->Parent());
    EXPECT_NE(nullptr, box->GetComponent<Engine::Rigidbody2D>());
    EXPECT_NE(nullptr, box->GetComponent<Engine::PolygonCollider2D>());
    auto* bone = box->GetComponent<Skeleton::BoneFollower>();
    ASSERT_NE(nullptr, bone);
    EXPECT_TRUE(bone->IsValid());
    EXPECT_EQ(Skeleton::BoneFollower::ScaleMode::WorldUniform, bone->scaleMode);
    auto* bounds = box->GetComponent<Skeleton::BoundingBoxFollower>();
    ASSERT_NE(nullptr, bounds);
    EXPECT_TRUE(bounds->IsValid());
}

TEST_F(SkeletonHelperTest, SpawnedHierarchyHasOneObjectPerBone) {
    Engine::Transform* root = SkeletonHelper::SkeletonSpawnHierarchy(*skeleton);
    ASSERT_NE(nullptr, root);
    Engine::SceneObject* spawned = hero->FindChild("SkeletonUtility-SkeletonRoot");
    ASSERT_NE(nullptr, spawned);
    // The result is the transform of the named holder object itself, and the objects for bones
    // such as arm are found below it.
    EXPECT_EQ(&spawned->GetTransform(), root);
    EXPECT_NE(nullptr, spawned->FindChild("arm"));
}

}  // namespace
