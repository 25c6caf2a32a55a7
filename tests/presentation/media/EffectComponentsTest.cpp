/*
 * Checks the small effect components: a timed task, a position shake, fill colour overrides,
 * particle control and the frame rate switch. The fixture supplies the object that carries the
 * component under test in most cases, and the events list for callbacks. Time moves in steps of
 * 0.25 s, so the frame counts in the tests are durations times four. Setting the time scale to 0
 * stops scaled time while frames go on, which is how scaled and unscaled behaviour are told apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MediaFixture.h"
#include "engine/app/Application.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "presentation/media/EffectTask.h"
#include "presentation/media/EffectUtil.h"
#include "presentation/media/MPBFillColor.h"
#include "presentation/media/OnDemandRendering.h"
#include "presentation/media/ParticaleUnscaledTime.h"
#include "presentation/media/ShaderPropertyConst.h"
#include "presentation/media/ShakePosition.h"

namespace {

using Engine::Color;
using Engine::Vector3;
using QuorelCore::EffectTask;
using QuorelCore::ShakePosition;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

class EffectComponentsTest : public BrixelTest::MediaFixture {
  protected:
    // Notes the frame the task ran in and the object it was given.
    EffectTask* Task(float duration) {
        EffectTask* task = object->AddComponent<EffectTask>();
        task->duration = duration;
        task->taskFunc = [this](Engine::SceneObject* given) {
            events.push_back((given == object ? "own@" : "other@") +
                             std::to_string(Engine::Time::FrameCount()));
        };
        return task;
    }
};

// Three frames run although one is enough, to show that a zero duration fires once and not in
// every frame.
TEST_F(EffectComponentsTest, ATaskOfNoDurationRunsInTheFrameItStarts) {
    Task(0);
    RunFrames(3);
    EXPECT_THAT(events, ::testing::ElementsAre("own@1"));
}

// 2 s are 8 frames of 0.25 s, so nothing may happen after 7. The ten frames at the end show that
// the task does not start over by itself.
TEST_F(EffectComponentsTest, ATaskRunsOnceItsDurationOfScaledTimeHasPassed) {
    EffectTask* task = Task(2);
    RunFrames(7);  // 1.75 s
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(task->IsTiming());
    RunFrames(1);
    EXPECT_THAT(events, ::testing::ElementsAre("own@8"));
    EXPECT_FALSE(task->IsTiming());
    RunFrames(10);
    EXPECT_EQ(events.size(), 1u);
}

// Ten frames at scale 0 add nothing to the task's time, so after the clock resumes it still needs
// the full 0.5 s, two frames.
TEST_F(EffectComponentsTest, AStoppedClockHoldsTheTask) {
    Task(0.5f);
    Engine::Time::SetTimeScale(0);
    RunFrames(10);
    EXPECT_TRUE(events.empty());
    Engine::Time::SetTimeScale(1);
    RunFrames(2);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(EffectComponentsTest, ADisabledAndReenabledTaskTimesFromZeroAgain) {
    EffectTask* task = Task(1);
    RunFrames(3);  // 0.75 s
    // Deactivating clears the timer at once, before another frame runs.
    object->SetActive(false);
    EXPECT_FALSE(task->IsTiming());
    EXPECT_FLOAT_EQ(task->CurrTime(), 0);
    RunFrames(2);
    object->SetActive(true);
    // Frames 6 to 8 bring the new count to 0.75 s, and frame 9 completes the 1 s. With the old
    // 0.75 s kept, frame 6 would already have fired.
    RunFrames(3);
    EXPECT_TRUE(events.empty());  // had it kept 0.75 s it would have run
    RunFrames(1);
    EXPECT_THAT(events, ::testing::ElementsAre("own@9"));
}

TEST_F(EffectComponentsTest, ExecuteRestartsAndResetStops) {
    EffectTask* task = Task(0.5f);
    RunFrames(1);
    // Stops the task halfway, at 0.25 of 0.5 s. The four frames that follow would have been ample
    // to finish it.
    task->Reset();
    RunFrames(4);
    EXPECT_TRUE(events.empty());
    // Starts from zero without the object being switched off and on: frames 6 and 7 make up the
    // 0.5 s, hence "own@7".
    task->Execute();
    RunFrames(2);
    EXPECT_THAT(events, ::testing::ElementsAre("own@7"));
    task->taskFunc = nullptr;  // a task without a callback runs nothing, safely
    task->Execute();
    RunFrames(3);
    EXPECT_EQ(events.size(), 1u);
}

class ShakePositionTest : public BrixelTest::MediaFixture {
  protected:
    // The rest position differs on each axis, so a mix-up of axes shows. With magnitude 2 along y,
    // the height has to stay between 2 and 4.
    void SetUp() override {
        MediaFixture::SetUp();
        object->GetTransform().SetLocalPosition({1, 2, 3});
        shake = object->AddComponent<ShakePosition>();
        shake->shakeData = std::make_shared<QuorelCore::ShakePositionData>();
        shake->duration = 1;
        shake->magnitude = 2;
        shake->direction = {0, 1, 0};
    }
    ShakePosition* shake = nullptr;
};

TEST_F(ShakePositionTest, TheObjectFollowsTheCurveAndEndsWhereItStarted) {
    shake->Shake();
    EXPECT_TRUE(shake->isInShake);
    RunFrames(1);
    const Vector3 moved = object->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(moved.x, 1);
    EXPECT_GT(moved.y, 2);
    EXPECT_LT(moved.y, 4);
    // Seven frames in total, 1.75 s, are well past the 1 s duration, so the end of the shake and
    // the return to the start have both happened.
    RunFrames(6);
    EXPECT_FALSE(shake->isInShake);
    const Vector3 back = object->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(back.x, 1);
    EXPECT_FLOAT_EQ(back.y, 2);
    EXPECT_FLOAT_EQ(back.z, 3);
}

// A turn of 90 degrees about z takes (0, 1, 0) to (-1, 0, 0), so x drops below 1 while y stays at
// 2 but for rounding.
TEST_F(ShakePositionTest, TheDirectionIsTurnedByTheObjectsRotation) {
    object->GetTransform().SetLocalEulerAngles({0, 0, 90});  // local up is world -x
    shake->shakeData = std::make_shared<QuorelCore::ShakePositionData>();
    shake->Shake();
    RunFrames(1);
    const Vector3 moved = object->GetTransform().LocalPosition();
    EXPECT_LT(moved.x, 1);
    EXPECT_NEAR(moved.y, 2, 1e-4f);
}

TEST_F(ShakePositionTest, AShakeDuringAShakeOrWithoutDataDoesNothing) {
    shake->Shake();
    RunFrames(2);
    shake->Shake();  // would restart from the moved position if taken
    RunFrames(8);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().y, 2);

    // Without data Shake must return before it raises isInShake; a flag left up would block later
    // shakes.
    shake->shakeData = nullptr;
    shake->Shake();
    EXPECT_FALSE(shake->isInShake);
}

TEST_F(ShakePositionTest, DisablingMidShakePutsTheObjectBackAndAllowsANewShake) {
    shake->Shake();
    RunFrames(2);
    // Makes sure the object really is displaced, as otherwise the restore check below would pass
    // without proving anything.
    ASSERT_NE(object->GetTransform().LocalPosition().y, 2);
    // The position and the flag are checked with no frame in between: putting the object back is
    // part of being disabled and cannot wait for an update.
    object->SetActive(false);
    EXPECT_FALSE(shake->isInShake);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().y, 2);
    object->SetActive(true);
    shake->Shake();
    EXPECT_TRUE(shake->isInShake);
    RunFrames(8);
    EXPECT_FALSE(shake->isInShake);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().y, 2);
}

// Two keys with flat tangents give the Hermite curve 3t^2 - 2t^3, which at 0.5 is 0.75 - 0.25 =
// 0.5. That middle value alone would fit a straight line too, so the tangents are checked as well.
TEST(ShakePositionDataTest, TheDefaultCurveRisesFromZeroToOneWithFlatEnds) {
    const QuorelCore::ShakePositionData data;
    ASSERT_EQ(data.shakeCurve.Length(), 2);
    EXPECT_FLOAT_EQ(data.shakeCurve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(data.shakeCurve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(data.shakeCurve.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(data.shakeCurve.Keys()[0].outTangent, 0);
    EXPECT_FLOAT_EQ(data.shakeCurve.Keys()[1].inTangent, 0);
}

class MPBFillColorTest : public BrixelTest::MediaFixture {
  protected:
    void SetUp() override {
        MediaFixture::SetUp();
        renderer = object->AddComponent<Engine::MeshRenderer>();
        fill = object->AddComponent<QuorelCore::MPBFillColor>();
    }
    // Copies the overrides out of the renderer into a fresh block, so it shows what was really
    // applied and not what the component still holds back.
    Engine::MaterialPropertyBlock Applied() const {
        Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block;
    }
    Engine::MeshRenderer* renderer = nullptr;
    QuorelCore::MPBFillColor* fill = nullptr;
};

// SetProperty only fills the component's own block; the renderer has none until ApplyPropertyBlock
// hands it over. The overload that takes just a phase changes that value and applies the block
// with the earlier colour still in it.
TEST_F(MPBFillColorTest, WritesWaitForApplyAndReachTheRendererByTheirPropertyIds) {
    EXPECT_EQ(QuorelCore::MPBFillColor::FillColor, Engine::Shader::PropertyToID("_FillColor"));
    EXPECT_EQ(QuorelCore::MPBFillColor::FillPhase, Engine::Shader::PropertyToID("_FillPhase"));
    fill->SetProperty(kRed, 0.4f);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    fill->ApplyPropertyBlock();
    EXPECT_EQ(Applied().GetColor("_FillColor"), kRed);
    EXPECT_FLOAT_EQ(Applied().GetFloat("_FillPhase"), 0.4f);

    fill->ApplyPropertyBlock(0.9f);  // the colour stays
    EXPECT_EQ(Applied().GetColor("_FillColor"), kRed);
    EXPECT_FLOAT_EQ(Applied().GetFloat("_FillPhase"), 0.9f);
}

// The public fields color and phase do nothing when assigned; ApplyComponentPropertyBlock is what
// carries them to the renderer.
TEST_F(MPBFillColorTest, TheComponentsOwnValuesApplyTogether) {
    fill->color = kBlue;
    fill->phase = 0.25f;
    fill->ApplyComponentPropertyBlock();
    EXPECT_EQ(Applied().GetColor(QuorelCore::MPBFillColor::FillColor), kBlue);
    EXPECT_FLOAT_EQ(Applied().GetFloat(QuorelCore::MPBFillColor::FillPhase), 0.25f);
    // The material itself is untouched: no own copy was made.
    EXPECT_FALSE(renderer->DrawnMaterial().HasProperty("_FillColor"));
}

TEST_F(MPBFillColorTest, WithoutARendererTheOverridesStayInTheBlock) {
    QuorelCore::MPBFillColor* lone =
        Engine::SceneObject::Create("Lone")->AddComponent<QuorelCore::MPBFillColor>();
    lone->ApplyPropertyBlock(kGreen, 1);  // must not crash
    EXPECT_EQ(lone->Renderer(), nullptr);
    // The block exists even with no renderer to receive it, so values can be written and read back
    // there.
    ASSERT_NE(lone->Block(), nullptr);
    EXPECT_TRUE(lone->Block()->HasFloat(QuorelCore::MPBFillColor::FillPhase));
}

// The names are compared through the engine because the ids are its own numbers; SliderX and
// SliderY must differ, or writing one would overwrite the other.
TEST(ShaderPropertyConstTest, TheIdsAreTheEnginesIdsOfTheirNames) {
    using QuorelCore::ShaderPropertyConst;
    EXPECT_EQ(ShaderPropertyConst::Center, Engine::Shader::PropertyToID("_Center"));
    EXPECT_EQ(ShaderPropertyConst::Slider, Engine::Shader::PropertyToID("_Slider"));
    EXPECT_EQ(ShaderPropertyConst::SliderX, Engine::Shader::PropertyToID("_SliderX"));
    EXPECT_EQ(ShaderPropertyConst::SliderY, Engine::Shader::PropertyToID("_SliderY"));
    EXPECT_NE(ShaderPropertyConst::SliderX, ShaderPropertyConst::SliderY);
}

class ParticleEffectTest : public BrixelTest::MediaFixture {
  protected:
    // playOnAwake is off so that a system runs only when a test starts it. A rate of 20 per second
    // comes to 5 particles per 0.25 s frame, so a few frames are enough to see some.
    Engine::ParticleSystem* Particles(Engine::SceneObject* on) {
        auto* particles = on->AddComponent<Engine::ParticleSystem>();
        particles->playOnAwake = false;
        particles->rateOverTime = 20;
        return particles;
    }
};

TEST_F(ParticleEffectTest, PlayAndStopReachTheActiveDescendantsOnly) {
    Engine::ParticleSystem* own = Particles(object);
    Engine::SceneObject* childObject = Engine::SceneObject::Create("Child", object);
    Engine::ParticleSystem* child = Particles(childObject);
    Engine::SceneObject* hiddenObject = Engine::SceneObject::Create("Hidden", object);
    Engine::ParticleSystem* hidden = Particles(hiddenObject);
    // Switched off after its particle system was added, so the system is there to be found but
    // must be passed over.
    hiddenObject->SetActive(false);

    QuorelCore::EffectUtil::Play(object);
    EXPECT_TRUE(own->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_FALSE(hidden->IsPlaying());
    RunFrames(2);
    EXPECT_GT(child->ParticleCount(), 0);

    // Stop also clears the particles already alive: the child's count is 0 at once, without a
    // frame in which they could die out.
    QuorelCore::EffectUtil::Stop(object);
    EXPECT_FALSE(own->IsEmitting());
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_TRUE(child->IsStopped());
    QuorelCore::EffectUtil::Play(nullptr);  // ignored
}

TEST_F(ParticleEffectTest, PlayAgainStartsFromTimeZero) {
    Engine::ParticleSystem* own = Particles(object);
    QuorelCore::EffectUtil::Play(object);
    RunFrames(4);
    // Confirms that the clock has moved, so that the 0 after the second Play can only come from a
    // restart.
    ASSERT_GT(own->Time(), 0);
    QuorelCore::EffectUtil::Play(object);
    EXPECT_FLOAT_EQ(own->Time(), 0);
}

// Both systems are started by hand before the clock stops; the added component is the only
// difference between them. Four frames of 0.25 s give at most 1 s of unscaled time, and the upper
// bound adds 0.01 for rounding.
TEST_F(ParticleEffectTest, UnscaledParticlesMoveOnWhileTheGameIsFrozen) {
    Engine::ParticleSystem* frozen = Particles(object);
    Engine::SceneObject* liveObject = Engine::SceneObject::Create("Live");
    Engine::ParticleSystem* live = Particles(liveObject);
    liveObject->AddComponent<QuorelCore::ParticaleUnscaledTime>();
    frozen->Play();
    live->Play();
    Engine::Time::SetTimeScale(0);
    RunFrames(4);
    EXPECT_EQ(frozen->ParticleCount(), 0);
    EXPECT_GT(live->ParticleCount(), 0);
    EXPECT_GT(live->Time(), 0.5f);
    EXPECT_LE(live->Time(), 1.01f);
}

TEST_F(EffectComponentsTest, OnDemandRenderingTurnsVsyncOffAndAsksSixtyFrames) {
    // Turned on first, so that the 0 read later is the component's doing and not a default.
    Engine::QualitySettings::SetVSyncCount(1);
    object->AddComponent<QuorelCore::OnDemandRendering>();
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 4);  // not before it starts
    RunFrames(1);
    EXPECT_EQ(Engine::QualitySettings::VSyncCount(), 0);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
}

}  // namespace
