#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "skeleton/BoneFollower.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonGraphic.h"
#include "skeleton/SkeletonUtility.h"

namespace {

using Skeleton::TrackEntry;
using Skeleton::TrackEntryPtr;
using ::testing::ElementsAre;

class SkeletonAnimationTest : public BrixelTest::SkeletonFixture {
  protected:
    void SetUp() override {
        SkeletonFixture::SetUp();
        object = Engine::SceneObject::Create("hero");
        skeleton = object->AddComponent<Skeleton::SkeletonAnimation>("Skeletons/hero");
        auto& state = skeleton->State();
        state.Start().Add([this](TrackEntry& e) { Note("start " + e.animationName); });
        state.Complete().Add([this](TrackEntry& e) { Note("complete " + e.animationName); });
        state.End().Add([this](TrackEntry& e) { Note("end " + e.animationName); });
    }
    Skeleton::AnimationState& State() { return skeleton->State(); }
    Engine::SceneObject* object = nullptr;
    Skeleton::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonAnimationTest, ACompletionFiresOnceTheDurationHasPlayed) {
    TrackEntryPtr atk = State().SetAnimation(0, "Atk", false);
    ASSERT_NE(atk, nullptr);
    EXPECT_FLOAT_EQ(atk->animationEnd, 0.5f);
    int completes = 0;
    atk->onComplete = [&](TrackEntry&) { ++completes; };
    RunFrames(1);
    EXPECT_FALSE(atk->IsComplete());
    RunFrames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(atk->IsComplete());
    EXPECT_EQ(skeleton->AnimationName(), "Atk");  // held on its last pose
    EXPECT_THAT(events, ElementsAre("start Atk@1", "complete Atk@2"));
}

TEST_F(SkeletonAnimationTest, ALoopCompletesAtTheEndOfEveryLoopAndNeverEnds) {
    State().SetAnimation(0, "Idle", true);
    RunFor(3);
    EXPECT_THAT(events, ElementsAre("start Idle@1", "complete Idle@4", "complete Idle@8",
                                    "complete Idle@12"));
    EXPECT_EQ(State().GetCurrent(0)->completedLoops, 3);
}

TEST_F(SkeletonAnimationTest, AddAnimationQueuesBehindTheCurrentOne) {
    State().SetAnimation(0, "Atk", false);
    TrackEntryPtr idle = State().AddAnimation(0, "Idle", true, 0);
    EXPECT_FLOAT_EQ(idle->delay, 0.5f);
    TrackEntryPtr rise = State().AddAnimation(0, "Rise", false, 0.25f);
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("start Atk@1", "complete Atk@2", "end Atk@2", "start Idle@2",
                                    "end Idle@3", "start Rise@3"));
    EXPECT_EQ(skeleton->AnimationName(), "Rise");
    EXPECT_TRUE(idle->ended);
    EXPECT_FALSE(rise->ended);
}

TEST_F(SkeletonAnimationTest, AddAnimationOnAnEmptyTrackPlaysAtOnce) {
    State().AddAnimation(1, "Rise", false, 0);
    RunFor(0.75);
    EXPECT_THAT(events, ElementsAre("start Rise@1", "complete Rise@3"));
    EXPECT_EQ(State().GetCurrent(0), nullptr);
}

TEST_F(SkeletonAnimationTest, SetAnimationEndsWhatPlayedAndWhatWasQueued) {
    State().SetAnimation(0, "Idle", true);
    State().AddAnimation(0, "Atk", false, 0);
    RunFrames(1);
    State().SetAnimation(0, "Rise", false);
    EXPECT_THAT(events, ElementsAre("start Idle@1", "end Idle@1", "end Atk@1"));
    RunFor(1);
    EXPECT_EQ(skeleton->AnimationName(), "Rise");
}

TEST_F(SkeletonAnimationTest, ACompletionListenerMayPlayTheNextAnimation) {
    TrackEntryPtr atk = State().SetAnimation(0, "Atk", false);
    atk->onComplete = [this](TrackEntry&) { State().SetAnimation(0, "Idle", true); };
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("start Atk@1", "complete Atk@2", "end Atk@2", "start Idle@3"));
}

TEST_F(SkeletonAnimationTest, TimeScalesOfStateComponentAndEntryMultiply) {
    struct Case {
        float state, component, entry;
        int completeFrame;  // frame of the 0.5-s animation's completion, 0 for none in 8
    };
    for (Case c : {Case{1, 1, 1, 2}, Case{2, 1, 1, 1}, Case{1, 0.5f, 1, 4}, Case{1, 1, 0.25f, 8},
                   Case{0, 1, 1, 0}}) {
        SCOPED_TRACE(c.completeFrame);
        State().timeScale = c.state;
        skeleton->timeScale = c.component;
        const std::int64_t begin = Engine::Time::FrameCount();
        int frame = 0;
        TrackEntryPtr atk = State().SetAnimation(0, "Atk", false);
        atk->timeScale = c.entry;
        atk->onComplete = [&](TrackEntry&) {
            frame = static_cast<int>(Engine::Time::FrameCount() - begin);
        };
        RunFrames(8);
        EXPECT_EQ(frame, c.completeFrame);
    }
}

