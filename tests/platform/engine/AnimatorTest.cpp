/*
 * Checks how an animator finds states, moves through them and reports the clip being played. The
 * fixture builds a controller with two states on layer 0 and hands it to an animator on a new
 * scene object; the tests then start states by name hash and run frames at a fixed rate. Override
 * controllers are checked through the same animator, by wrapping the shared controller. A last
 * test covers the order of events inside a clip.
 */
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimationClipPtr;
using Engine::Animator;

AnimationClipPtr Clip(std::string name, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
}

class AnimatorTest : public BrixelTest::EngineFixture {
  protected:
    // Four frames a second make each frame 0.25 seconds, which the time sums below rely on. The
    // second state is named "Leap" while its clip is named "Jump", so a lookup that confuses the
    // two names shows up.
    void SetUp() override {
        Engine::Application::SetTargetFrameRate(4);
        controller->AddState(0, walk);
        controller->AddState(0, jump, "Leap");
        animator = Engine::SceneObject::Create("Hero")->AddComponent<Animator>();
        animator->runtimeAnimatorController = controller;
    }
    AnimationClipPtr walk = Clip("Walk", 1);
    AnimationClipPtr jump = Clip("Jump", 2);
    std::shared_ptr<Engine::AnimatorController> controller =
        std::make_shared<Engine::AnimatorController>();
    Animator* animator = nullptr;
};

// A state added without a name takes its clip's name, as "Walk" does. A layer that does not exist,
// negative or too high, answers false.
TEST_F(AnimatorTest, StatesAreFoundByTheHashOfTheirOwnNameOnTheirLayer) {
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Walk")));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Leap")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Jump")));
    EXPECT_FALSE(animator->HasState(1, Animator::StringToHash("Walk")));
    EXPECT_FALSE(animator->HasState(-1, Animator::StringToHash("Walk")));
}

TEST_F(AnimatorTest, FramesMoveTheNormalisedTimeBySpeedOverClipLengthUnlessInPlayback) {
    // Starts a quarter of the way in; two frames add 0.5 / 2 = 0.25, giving 0.5.
    animator->Play(Animator::StringToHash("Leap"), 0, 0.25f);
    RunFrames(2);  // half a second of a two-second clip
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(0), 0.5f);
    // One frame at speed -2 moves the time by 0.25 * -2 / 2 = -0.25.
    animator->speed = -2;
    RunFrames(1);
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(0), 0.25f);
    animator->StartPlayback();
    RunFrames(3);
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(0), 0.25f);
    // The speed still applies: 0.5 * -2 / 2 = -0.5, taking 0.25 to -0.25. The result is neither
    // clamped nor wrapped at zero.
    animator->Advance(0.5f);  // still moves it by hand
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(0), -0.25f);
}

TEST_F(AnimatorTest, CurrentClipsAreTheClipOfTheStatePlaying) {
    EXPECT_TRUE(animator->CurrentClips(0).empty());
    animator->Play(Animator::StringToHash("Leap"));
    ASSERT_EQ(animator->CurrentClips(0).size(), 1u);
    EXPECT_EQ(animator->CurrentClips(0)[0], jump);
    // Playing an unknown state does not leave the previous one showing: the layer ends up with no
    // clip.
    animator->Play(Animator::StringToHash("Nowhere"));
    EXPECT_TRUE(animator->CurrentClips(0).empty());
}

// Overrides are keyed by the name of the base clip, not of the state, so "Jump" changes what the
// state "Leap" shows. The second override wraps the first, and what it does not replace itself
// comes from there.
TEST_F(AnimatorTest, AnOverrideShowsItsClipsUnderTheBaseStatesAndChains) {
    auto first = std::make_shared<Engine::AnimatorOverrideController>(controller);
    // Shares the name of the clip it replaces, so only the pointer comparison below tells the two
    // apart.
    AnimationClipPtr run = Clip("Walk", 0.5f);
    first->Override("Walk", run);
    auto second = std::make_shared<Engine::AnimatorOverrideController>(first);
    AnimationClipPtr hop = Clip("Hop", 0.25f);
    second->Override("Jump", hop);

    animator->runtimeAnimatorController = second;
    animator->Play(Animator::StringToHash("Walk"));
    EXPECT_EQ(animator->CurrentClips(0)[0], run);
    animator->Play(Animator::StringToHash("Leap"));
    EXPECT_EQ(animator->CurrentClips(0)[0], hop);
    ASSERT_EQ(second->AnimationClips().size(), 2u);
    EXPECT_EQ(controller->AnimationClips()[0], walk);  // the base is untouched
}

TEST_F(AnimatorTest, AddingAStateOfAnExistingNameReplacesIt) {
    // The animator already holds this controller through a shared pointer, so it sees the replaced
    // state without being given the controller again.
    controller->AddState(0, Clip("Other", 4), "Walk");
    EXPECT_EQ(controller->AnimationClips().size(), 2u);
    animator->Play(Animator::StringToHash("Walk"));
    EXPECT_EQ(animator->CurrentClips(0)[0]->name, "Other");
}

TEST(AnimationClipTest, EventsAreKeptInTimeOrder) {
    AnimationClip clip;
    clip.AddEvent({"b", 0, 0.5f});
    clip.AddEvent({"a", 0, 0.1f});
    clip.AddEvent({"c", 0, 0.9f});
    ASSERT_EQ(clip.Events().size(), 3u);
    EXPECT_EQ(clip.Events()[0].functionName, "a");
    EXPECT_EQ(clip.Events()[2].functionName, "c");
}

}  // namespace
