/*
 * Runs particle systems on the fixture's simulated frames and checks their counts, cycle time and
 * play state. Most tests start from MakeSystem, whose round numbers make the expected count easy
 * to work out: ten a second, one second of life, two seconds of cycle. Counts allow a difference
 * of 1, because an emission or a death can fall on either side of a frame. Other tests cover the
 * template path and a system left on its default settings.
 */
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using Engine::ParticleSystem;
using Engine::SceneObject;

// Ten particles a second, each living one second, for a two-second cycle.
ParticleSystem* MakeSystem(const char* name, SceneObject* parent = nullptr) {
    auto* system = SceneObject::Create(name, parent)->AddComponent<ParticleSystem>();
    system->duration = 2;
    system->loop = false;
    system->startLifetime = 1;
    system->rateOverTime = 10;
    system->playOnAwake = false;
    // Adding the component can already start a system, before playOnAwake is turned off here.
    // Stopping and clearing gives each test an idle, empty system.
    system->Stop(false, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return system;
}

class ParticleSystemTest : public BrixelTest::EngineFixture {
  protected:
    ParticleSystemTest() { Engine::EventSystem::RegisterBuiltinTypes(); }
};

TEST_F(ParticleSystemTest, ACycleEmitsAtItsRateAndPlaysUntilTheLastParticleDies) {
    ParticleSystem* system = MakeSystem("Burst");
    RunFrames(1);
    EXPECT_TRUE(system->IsStopped());
    // The renderer was never added by hand, so the system brings its own.
    EXPECT_NE(nullptr, system->GetComponent<Engine::ParticleSystemRenderer>());
    system->Play();
    RunFor(0.55);
    EXPECT_TRUE(system->IsPlaying());
    // At 0.55 s, ten a second gives about 5 particles, and none has reached its one-second life
    // yet.
    EXPECT_NEAR(5, system->ParticleCount(), 1);
    RunFor(1);
    // Steady state: rate times lifetime.
    EXPECT_NEAR(10, system->ParticleCount(), 1);
    // The clock is now at 2.05 s, just past the two-second cycle. Emission has ended, yet the
    // system counts as playing while particles are still alive.
    RunFor(0.5);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());
    // The last particle is emitted by 2 s and dies by 3 s, so at 3.15 s the system is empty and
    // stops by itself.
    RunFor(1.1);
    EXPECT_EQ(0, system->ParticleCount());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, ALoopingSystemKeepsGoingAndScaledTimeDrivesIt) {
    ParticleSystem* system = MakeSystem("Smoke");
    system->loop = true;
    RunFrames(1);
    system->Play();
    RunFor(10);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_NEAR(10, system->ParticleCount(), 1);
    // With a time scale of 0 the frames still run but no scaled time passes, so count and cycle
    // time must be exactly equal, without a tolerance.
    Engine::Time::SetTimeScale(0);
    const int count = system->ParticleCount();
    const float cycle = system->Time();
    RunFor(3);
    EXPECT_EQ(count, system->ParticleCount());
    EXPECT_EQ(cycle, system->Time());
}