TEST_F(SkeletonAnimationTest, AnUnscaledSkeletonPlaysWhileTheEngineIsFrozen) {
    skeleton->useUnscaledTime = true;
    Engine::Time::SetTimeScale(0);
    State().SetAnimation(0, "Atk", false);
    RunFor(0.5);
    EXPECT_TRUE(State().GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonAnimationTest, KeyedEventsFireAtTheirTimesInEveryLoop) {
    std::vector<std::string> keyed;
    State().Event().Add([&](TrackEntry&, const Skeleton::EventInfo& e) {
        keyed.push_back(e.name + "@" + std::to_string(Engine::Time::FrameCount()));
    });
    State().SetAnimation(0, "Atk", true);
    RunFor(1);
    EXPECT_THAT(keyed, ElementsAre("swoosh@1", "hit@2", "swoosh@3", "hit@4"));
}

TEST_F(SkeletonAnimationTest, ClearTracksEndsEverythingAndARemovedListenerIsQuiet) {
    State().SetAnimation(0, "Idle", true);
    State().SetAnimation(2, "Atk", true);
    int id = State().Complete().Add([this](TrackEntry&) { Note("extra"); });
    State().Complete().Remove(id);
    RunFrames(2);
    State().ClearTracks();
    EXPECT_EQ(State().GetCurrent(0), nullptr);
    EXPECT_EQ(State().GetCurrent(2), nullptr);
    EXPECT_THAT(events, ElementsAre("start Idle@1", "start Atk@1", "complete Atk@2", "end Idle@2",
                                    "end Atk@2"));
}

TEST_F(SkeletonAnimationTest, ThePoseFlipsTintsAndSwapsSkinsAndAttachments) {
    Skeleton::SkeletonPose& pose = skeleton->Pose();
    EXPECT_EQ(pose.Skin(), "default");
    EXPECT_TRUE(pose.SetSkin("gold"));
    EXPECT_FALSE(pose.SetSkin("silver"));
    EXPECT_EQ(pose.Skin(), "gold");
    EXPECT_EQ(*pose.Attachment("weapon"), "sword");
    EXPECT_TRUE(pose.SetAttachment("weapon", "axe"));
    EXPECT_FALSE(pose.SetAttachment("shield", "round"));
    EXPECT_EQ(pose.Attachment("shield"), nullptr);
    pose.SetToSetupPose();
    EXPECT_EQ(*pose.Attachment("weapon"), "sword");
    EXPECT_TRUE(Log().Has("[Skeleton]Skeletons/hero: no skin silver"));
}

TEST_F(SkeletonAnimationTest, TheCanvasComponentPlaysLikeTheWorldOne) {
    auto* ui = Engine::SceneObject::Create("ui")->AddComponent<Skeleton::SkeletonGraphic>(
        "Skeletons/hero");
    TrackEntryPtr rise = ui->State().SetAnimation(0, "Rise", false);
    RunFor(0.75);
    EXPECT_TRUE(rise->IsComplete());
}

TEST_F(SkeletonAnimationTest, TheUtilitySpawnsOneObjectPerBoneAndFollowersCheckTheirBone) {
    auto* utility = object->AddComponent<Skeleton::SkeletonUtility>();
    Engine::Transform* root =
        utility->SpawnHierarchy(Skeleton::SkeletonUtilityBone::Mode::Follow, true, true, true);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Owner().Parent(), object);
    ASSERT_EQ(root->Owner().ChildCount(), 2u);
    auto* arm = root->Owner().FindChild("arm")->GetComponent<Skeleton::SkeletonUtilityBone>();
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->boneName, "arm");
    utility->SpawnHierarchy(Skeleton::SkeletonUtilityBone::Mode::Override, true, false, false);
    EXPECT_EQ(object->ChildCount(), 1u);  // the first hierarchy went

    auto* follower =
        Engine::SceneObject::Create("box", object)->AddComponent<Skeleton::BoneFollower>();
    follower->skeleton = skeleton;
    EXPECT_TRUE(follower->SetBone("root"));
    EXPECT_FALSE(follower->SetBone("tail"));

    auto* bare = Engine::SceneObject::Create("bare")->AddComponent<Skeleton::SkeletonUtility>();
    EXPECT_EQ(bare->SpawnHierarchy(Skeleton::SkeletonUtilityBone::Mode::Follow, true, true, true),
              nullptr);
    EXPECT_TRUE(Log().Has("[Skeleton]bare: no skeleton to spawn bones of"));
}

}  // namespace
