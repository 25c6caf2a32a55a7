/*
 * Sends rewards through WorldMoneyGate and checks that they reach the flight overlay and report
 * their landing. The fixture's controller listens for the requests, plays one flight at a time and
 * queues the rest. Landings are counted in callbacks, and PastFlight moves time on far enough for
 * one flight to end.
 */
#include <gtest/gtest.h>

#include "RewardFlightFixture.h"
#include "puzzle/board/WorldMoneyGate.h"

namespace {

using ProjectApp::RewardConst;
using ProjectApp::RewardTrasitionUI;
using ProjectApp::RewardType;
using ProjectApp::WorldMoneyGate;

// The puzzle's reward flights, as the composition root connects them, fly through the overlay.
class RewardFlightSeamTest : public BrixelTest::RewardFlightFixture {};

TEST_F(RewardFlightSeamTest, ACashRewardFliesFromItsStartBehindAnInvisibleMaskAndLandsOnce) {
    int landed = 0;
    ASSERT_EQ(ProjectApp::RewardTrasitionUICtrl::Listening(), &flights);
    WorldMoneyGate::FlyReward(true, 1.5f, {200, 800}, [&landed] { ++landed; });
    RewardTrasitionUI* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->Info(), nullptr);
    EXPECT_EQ(overlay->Info()->RewardType, RewardType::GpCard);
    EXPECT_EQ(overlay->gld_reward[0]->Url(), "ui://A000_common/card_GooglePlay");
    // The mask has alpha 0, so it cannot be seen, yet taps on the world stay off while the flight
    // is in the air.
    EXPECT_EQ(overlay->uiInfo.uiMaskCustomColor, (Engine::Color{1, 1, 1, 0}));
    EXPECT_FALSE(WorldTapsOn());
    const Toolkit::Loader& icon = *overlay->gld_reward[0];
    // The start point is where the icon's centre goes, so the centre is converted to root
    // coordinates before comparing.
    const Engine::Vector2 at = icon.LocalToRoot({icon.Width() / 2, icon.Height() / 2});
    EXPECT_NEAR(at.x, 200, 1.0f);
    EXPECT_NEAR(at.y, 800, 1.0f);
    EXPECT_EQ(landed, 0);
    PastFlight();
    EXPECT_EQ(landed, 1);
    // A further stretch of time would reveal a callback that runs twice.
    PastFlight();
    EXPECT_EQ(landed, 1);
}

TEST_F(RewardFlightSeamTest, ACoinFlightStartsAtTheRewardWindowsChestAndWaitsForTheOneInTheAir) {
    RewardConst::CongratulationChestPos = {360, 640};
    int cashLanded = 0;
    int coinsLanded = 0;
    WorldMoneyGate::FlyReward(true, 2, {100, 100}, [&cashLanded] { ++cashLanded; });
    WorldMoneyGate::FlyCoins(40, [&] {
        // Checked inside the callback, this proves the order of landing and not just the final
        // counts.
        EXPECT_EQ(cashLanded, 1);
        ++coinsLanded;
    });
    EXPECT_EQ(flights.WaitingCount(), 1u);
    PastFlight();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->Info()->RewardType, RewardType::Credits);
    EXPECT_EQ(Overlay()->Info()->start, (Engine::Vector3{360, 640, 0}));
    PastFlight();
    EXPECT_EQ(cashLanded, 1);
    EXPECT_EQ(coinsLanded, 1);
}

TEST_F(RewardFlightSeamTest, WithNoOverlayStartedAFlightLandsAtOnce) {
    // With no controller listening, both callbacks must run inside the calls themselves; no frame
    // is run before the count is read.
    flights.Dispose();
    int landed = 0;
    WorldMoneyGate::FlyCoins(40, [&landed] { ++landed; });
    WorldMoneyGate::FlyReward(false, 3, {}, [&landed] { ++landed; });
    EXPECT_EQ(landed, 2);
}

}  // namespace
