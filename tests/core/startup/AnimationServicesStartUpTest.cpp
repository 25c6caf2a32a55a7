/*
 * Launches the application and checks that the tween and delayed-call services are running and
 * were created before the screenshot manager. Creation order is read from the instance ids of
 * their scene objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "StartUpFixture.h"
#include "core/app/AppConst.h"
#include "engine/scene/SceneObject.h"
#include "presentation/media/DelayedCallHelper.h"
#include "presentation/media/ScreenshotMgr.h"
#include "presentation/media/TweenHelper.h"
#include "tween/Scheduler.h"
#include "tween/TweenManager.h"

namespace {

class AnimationServicesStartUpTest : public BrixelTest::StartUpFixture {
  protected:
    // Set before the test calls Launch, so the flag already holds during the whole start-up.
    void SetUp() override { QuorelCore::AppConst::IsConfigRollback = true; }
};

// Screens made by managers' set-ups tween at once: both services must exist before the first
// manager does.
TEST_F(AnimationServicesStartUpTest, TweensAndDelayedCallsStartBeforeAnyManagerIsRegistered) {
    Launch();
    Run(0.5);
    EXPECT_TRUE(QuorelCore::TweenHelper::IsInit());
    EXPECT_TRUE(QuorelCore::DelayedCallHelper::IsInit());
    // A lower bound, so larger capacities pass as well.
    EXPECT_GE(Tween::TweenManager::Instance().TweenCapacity(), 1024);
    EXPECT_GE(Tween::TweenManager::Instance().SequenceCapacity(), 1024);

    Engine::SceneObject* tweens =
        Engine::SceneObject::Find(std::string(Tween::TweenManager::kRootName));
    Engine::SceneObject* calls =
        Engine::SceneObject::Find(std::string(Tween::Scheduler::kRootName));
    ASSERT_NE(tweens, nullptr);
    ASSERT_NE(calls, nullptr);
    // Stands for the managers in general; a smaller id than that of its scene object means the
    // service was made earlier.
    QuorelCore::ScreenshotMgr* screenshots = QuorelCore::ScreenshotMgr::Instance();
    ASSERT_NE(screenshots, nullptr);
    // Objects are numbered as made.
    EXPECT_LT(tweens->InstanceId(), screenshots->GetSceneObject()->InstanceId());
    EXPECT_LT(calls->InstanceId(), screenshots->GetSceneObject()->InstanceId());
}

}  // namespace
