/*
 * Runs ArmatureHelper over a small armature loaded from a JSON description that the fixture
 * writes, and checks playback, events, slots and display settings. Tests start an animation
 * through the helper, let engine time pass with RunFor, and then read the play state, which stays
 * reachable after a stop. The play count decides how a run ends: 0 repeats without end, while a
 * positive count leads to completion. Several calls are also made with a missing component, slot
 * or animation, to fix what the helper does then.
 */
#include "presentation/media/ArmatureHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "skeleton/ArmatureEvent.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::ArmatureHelper;

// Quarter-second frames and an armature on "dragon".
class ArmatureHelperTest : public BrixelTest::EngineFixture {
  protected:
    // At 4 frames a second a frame lasts 0.25 s, so the durations passed to RunFor in these tests
    // are whole numbers of frames. The description is written before the component is created from
    // it, and the component's path leaves out the ".json". The numbers under "animations" are
    // lengths in seconds.
    void SetUp() override {
        Engine::Application::SetTargetFrameRate(4);
        WriteResource("Skeletons/dragon.json", R"({
            "animations": { "Idle": 1.0, "Fly": 0.5 },
            "slots": { "wing": "wing_a" },
            "bones": [ "root" ]
        })");
        dragon = Engine::SceneObject::Create("dragon");
        armature = dragon->AddComponent<Skeleton::ArmatureComponent>("Skeletons/dragon");
    }

    Engine::SceneObject* dragon = nullptr;
    Skeleton::ArmatureComponent* armature = nullptr;
};

TEST_F(ArmatureHelperTest, DefaultAnimationPlaysIdleForEver) {
    // This object has no armature component, and the call must pass over it without failing.
    ArmatureHelper::PlayDefaultAnim(Engine::SceneObject::Create("plain"));
    ArmatureHelper::PlayDefaultAnim(dragon);
    RunFor(5);
    EXPECT_TRUE(ArmatureHelper::IsPlayingAnim(*armature, "Idle"));
    // A play count of 0 means endless, which is why Idle, 1 s long, is still playing after 5 s.
    EXPECT_EQ(0, ArmatureHelper::GetAnimState(*armature, "Idle")->playTimes);
}

TEST_F(ArmatureHelperTest, PlayOnceCompletesAndFadeInRecordsItsTime) {
    ArmatureHelper::PlayAnim(*armature, "Fly");
    // Fly lasts 0.5 s, so this runs one frame past its end.
    RunFor(0.75);
    EXPECT_TRUE(ArmatureHelper::IsCompletedPlayingAnim(*armature, "Fly"));
    EXPECT_FALSE(ArmatureHelper::IsPlayingAnim(*armature, "Fly"));
    // An animation that was never started does not count as completed.
    EXPECT_FALSE(ArmatureHelper::IsCompletedPlayingAnim(*armature, "Idle"));

    Skeleton::ArmaturePlayState* state = ArmatureHelper::LoopFadeInPlayAnim(*armature, "Idle");
    ASSERT_NE(nullptr, state);
    // No fade time was passed, so 0.1 s is what the helper fills in, as are layer 0 and the empty
    // group.
    EXPECT_FLOAT_EQ(0.1f, state->fadeInTime);
    EXPECT_EQ(0, state->playTimes);
    EXPECT_EQ(0, state->layer);
    EXPECT_TRUE(state->group.empty());
}

TEST_F(ArmatureHelperTest, ContinueGoesOnFromWhereTheStopLeftIt) {
    ArmatureHelper::LoopPlayAnim(*armature, "Idle");
    RunFor(0.5);
    ArmatureHelper::StopAnim(*armature);
    Skeleton::ArmaturePlayState* state = ArmatureHelper::GetAnimState(*armature, "Idle");
    const float at = state->currentTime;
    RunFor(0.5);
    EXPECT_FLOAT_EQ(at, state->currentTime);
    EXPECT_FALSE(ArmatureHelper::IsPlayingAnim(*armature, "Idle"));

    // Continuing hands back the same state object with its play count rewritten, so `state` stays
    // valid for the checks that follow.
    EXPECT_EQ(state, ArmatureHelper::ContinuePlayAnim(*armature, 2));
    EXPECT_EQ(2, state->playTimes);
    RunFor(0.25);
    EXPECT_GT(state->currentTime, at);
    // With the 0.25 s above this makes 2.25 s since continuing, more than the 2 s that two full
    // plays of Idle can take.
    RunFor(2);
    EXPECT_TRUE(ArmatureHelper::IsCompletedPlayingAnim(*armature, "Idle"));
}

