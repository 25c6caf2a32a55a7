/*
 * Checks a cool-down component whose two static counters are set to zero when it starts and then
 * lowered by scaled frame time. The counters belong to the class, so values written before a
 * component exists are still there when it starts. Destroying the component also removes its scene
 * object, but only while that object is active.
 */
#include "native/IntersitalCD.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using ProjectApp::IntersitalCD;

class IntersitalCDTest : public BrixelTest::EngineFixture {
  protected:
    // The time scale is global, so it is put back here, where a failed assertion cannot skip it.
    // Left at 0 or 2 it would change how later tests run.
    ~IntersitalCDTest() override { Engine::Time::SetTimeScale(1); }
};

// The first interstitial request of a run is never held back by a cool-down left from before.
TEST_F(IntersitalCDTest, TheCoolDownStartsAtZeroThenTicksDownOnScaledTimeOnly) {
    IntersitalCD::canShowInterstitial = 50;
    IntersitalCD::canCheck = 50;
    Engine::SceneObject::Create("IntersitalCD")->AddComponent<IntersitalCD>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(0.0f, IntersitalCD::canShowInterstitial);
    EXPECT_FLOAT_EQ(0.0f, IntersitalCD::canCheck);

    IntersitalCD::canShowInterstitial = 2;
    IntersitalCD::canCheck = 2;
    RunFor(1);
    EXPECT_NEAR(1.0f, IntersitalCD::canShowInterstitial, 0.05f);
    Engine::Time::SetTimeScale(0);
    RunFor(10);
    EXPECT_NEAR(1.0f, IntersitalCD::canShowInterstitial, 0.05f);
    // At scale 2, one second takes 2 off the 1 that is left. Ticking on regardless would end near
    // -1, so the bound of -0.1 below shows that it stops once zero is passed.
    Engine::Time::SetTimeScale(2);
    RunFor(1);
    EXPECT_LE(IntersitalCD::canShowInterstitial, 0.0f);
    EXPECT_LE(IntersitalCD::canCheck, 0.0f);
    // Not below zero by more than the last frame.
    EXPECT_GT(IntersitalCD::canShowInterstitial, -0.1f);
}

TEST_F(IntersitalCDTest, DestroyingTheComponentTakesItsActiveObjectAlong) {
    Engine::SceneObject* active = Engine::SceneObject::Create("IntersitalCD");
    Engine::Ref<Engine::SceneObject> activeRef = active;
    Engine::Object::Destroy(active->AddComponent<IntersitalCD>());
    Engine::SceneObject* inactive = Engine::SceneObject::Create("Parked");
    Engine::Ref<Engine::SceneObject> inactiveRef = inactive;
    IntersitalCD* parked = inactive->AddComponent<IntersitalCD>();
    inactive->SetActive(false);
    Engine::Object::Destroy(parked);
    RunFrames(2);
    EXPECT_FALSE(activeRef);
    EXPECT_TRUE(inactiveRef);
}

}  // namespace
