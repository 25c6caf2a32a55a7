/*
 * Plays the puzzle screen's flying gift on simulated time and checks when it appears, when it goes
 * and what a tap on it sends. The fixture sets short timings before a test enters the puzzle; the
 * tests then open, close or refresh the screen by message and poll the controller's window until a
 * gift flies. The timings, weights and gates are static, so a test changes them first and then
 * opens the screen or lets the timer tick. Because of the polling step, arrival times are checked
 * as ranges and not as exact values.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "host/Vibrator.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/rewards/PassLevelRewardUICtrl.h"
#include "puzzle/rewards/RewardCashGate.h"
#include "puzzle/screens/FlightItemUI.h"
#include "puzzle/screens/FlightItemUICtrl.h"
#include "puzzle/screens/ScreenFixture.h"
#include "puzzle/screens/binders/MM307_FlightReward/btn_FlightItem.h"
#include "puzzle/screens/binders/MM307_FlightReward/com_FlightItem.h"
#include "puzzle/screens/binders/MM307_FlightReward/com_Item.h"
#include "toolkit/Controller.h"
#include "toolkit/Transition.h"

namespace {

using ProjectApp::FlightItemUI;
using ProjectApp::FlightItemUICtrl;
using ProjectApp::UICtrlMsg;
using ProjectApp::Data::AppCommonVOStatic;

// In the puzzle from the lobby's play button, with short gift timings: the first every 4 s, the
// second every 2 s.
class FlightItemUITest : public BrixelTest::ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        AppCommonVOStatic::bigGiftTime1 = 4;
        AppCommonVOStatic::bigGiftTime2 = 2;
        AppCommonVOStatic::bigGift1TimeOrGift2Time = 0;
    }
    FlightItemUICtrl* Ctrl() { return UICtrl<FlightItemUICtrl>("FlightItemUICtrl"); }
    // A closed screen counts as not flying, so polling may go on across a close.
    bool Flying() { return Ctrl()->ui() != nullptr && Ctrl()->ui()->IsHasReward(); }
    UI::MM307_FlightReward::btn_FlightItem* Gift() {
        return Ctrl()->ui()->flightAnim->btn_getReward;
    }
    // The time until the gift is flying, in steps of 0.25 s; -1 when it does not come in `limit`.
    double UntilFlying(double limit) {
        // Polls before it runs, so a gift already up gives 0. One due at 4 s is missed at 3.75 and
        // found at 4.0; a limit of 5.0 makes 21 polls before the -1.
        for (double t = 0; t <= limit; t += 0.25) {
            if (Flying()) {
                return t;
            }
            Run(0.25);
        }
        return -1;
    }
};

TEST_F(FlightItemUITest, ThePlayButtonOpensTheScreenAndTheGiftComesOnTheTimingInForce) {
    Play();
    ASSERT_NE(Ctrl()->ui(), nullptr);
    EXPECT_FALSE(Flying()) << "the gift hides until its timer";
    const struct {
        int32_t timing;
        double first;
    } cases[] = {{0, 4.0}, {1, 2.0}, {0, 4.0}};
    // Going back to timing 0 in the third round shows that a new open takes up the current choice
    // and keeps nothing from the round before.
    for (const auto& c : cases) {
        ToScreens(UICtrlMsg::FilghtItemUI_Close);
        EXPECT_EQ(Ctrl()->HeldUI(), nullptr);
        AppCommonVOStatic::bigGift1TimeOrGift2Time = c.timing;
        ToScreens(UICtrlMsg::FilghtItemUI_Open);
        ASSERT_NE(Ctrl()->ui(), nullptr) << c.timing;
        const double at = UntilFlying(6.0);
        EXPECT_GE(at, c.first - 0.25) << c.timing;
        EXPECT_LE(at, c.first + 0.25) << c.timing;
    }
}

TEST_F(FlightItemUITest, AGiftNotTappedIsGoneWhenItsFlightEnds) {
    Play();
    ASSERT_GE(UntilFlying(5.0), 0);
    Run(Ctrl()->ui()->ui->fAnim->TotalDuration() + 0.2);
    EXPECT_FALSE(Flying());
    EXPECT_FALSE(Ctrl()->ui()->flightAnim->Visible());
}

TEST_F(FlightItemUITest, ATapVibratesHeavilyOpensTheSurpriseWindowOnceAndHidesTheGift) {
    Hear({UICtrlMsg::MM_PassLevelRewardUI_Open}, {});
    Play();
    ASSERT_GE(UntilFlying(5.0), 0);
    // Drops earlier requests so that entry 0 below comes from the tap.
    Host::Vibrator::ClearRequests();
    Click(Gift());
    Click(Gift());
    ASSERT_EQ(Count(screens, UICtrlMsg::MM_PassLevelRewardUI_Open), 1);
    EXPECT_EQ(std::any_cast<bool>(screens[0].payload), true);
    EXPECT_FALSE(Flying());
    ASSERT_FALSE(Host::Vibrator::Requests().empty());
    EXPECT_EQ(Host::Vibrator::Requests()[0].kind, Host::VibrationRequest::Kind::Haptic);
    EXPECT_EQ(Host::Vibrator::Requests()[0].pattern, 6);
    EXPECT_NE(UICtrl<ProjectApp::PassLevelRewardUICtrl>("PassLevelRewardUICtrl")->ui(), nullptr);
}

TEST_F(FlightItemUITest, ATickOutsideThePuzzleOrDuringAFlightIsSkippedNotPostponed) {
    Play();
    ProjectApp::RewardCashGate::IsGameScence = [] { return false; };
    // 4.5 s covers the tick at 4 s, which the gate refuses. The 3 s after it end at 7.5 s, still
    // before the tick at 8 s that the last wait catches.
    Run(4.5);
    EXPECT_FALSE(Flying());
    ProjectApp::RewardCashGate::IsGameScence = [] { return true; };
    Run(3.0);
    EXPECT_FALSE(Flying()) << "the skipped tick is not made up";
    ASSERT_GE(UntilFlying(2.0), 0) << "the next tick shows it";
}

TEST_F(FlightItemUITest, ASecondOpenKeepsTheTimerAndARefreshRestartsItOnTheSecondTiming) {
    Play();
    Run(3.0);
    ToScreens(UICtrlMsg::FilghtItemUI_Open);
    // 3 s of the 4 are used up, so about 1 s is left. Had the second open restarted the timer, the
    // gift would need 4 s and this wait would return -1.
    const double first = UntilFlying(3.0);
    EXPECT_GE(first, 0.5);
    EXPECT_LE(first, 1.25) << "still due 4 s after the first open";
    // The first gift must be gone, or the next poll would report it at 0.
    Run(Ctrl()->ui()->ui->fAnim->TotalDuration() + 0.2);
    ASSERT_FALSE(Flying());

    // The refresh at some point between ticks: next gift 2 s after it, then every 2 s.
    ToScreens(UICtrlMsg::FilghtRefreshTime);
    const double refreshed = UntilFlying(3.0);
    EXPECT_GE(refreshed, 1.5);
    EXPECT_LE(refreshed, 2.25);
}

TEST_F(FlightItemUITest, AClosedScreenSendsNoGiftAndTheGiftSwitchDecidesTheKind) {
    // All the weight is on one gift kind and stays there in the second half, where the switch
    // alone turns the result to coins.
    AppCommonVOStatic::bigPPKGiftWeight = 100;
    AppCommonVOStatic::bigCoinGiftWeight = 0;
    ProjectApp::BoardRewardGate::GiftSwitch = [] { return true; };
    Play();
    ASSERT_GE(UntilFlying(5.0), 0);
    EXPECT_EQ(Gift()->ppkOrCoin->SelectedIndex(), 1) << "a gift card while the switch is on";
    ToScreens(UICtrlMsg::FilghtItemUI_Close);
    EXPECT_EQ(Ctrl()->HeldUI(), nullptr);
    EXPECT_EQ(Ctrl()->bigGiftTimeRefresh, nullptr);
    // Longer than the 4 s timing, so a timer left running would have fired.
    Run(5.0);
    EXPECT_EQ(Ctrl()->HeldUI(), nullptr);

    ProjectApp::BoardRewardGate::GiftSwitch = [] { return false; };
    ToScreens(UICtrlMsg::FilghtItemUI_Open);
    ASSERT_GE(UntilFlying(5.0), 0);
    EXPECT_EQ(Gift()->ppkOrCoin->SelectedIndex(), 0) << "coins while the switch is off";
}

}  // namespace
