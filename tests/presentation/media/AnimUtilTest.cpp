/*
 * Drives AnimUtil's static helpers against a live Animator whose two-layer controller is built
 * afresh for each test. Most tests act through AnimUtil and then read the result back, through its
 * own queries or from the animator's counters and fields. Checks made straight after a play call
 * see the state before a frame has run; RunFrames moves time on in quarter-second steps. The
 * fixture keeps shared pointers to two of the controller's clips, so a test can inspect the very
 * objects the animator works on.
 */
#include "presentation/media/AnimUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MediaFixture.h"
#include "engine/render/Animator.h"
#include "presentation/media/AnimConst.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimationClipPtr;
using Engine::Animator;
using QuorelCore::AnimConst;
using QuorelCore::AnimUtil;

// Takes the length in seconds. Each call makes a separate object, so two clips can share a name
// and still differ, as the second "Atk" in the controller replacement test does.
AnimationClipPtr Clip(std::string name, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
}

// An animator whose controller shows "Idle" (2 s) and "Atk" (0.5 s) on layer 0 and "Blink" on
// layer 1.
class AnimUtilTest : public BrixelTest::MediaFixture {
  protected:
    // The base class has to be set up first, because `object`, which receives the animator, comes
    // from it.
    void SetUp() override {
        MediaFixture::SetUp();
        animator = object->AddComponent<Animator>();
        controller = std::make_shared<Engine::AnimatorController>();
        // Idle is added before Atk, and the reverse-play test depends on that order: it expects
        // the first clip whatever name it passes.
        controller->AddState(0, idle);
        controller->AddState(0, atk);
        controller->AddState(1, Clip("Blink", 1));
        animator->runtimeAnimatorController = controller;
    }
    AnimationClipPtr idle = Clip("Idle", 2);
    AnimationClipPtr atk = Clip("Atk", 0.5f);
    std::shared_ptr<Engine::AnimatorController> controller;
    Animator* animator = nullptr;
};

