/*
 * Drives the effect and gold systems through the gameplay dispatcher and reads the outcome from
 * the static pools, the stored coin reward and a stubbed cash hook. The systems are locals of each
 * test and hear messages while they are in scope. Time is advanced by hand, so an effect can be
 * seen just before and just after its end.
 */
#include <gtest/gtest.h>

#include "data/tables/app/AppCommonVOStatic.h"
#include "presentation/uikit/GObjectsPool.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/EffectSystem.h"
#include "puzzle/board/GoldFlySystem.h"
#include "puzzle/board/PlayEffectData.h"
#include "puzzle/board/WorldFixture.h"
#include "puzzle/board/WorldMoneyGate.h"

namespace {

using ProjectApp::EffectSystem;
using ProjectApp::GamePlayMsg;
using ProjectApp::GoldFlySystem;
using ProjectApp::PlayEffectData;

class EffectSystemTest : public BrixelTest::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Templates with nothing but a name are enough here, since the tests look at lifetime,
        // position and re-use and not at the picture.
        WriteResource("Prefab/Test/Burst.json", R"({"name":"Burst"})");
        WriteResource(std::string(GoldFlySystem::SparkPath) + ".json", R"({"name":"eff_Spark"})");
    }
    void TearDown() override {
        // These hooks are static and the cash stub captures a local vector by reference, so they
        // must not outlive the test.
        ProjectApp::WorldMoneyGate::FetchCash = nullptr;
        ProjectApp::BoardRewardGate::GiftSwitch = nullptr;
        WorldFixture::TearDown();
    }
};

TEST_F(EffectSystemTest, AnEffectLivesItsTimeAndItsObjectIsReused) {
    // The object is not called by name below; its being alive is what gets the message heard.
    EffectSystem effects;
    int released = 0;
    Engine::SceneObject* placed = nullptr;
    PlayEffectData data;
    data.templatePath = "Prefab/Test/Burst";
    data.pos = {1, 2, 0};
    data.duration = 0.5f;
    data.onRelease = [&released] { ++released; };
    data.onGoAction = [&placed](Engine::SceneObject* go) { placed = go; };
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::PlayEffect,
                                                     QuorelCore::Payload(data));
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->GetTransform().Position().x, 1.0f);
    EXPECT_EQ(EffectSystem::Pools()->CountActive(), 1);
    // At 0.4 s the effect of 0.5 s is still running, and at 0.6 s it has been released once.
    RunFor(0.4);
    EXPECT_EQ(released, 0);
    RunFor(0.2);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(EffectSystem::Pools()->CountActive(), 0);
    // Getting the same pointer back shows that the pooled object was reused; both callbacks may be
    // empty.
    Engine::SceneObject* again = EffectSystem::PlayEffect("Prefab/Test/Burst", {}, 0.1f, {}, {});
    EXPECT_EQ(again, placed);
}

TEST_F(EffectSystemTest, APayloadThatIsNoEffectDoesNothing) {
    EffectSystem effects;
    // The payload holds a string where effect data is expected, so it is ignored and no object is
    // made.
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::PlayEffect,
                                                     QuorelCore::Payload(std::string("burst")));
    EXPECT_EQ(EffectSystem::Pools()->CountAll(), 0);
}

TEST_F(EffectSystemTest, GoldPaysCoinsOnLandingAndCashOnlyWithTheGiftSwitch) {
    EffectSystem effects;
    GoldFlySystem gold(nullptr);
    std::vector<float> cash;
    ProjectApp::WorldMoneyGate::FetchCash = [&cash](float amount) { cash.push_back(amount); };
    const int32_t before = prefs->goldBlockReward();
    auto* bus = QuorelCore::GameDispatcher::Instance();
    const ProjectApp::BlockUnitEntity::EliminateConfig block({3, 3}, 10, 2);
    bus->Dispatch(GamePlayMsg::EliminateGoldBlock, QuorelCore::Payload(block));
    // Covers the flight and the spark, as the reward is paid only after both.
    RunFor(3.0);
    EXPECT_EQ(prefs->goldBlockReward(),
              before + ProjectApp::Data::AppCommonVOStatic::GoldBlockReward);
    EXPECT_TRUE(cash.empty()) << "the gift switch is off: coins, whatever EachFlyOpenPayple says";

    // The same block is sent again with only the switch changed, so the cash comes from the switch
    // alone.
    ProjectApp::BoardRewardGate::GiftSwitch = [] { return true; };
    bus->Dispatch(GamePlayMsg::EliminateGoldBlock, QuorelCore::Payload(block));
    RunFor(3.0);
    ASSERT_EQ(cash.size(), 1u);
    EXPECT_GE(cash[0], 0.01f);
    EXPECT_LE(cash[0], 0.05f);
    // The amount must be in whole hundredths: 0.03 gives 3 and passes, while 0.035 gives 3.5 and
    // does not equal its rounded value.
    EXPECT_FLOAT_EQ(cash[0] * 100, std::round(cash[0] * 100));
}

}  // namespace
