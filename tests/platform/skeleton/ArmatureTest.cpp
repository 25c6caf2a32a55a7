#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/scene/SceneObject.h"
#include "skeleton/ArmatureComponent.h"

namespace {

using Skeleton::ArmatureComponent;
using Skeleton::ArmatureEvent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ArmatureTest : public BrixelTest::SkeletonFixture {
  protected:
    void SetUp() override {
        SkeletonFixture::SetUp();
        object = Engine::SceneObject::Create("dragon");
        armature = object->AddComponent<ArmatureComponent>("Skeletons/hero");
        for (std::string_view type :
             {ArmatureEvent::kStart, ArmatureEvent::kLoopComplete, ArmatureEvent::kComplete,
              ArmatureEvent::kFrameEvent, ArmatureEvent::kSoundEvent}) {
            armature->AddEventListener(type, [this](const ArmatureEvent& e) {
                Note(std::string(e.type) + " " + e.animationName +
                     (e.name.empty() ? "" : " " + e.name));
            });
        }
    }
    Skeleton::ArmatureAnimation& Animation() { return armature->Animation(); }
    Engine::SceneObject* object = nullptr;
    ArmatureComponent* armature = nullptr;
};

TEST_F(ArmatureTest, PlayTimesCountLoopsAndTheLastOneCompletes) {
    Animation().Play("Rise", 2);
    EXPECT_TRUE(Animation().IsPlaying());
    RunFor(2);
    EXPECT_THAT(events, ElementsAre("start Rise@1", "loopComplete Rise@3", "complete Rise@6"));
    EXPECT_FALSE(Animation().IsPlaying());
    EXPECT_TRUE(Animation().IsCompleted());
    EXPECT_EQ(Animation().GetState("Rise")->currentPlayTimes, 2);
}

TEST_F(ArmatureTest, ZeroPlayTimesLoopsForEver) {
    Animation().Play("Idle", 0);
    RunFor(3);
    EXPECT_THAT(events, ElementsAre("start Idle@1", "loopComplete Idle@4", "loopComplete Idle@8",
                                    "loopComplete Idle@12"));
    EXPECT_TRUE(Animation().IsPlaying());
}

TEST_F(ArmatureTest, KeyedEventsArriveAsFrameOrSoundEvents) {
    Animation().FadeIn("Atk", 0.1f, 1);
    EXPECT_FLOAT_EQ(Animation().GetState("Atk")->fadeInTime, 0.1f);
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("start Atk@1", "soundEvent Atk swoosh@1",
                                    "frameEvent Atk hit@2", "complete Atk@2"));
}

TEST_F(ArmatureTest, StopHaltsAndPlayingTheLastAnimationAgainContinues) {
    Animation().Play("Idle", 0);
    RunFrames(1);
    Animation().Stop();
    RunFor(2);
    EXPECT_FALSE(Animation().IsPlaying());
    EXPECT_FLOAT_EQ(Animation().GetState("Idle")->currentTime, 0.25f);
    Animation().Play(Animation().LastAnimationName(), 1);
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("start Idle@1", "start Idle@10", "complete Idle@13"));
}

TEST_F(ArmatureTest, TimeScaleSpeedsTheAnimation) {
    Animation().timeScale = 2;
    Animation().Play("Idle", 1);
    RunFor(0.5);
    EXPECT_TRUE(Animation().IsCompleted());
}

TEST_F(ArmatureTest, AListenerMayStartAnotherAnimationOnCompletion) {
    armature->AddEventListener(ArmatureEvent::kComplete, [this](const ArmatureEvent& e) {
        if (e.animationName == "Atk") {
            Animation().Play("Rise", 1);
        }
    });
    Animation().Play("Atk", 1);
    RunFor(1.5);
    EXPECT_EQ(Animation().LastAnimationName(), "Rise");
    EXPECT_THAT(events,
                ElementsAre("start Atk@1", "soundEvent Atk swoosh@1", "frameEvent Atk hit@2",
                            "complete Atk@2", "start Rise@3", "complete Rise@5"));
}

TEST_F(ArmatureTest, UnknownNamesAreRefusedAndRemovedListenersStayQuiet) {
    EXPECT_EQ(Animation().Play("Fly"), nullptr);
    EXPECT_TRUE(Log().Has("[Skeleton]Skeletons/hero: cannot play animation Fly"));
    EXPECT_EQ(armature->AddEventListener("bogus", [](const ArmatureEvent&) {}), 0);
    int id = armature->AddEventListener(ArmatureEvent::kStart,
                                        [this](const ArmatureEvent&) { Note("second"); });
    armature->RemoveEventListener(ArmatureEvent::kStart, id);
    Animation().Play("Idle");
    RunFrames(1);
    EXPECT_THAT(events, ElementsAre("start Idle@1"));
}

TEST_F(ArmatureTest, SlotsAndBonesComeFromTheData) {
    ASSERT_NE(armature->GetSlot("weapon"), nullptr);
    EXPECT_EQ(armature->GetSlot("weapon")->displayName, "sword");
    armature->GetSlot("weapon")->ReplaceDisplay("axe", 1);
    EXPECT_EQ(armature->GetSlot("weapon")->displayIndex, 1);
    EXPECT_EQ(armature->GetSlot("shield"), nullptr);
    EXPECT_NE(armature->GetBone("arm"), nullptr);
    EXPECT_EQ(armature->GetBone("tail"), nullptr);
}

TEST_F(ArmatureTest, WithoutDataTheArmatureIsIdle) {
    auto* idle =
        Engine::SceneObject::Create("idle")->AddComponent<ArmatureComponent>("Skeletons/none");
    EXPECT_TRUE(
        Log().Has("[Skeleton]Skeletons/none: skeleton data not found, the skeleton stays "
                  "idle"));
    EXPECT_EQ(idle->Animation().Play("Idle"), nullptr);
    RunFrames(2);
    EXPECT_FALSE(idle->Animation().IsPlaying());
}

TEST_F(ArmatureTest, DisposeRemovesTheArmatureAtTheEndOfTheFrame) {
    Animation().Play("Idle", 0);
    armature->Dispose();
    RunFrames(1);
    EXPECT_EQ(object->GetComponent<ArmatureComponent>(), nullptr);
    RunFrames(4);
    EXPECT_THAT(events, ElementsAre("start Idle@1"));
}

}  // namespace