TEST_F(AnimUtilTest, TheConstantHashesAreTheAnimatorsHashesOfTheStateNames) {
    EXPECT_EQ(AnimConst::IdleHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(AnimConst::AtkHash, AnimUtil::GetAnimNameHash("Atk"));
    EXPECT_EQ(AnimConst::RiseHash, Animator::StringToHash("Rise"));
    // The two inequality checks catch a value copied from one constant to another, which comparing
    // with the hasher would miss for names not listed above.
    EXPECT_NE(AnimConst::SkillHash, AnimConst::DizzyHash);
    EXPECT_NE(AnimConst::MoveHash, AnimConst::IdleHash);
}

struct FrameCase {
    float keyFrame;
    float frameRate;
    float seconds;
};

TEST_F(AnimUtilTest, AKeyFramesTimeIsItsFrameOverTheFrameRate) {
    // Frame 5 at 10 frames a second is 5 / 10 = 0.5 s, a case that would come out as 0 if the
    // division were done on integers.
    const FrameCase cases[] = {{12, 6, 2}, {0, 10, 0}, {5, 10, 0.5f}, {16, 8, 2}};
    for (const FrameCase& c : cases) {
        EXPECT_NEAR(AnimUtil::GetAnimTimeByAnimFrame(c.keyFrame, c.frameRate), c.seconds, 1e-5f)
            << c.keyFrame << " at " << c.frameRate;
    }
}

TEST_F(AnimUtilTest, ClipLengthIsZeroForAnythingMissing) {
    EXPECT_FLOAT_EQ(AnimUtil::GetClipLength(animator, "Idle"), 2);
    EXPECT_FLOAT_EQ(AnimUtil::GetClipLength(animator, "Blink"), 1);
    EXPECT_FLOAT_EQ(AnimUtil::GetClipLength(animator, ""), 0);
    EXPECT_FLOAT_EQ(AnimUtil::GetClipLength(animator, "Dizzy"), 0);
    EXPECT_FLOAT_EQ(AnimUtil::GetClipLength(nullptr, "Idle"), 0);
    // The animator itself is still valid here, so the helper has to check for an absent controller
    // as well as for a null animator.
    animator->runtimeAnimatorController = nullptr;
    EXPECT_FLOAT_EQ(AnimUtil::GetClipLength(animator, "Idle"), 0);
}

TEST_F(AnimUtilTest, StatesAreLookedUpOnLayerZeroAndClipsAcrossTheController) {
    EXPECT_TRUE(AnimUtil::HasAnimState(animator, "Atk"));
    EXPECT_FALSE(AnimUtil::HasAnimState(animator, "Blink"));  // layer 1 only
    // A clip being found is therefore no proof that a state of that name can be found: the two
    // lookups disagree on "Blink".
    EXPECT_TRUE(AnimUtil::HasAnimClip(animator, "Blink"));
    EXPECT_FALSE(AnimUtil::HasAnimClip(animator, "Move"));
    EXPECT_FALSE(AnimUtil::HasAnimState(nullptr, "Atk"));
}

TEST_F(AnimUtilTest, PlayingByNameStartsTheStateAndProgressFollowsItsClip) {
    AnimUtil::PlayAnim(animator, "Atk");
    EXPECT_TRUE(AnimUtil::IsPlayingAnim(animator, "Atk"));
    EXPECT_FALSE(AnimUtil::IsPlayingAnim(animator, "Idle"));
    // Progress is a fraction of the clip's length, not seconds: 0.25 s into the 0.5 s clip reads
    // 0.25 / 0.5 = 0.5.
    EXPECT_FLOAT_EQ(AnimUtil::GetCurrAnimProgress(animator), 0);
    RunFrames(1);  // a quarter second of a half-second clip
    EXPECT_FLOAT_EQ(AnimUtil::GetCurrAnimProgress(animator), 0.5f);
    AnimUtil::PlayAnim(animator, AnimConst::IdleHash);
    EXPECT_TRUE(AnimUtil::IsPlayingAnim(animator, "Idle"));
}

TEST_F(AnimUtilTest, ResetAnimFrameAppliesThePoseWithoutMovingOn) {
    AnimUtil::PlayAnim(animator, "Idle");
    const int before = animator->AdvanceCount();
    AnimUtil::ResetAnimFrame(animator);
    // One more advance shows that the pose was evaluated, and the progress still at 0 shows that
    // the evaluation carried no time with it.
    EXPECT_EQ(animator->AdvanceCount(), before + 1);
    EXPECT_FLOAT_EQ(AnimUtil::GetCurrAnimProgress(animator), 0);
}

TEST_F(AnimUtilTest, ReversePlayStartsTheFirstClipFromItsEndBackwards) {
    AnimUtil::PlayReverseAnim(animator, "Atk");  // the name is not consulted
    EXPECT_TRUE(animator->IsInPlayback());
    EXPECT_FLOAT_EQ(animator->speed, -1);
    EXPECT_TRUE(AnimUtil::IsPlayingAnim(animator, "Idle"));
    // Progress 1 is the clip's end, so at speed -1 the whole length is left to run back through.
    EXPECT_FLOAT_EQ(AnimUtil::GetCurrAnimProgress(animator), 1);
}

TEST_F(AnimUtilTest, AnEventGoesOnTheMatchingCurrentClipOnly) {
    AnimUtil::PlayAnim(animator, "Atk");
    AnimUtil::AddEvent(animator, "Idle", 0.1f, "OnHit", 1);  // not current: nothing
    AnimUtil::AddEvent(animator, "Atk", 0.3f, "OnHit", 2.5f);
    // The controller holds these same clip objects, so an event put on the wrong clip would show
    // up here.
    EXPECT_TRUE(idle->Events().empty());
    ASSERT_EQ(atk->Events().size(), 1u);
    EXPECT_EQ(atk->Events()[0].functionName, "OnHit");
    EXPECT_FLOAT_EQ(atk->Events()[0].floatParameter, 2.5f);
    EXPECT_FLOAT_EQ(atk->Events()[0].time, 0.3f);
}

TEST_F(AnimUtilTest, BindPointRootAddsTheThreePointsOnTheAnimatorsLayerAndRebinds) {
    // Set before the call, so the new points have to take their layer from the animator's object
    // to pass.
    object->GetTransform().SetLayer(5);
    AnimUtil::BindPointRoot(animator);
    for (const char* name : {"root_head", "root_arm", "root_leg"}) {
        Engine::SceneObject* point = object->FindChild(name);
        ASSERT_NE(point, nullptr) << name;
        EXPECT_EQ(point->GetTransform().Layer(), 5) << name;
    }
    // One rebind covers all three points, rather than one for each.
    EXPECT_EQ(animator->RebindCount(), 1);
}

TEST_F(AnimUtilTest, AReplacedControllerShowsTheNewClipsUnderTheOldStates) {
    Animator* target = Engine::SceneObject::Create("Target")->AddComponent<Animator>();
    AnimationClipPtr newAtk = Clip("Atk", 1.5f);
    AnimationClipPtr unrelated = Clip("Dance", 3);
    // Replacement goes by clip name: Atk changes from 0.5 s to 1.5 s, Idle has no counterpart and
    // keeps 2 s, and Dance matches nothing in the template and is dropped.
    AnimUtil::ReplaceAnimatorController(animator, target, {newAtk, unrelated});
    EXPECT_FLOAT_EQ(AnimUtil::GetClipLength(target, "Atk"), 1.5f);
    EXPECT_FLOAT_EQ(AnimUtil::GetClipLength(target, "Idle"), 2);
    EXPECT_FALSE(AnimUtil::HasAnimClip(target, "Dance"));
    EXPECT_TRUE(AnimUtil::HasAnimState(target, "Atk"));
    // The template keeps its own clips.
    EXPECT_FLOAT_EQ(AnimUtil::GetClipLength(animator, "Atk"), 0.5f);
}

TEST_F(AnimUtilTest, APlayableClipRunsOnGameTimeThroughItsOutput) {
    AnimUtil::PlayableClip(animator, atk);
    // Two quarter-second frames bring the direct time to 2 * 0.25 = 0.5 s.
    RunFrames(2);
    EXPECT_EQ(animator->DirectClip(), atk);
    EXPECT_EQ(animator->DirectOutputName(), "Animation");
    EXPECT_FLOAT_EQ(animator->DirectTime(), 0.5f);
}

}  // namespace