TEST_F(ArmatureHelperTest, ContinueAfterCompletionStartsAgain) {
    // Nothing has been played yet, so there is no state to go on with and the result is null.
    EXPECT_EQ(nullptr, ArmatureHelper::ContinuePlayAnim(*armature, 1));
    ArmatureHelper::PlayAnim(*armature, "Fly");
    RunFor(1);
    Skeleton::ArmaturePlayState* state = ArmatureHelper::ContinuePlayAnim(*armature, 1);
    ASSERT_NE(nullptr, state);
    EXPECT_FLOAT_EQ(0, state->currentTime);
    EXPECT_TRUE(ArmatureHelper::IsPlayingAnim(*armature, "Fly"));
}

TEST_F(ArmatureHelperTest, EventListenersByKindUntilRemoved) {
    std::vector<std::string> heard;
    // The listener holds `heard` by reference, so it must not be called once the test has
    // returned; the removals below see to that.
    auto note = [&heard](const Skeleton::ArmatureEvent& e) {
        heard.push_back(std::string(e.type) + ":" + e.animationName);
    };
    // The returned ids are kept because each removal needs the one its matching Add call gave.
    const int start = ArmatureHelper::AddStartEvent(*armature, note);
    const int loop = ArmatureHelper::AddLoopCompleteEvent(*armature, note);
    const int complete = ArmatureHelper::AddCompleteEvent(*armature, note);
    ArmatureHelper::PlayAnim(*armature, "Fly", 2);
    // Two plays of 0.5 s end within 1.5 s. The first end raises loopComplete and the last raises
    // complete alone, so three events are heard and not four.
    RunFor(1.5);
    EXPECT_EQ((std::vector<std::string>{"start:Fly", "loopComplete:Fly", "complete:Fly"}), heard);

    ArmatureHelper::RemoveStartEvent(*armature, start);
    ArmatureHelper::RemoveLoopCompleteEvent(*armature, loop);
    ArmatureHelper::RemoveCompleteEvent(*armature, complete);
    ArmatureHelper::PlayAnim(*armature, "Fly", 2);
    RunFor(1.5);
    EXPECT_EQ(3u, heard.size());
}

TEST_F(ArmatureHelperTest, SlotsBonesAndDisplays) {
    EXPECT_NE(nullptr, ArmatureHelper::GetBone(*armature, "root"));
    EXPECT_EQ(nullptr, ArmatureHelper::GetBone(*armature, "tail"));
    // A slot that shows no object and a slot that does not exist both give null, so callers cannot
    // tell them apart by this result.
    EXPECT_EQ(nullptr, ArmatureHelper::GetSlotSceneObject(*armature, "wing"));
    EXPECT_EQ(nullptr, ArmatureHelper::GetSlotSceneObject(*armature, "none"));
    Engine::SceneObject* shown = Engine::SceneObject::Create("shown");
    ArmatureHelper::GetSlot(*armature, "wing")->display = shown;
    EXPECT_EQ(shown, ArmatureHelper::GetSlotSceneObject(*armature, "wing"));

    ArmatureHelper::ReplaceSelfSlotDisplay(*armature, "wing", "wing_b", 1);
    const Skeleton::ArmatureSlot* slot = ArmatureHelper::GetSlot(*armature, "wing");
    EXPECT_EQ("wing_b", slot->displayName);
    EXPECT_EQ(1, slot->displayIndex);
    // Replacing the display by name also lets go of the object assigned to the slot before.
    EXPECT_EQ(nullptr, ArmatureHelper::GetSlotSceneObject(*armature, "wing"));
    ArmatureHelper::ReplaceSelfSlotDisplay(*armature, "none", "wing_b", 1);
}

TEST_F(ArmatureHelperTest, SortingFlipTimeScaleAndDeletion) {
    // The order is set through the scene object and read back from its component.
    ArmatureHelper::SetSortingOrder(dragon, 5);
    EXPECT_EQ(5, ArmatureHelper::GetSortingOrder(*armature));
    ArmatureHelper::SetFlipX(*armature, true);
    EXPECT_TRUE(ArmatureHelper::GetFlipX(*armature));
    ArmatureHelper::SetAnimTimeScale(*armature, 0.5f);
    EXPECT_FLOAT_EQ(0.5f, ArmatureHelper::GetAnimTimeScale(*armature));

    ArmatureHelper::DeleteAnim(dragon);
    // A frame passes before the check, so the component need not vanish within the call. The
    // second deletion then meets an object with no armature left.
    RunFrames(1);
    EXPECT_EQ(nullptr, ArmatureHelper::GetAnimCom(dragon));
    ArmatureHelper::DeleteAnim(dragon);
}

}  // namespace