TEST_F(ParticleSystemTest, SimulateAdvancesAtOnceAndLeavesTheSystemPaused) {
    ParticleSystem* system = MakeSystem("Spark");
    RunFrames(1);
    // The arguments are seconds, whether children follow, and whether to restart from zero. Half a
    // second at ten a second gives about 5 particles at once, with no frame run.
    system->Simulate(0.5f, true, true);
    EXPECT_TRUE(system->IsPaused());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_NEAR(5, system->ParticleCount(), 1);
    EXPECT_NEAR(0.5f, system->Time(), 1e-4f);
    // A paused system ignores the frames, so its time stays at 0.5.
    RunFor(1);
    EXPECT_NEAR(0.5f, system->Time(), 1e-4f);
    // Without restart it goes on from there, as the real-time driver steps it.
    system->Simulate(0.25f, true, false);
    EXPECT_NEAR(0.75f, system->Time(), 1e-4f);
    // A restart drops the 0.75 s reached so far, so time reads 0.1 and not 0.85.
    system->Simulate(0.1f, true, true);
    EXPECT_NEAR(0.1f, system->Time(), 1e-4f);
    EXPECT_NEAR(1, system->ParticleCount(), 1);
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheChildrenWhenAsked) {
    ParticleSystem* parent = MakeSystem("Effect");
    ParticleSystem* child = MakeSystem("Glow", parent->GetSceneObject());
    ParticleSystem* grandchild = MakeSystem("Dust", child->GetSceneObject());
    RunFrames(1);
    // Passing false keeps the call to the parent alone, while the default reaches children and
    // grandchildren.
    parent->Play(false);
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_TRUE(grandchild->IsPlaying());
    RunFor(0.5);
    ASSERT_GT(grandchild->ParticleCount(), 0);
    // Clear removes the particles but doesn't stop emission, so half a second later there are new
    // ones for the Stop check.
    parent->Clear();
    EXPECT_EQ(0, grandchild->ParticleCount());
    EXPECT_TRUE(grandchild->IsPlaying());
    RunFor(0.5);
    // A plain Stop ends emission and lets living particles finish. IsPlaying is then false
    // although particles remain, and IsAlive is still true.
    parent->Stop();
    EXPECT_FALSE(grandchild->IsPlaying());
    EXPECT_GT(grandchild->ParticleCount(), 0);
    EXPECT_TRUE(parent->IsAlive());
    parent->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(0, grandchild->ParticleCount());
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, APooledEffectRestartsWhenShownAgain) {
    Engine::SceneObject* obj = SceneObject::Create("Pooled");
    auto* system = obj->AddComponent<ParticleSystem>();
    system->startLifetime = 1;
    RunFor(0.5);
    ASSERT_GT(system->ParticleCount(), 0);
    // Hiding the object drops its particles. Showing it again starts a new cycle from zero, so a
    // pooled effect doesn't resume halfway.
    obj->SetActive(false);
    EXPECT_EQ(0, system->ParticleCount());
    EXPECT_FALSE(system->IsPlaying());
    obj->SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(0.0f, system->Time());
}

TEST_F(ParticleSystemTest, TheCycleTimeCanBeSetWithinTheDuration) {
    ParticleSystem* system = MakeSystem("Timed");
    system->SetTime(1.5f);
    EXPECT_FLOAT_EQ(1.5f, system->Time());
    // Times outside the cycle are clamped: 9 becomes the duration of 2, and -1 becomes 0.
    system->SetTime(9);
    EXPECT_FLOAT_EQ(2, system->Time());
    system->SetTime(-1);
    EXPECT_FLOAT_EQ(0, system->Time());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
    ParticleSystem* system = MakeSystem("Capped");
    system->maxParticles = 3;
    // Emit works on a stopped system without a frame, and what goes beyond the cap is dropped.
    system->Emit(10);
    EXPECT_EQ(3, system->ParticleCount());
}

TEST_F(ParticleSystemTest, ATemplateSetsTheMainSettingsAndTheRendererSprite) {
    WriteResource("Prefab/Eff.json", R"({"name": "Eff", "components": [
        {"type": "ParticleSystem", "duration": 0.5, "loop": false, "startSize": 0.3,
         "startColor": "#ff0000", "rateOverTime": 40, "maxParticles": 7},
        {"type": "ParticleSystemRenderer", "sprite": "Sprite/Spark", "sortingOrder": 3}]})");
    WriteResource("Sprite/Spark.json", R"({"width": 10, "height": 10})");
    SceneObject* eff = Engine::Resources::Instantiate("Prefab/Eff");
    auto* system = eff->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(0.5f, system->duration);
    EXPECT_FALSE(system->loop);
    EXPECT_FLOAT_EQ(0.3f, system->startSize);
    EXPECT_EQ(Engine::Color(1, 0, 0, 1), system->startColor);
    EXPECT_EQ(7, system->maxParticles);
    // The template lists a renderer, and the system would bring one as well, but the two must end
    // up as a single component.
    EXPECT_EQ(1u, eff->GetComponents<Engine::ParticleSystemRenderer>().size());
    auto* renderer = eff->GetComponent<Engine::ParticleSystemRenderer>();
    ASSERT_NE(nullptr, renderer->sprite);
    EXPECT_EQ(3, renderer->sortingOrder);
    EXPECT_TRUE(system->IsPlaying());
    // Forty a second for half a second would give 20, so the cap of 7 is what limits the count.
    // The template sets no lifetime, so the seven must outlive this second on the default one.
    RunFor(1);
    EXPECT_EQ(7, system->ParticleCount());
}

}  // namespace
