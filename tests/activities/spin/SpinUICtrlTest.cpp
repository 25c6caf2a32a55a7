#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SpinFixture.h"
#include "core/time/DateTimeMgr.h"
#include "data/player/PreferencesConst.h"
#include "data/tables/activity/MMSpinConstVOStatic.h"
#include "support/LogCapture.h"

namespace SpinTests {
namespace {

using QuorelCore::Json;

class SpinUICtrlTest : public SpinFixture {
  protected:
    std::size_t PreferenceSends() const { return SentOf("C2S_preferences").size(); }
};

TEST_F(SpinUICtrlTest, WithFiveChargesTheClockStandsAndTheCountdownIsHidden) {
    SetCharges(5, 5 * R);
    Open();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(VisibleMarks(), 5);
    EXPECT_FALSE(Screen()->com_spinTime->Visible());
    Run(10.0);
    EXPECT_EQ(prefs->spinAllTime(), 5 * R);
    EXPECT_EQ(prefs->spinHealf(), 5);
}

// A new player holds 5 charges and 150 s: with R = 100 the first spin leaves 50 s.
TEST_F(SpinUICtrlTest, ASpinUsesAChargeAndItsTimeAndTheLastChargeShowsTheCountdown) {
    OnlyCell(0, 0);
    SetCharges(5, 150);
    Open();
    Press();
    EXPECT_EQ(prefs->spinHealf(), 4);
    EXPECT_EQ(prefs->spinAllTime(), 50);
    EXPECT_EQ(VisibleMarks(), 4);
    EXPECT_FALSE(ButtonOn()) << "off during the turn";
    Run(6.0);
    EXPECT_TRUE(ButtonOn());
    SetCharges(1, 20);
    ctrl->ui()->SetRemainDiamondCount(1);
    Press();
    Run(0.1);
    EXPECT_EQ(prefs->spinHealf(), 0);
    EXPECT_TRUE(Screen()->com_spinTime->Visible());
    EXPECT_EQ(Screen()->com_spinTime->text_time->Text(),
              QuorelCore::DateTimeMgr::GetIntervalHMSTextEn(R - prefs->spinAllTime() % R));
    EXPECT_LE(prefs->spinAllTime(), 1);
}

// The seconds ride on the regular (delayed) save, not on an upload per tick. A new charge is
// uploaded at once.
TEST_F(SpinUICtrlTest, TheClockGivesAChargeEachRSecondsAndUploadsOnlyTheCharge) {
    SetCharges(5, 5 * R);
    std::size_t before = PreferenceSends();
    Run(30.0);
    const std::size_t standing = PreferenceSends() - before;
    SetCharges(3, 3 * R);
    before = PreferenceSends();
    Run(30.0);
    EXPECT_NEAR(static_cast<double>(prefs->spinAllTime()), 3.0 * R + 30, 1.0);
    EXPECT_EQ(prefs->spinHealf(), 3);
    // At most one regular save per period (an upload per tick would be 30).
    const auto periods = static_cast<std::size_t>(
        30.0f / ProjectApp::Data::PreferencesConst::AutoDelaySaveTimeInterval);
    EXPECT_LE(PreferenceSends() - before, standing + periods + 1);
    EXPECT_LT(PreferenceSends() - before, 30u);
    bool carried = false;
    for (const Json& send : SentOf("C2S_preferences")) {
        carried = carried || send.dump().find("spinAllTime") != std::string::npos;
    }
    EXPECT_TRUE(carried);
    SetCharges(3, 4 * R - 2);
    Run(2.5);
    EXPECT_EQ(prefs->spinHealf(), 4);
    EXPECT_GE(prefs->spinAllTime(), 4 * R);
    bool sentCharge = false;
    for (const Json& send : SentOf("C2S_preferences")) {
        sentCharge = sentCharge || send.dump().find("\"spinHealf\":4") != std::string::npos;
    }
    EXPECT_TRUE(sentCharge);
}

TEST_F(SpinUICtrlTest, TimeAwayAddsTheSecondsUpToFiveChargesWorth) {
    struct Case {
        int32_t charges;
        int64_t seconds;
        int64_t away;
        int32_t chargesAfter;
        int64_t secondsAfter;
    };
    const Case cases[] = {
        {2, 2 * R + 10, 50, 2, 2 * R + 60},
        {2, 2 * R + 10, 90, 3, 3 * R},
        {2, 2 * R + 10, 250, 4, 4 * R + 60},
        {2, 2 * R + 10, 100000, 5, 5 * R},
        {0, 0, 0, 0, 0},
        {5, 5 * R, 1000, 5, 5 * R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        SetCharges(c.charges, c.seconds);
        Dispatch(ProjectApp::CtrlMsg::OfflineTime_Inform, QuorelCore::Payload(c.away));
        EXPECT_EQ(prefs->spinHealf(), c.chargesAfter);
        EXPECT_EQ(prefs->spinAllTime(), c.secondsAfter);
    }
    // The chest controller writes the shared value too, for every absence it hears: the last
    // absence is what a reader right after it finds.
    EXPECT_EQ(ProjectApp::SpinModel::offlineTime, 1000);
}

TEST_F(SpinUICtrlTest, ABadOfflinePayloadIsIgnoredAndStoredValuesOutOfRangeAreClamped) {
    BrixelTest::LogCapture log;
    SetCharges(2, 2 * R);
    Dispatch(ProjectApp::CtrlMsg::OfflineTime_Inform, QuorelCore::Payload(int64_t{-40}));
    Dispatch(ProjectApp::CtrlMsg::OfflineTime_Inform, QuorelCore::Payload(std::string("x")));
    EXPECT_EQ(prefs->spinAllTime(), 2 * R);
    EXPECT_TRUE(log.HasContaining("[SpinUICtrl]An offline time that is not 0 or more seconds"));
    SetCharges(9, -30);
    Run(1.0);
    EXPECT_EQ(prefs->spinHealf(), 5);
    EXPECT_EQ(prefs->spinAllTime(), 0);
    EXPECT_TRUE(log.HasContaining("[SpinUICtrl]spinHealf 9 is outside 0 to 5: clamped"));
    EXPECT_TRUE(log.HasContaining("[SpinUICtrl]spinAllTime -30 is outside 0 to 500: clamped"));
}

TEST_F(SpinUICtrlTest, TheDayResetRestoresTheChargesAndTheVideos) {
    SetCharges(0, 30);
    prefs->Set(PreferencesField::spinVideoRewardMaxCount, 2);
    Dispatch(ProjectApp::CtrlMsg::ServerNewDays);
    EXPECT_EQ(prefs->spinHealf(), 5);
    EXPECT_EQ(prefs->spinAllTime(), 5 * R);
    EXPECT_EQ(prefs->spinVideoRewardMaxCount(), 0);
}

// Without charges a video buys the spin, up to the day's count; the button stays off until the
// reward shows, and a video that is not earned gives it back at once.
TEST_F(SpinUICtrlTest, VideoSpinsStopAtTheDaysCountAndKeepTheButtonOffUntilTheReward) {
    OnlyCell(0, 0);
    SetCharges(0, 0);
    Open();
    Press();
    Run(0.1);
    EXPECT_EQ(prefs->spinVideoRewardMaxCount(), 1);
    EXPECT_FALSE(ButtonOn());
    Run(6.0);
    EXPECT_TRUE(ButtonOn());
    EXPECT_EQ(toasts, std::vector<std::string>{"None"});

    QuorelCore::AppConst::ChannelTest_isPreLoadVideoAdSuccess = false;
    Press();
    Run(0.1);
    EXPECT_TRUE(ButtonOn());
    EXPECT_EQ(prefs->spinVideoRewardMaxCount(), 1);
    QuorelCore::AppConst::ChannelTest_isPreLoadVideoAdSuccess = true;

    Press();
    Run(6.0);
    EXPECT_EQ(prefs->spinVideoRewardMaxCount(), 2);
    EXPECT_TRUE(ButtonOn());
    Press();
    Run(0.1);
    EXPECT_EQ(toasts.back(), "Video has reached its limit!");
    EXPECT_TRUE(ButtonOn());
    EXPECT_EQ(prefs->spinVideoRewardMaxCount(), 2);
}

TEST_F(SpinUICtrlTest, AgainGivesOneChargeAndItsTimeWithinTheirLimits) {
    OnlyCell(3, 3);
    SetCharges(3, 3 * R + 40);
    Open();
    Press();
    Run(6.0);
    EXPECT_EQ(toasts, std::vector<std::string>{"Reward a lucky draw"});
    // One charge used and given back; the turn's seconds of refill come on top.
    EXPECT_EQ(prefs->spinHealf(), 3);
    EXPECT_GE(prefs->spinAllTime(), 3 * R + 40);
    EXPECT_LE(prefs->spinAllTime(), 3 * R + 48);
    EXPECT_EQ(model->rewardID, 3);
    // With five charges, "Again" keeps five and at most 5 R.
    SetCharges(5, 5 * R);
    Press();
    Run(6.0);
    EXPECT_EQ(prefs->spinHealf(), 5);
    EXPECT_EQ(prefs->spinAllTime(), 5 * R);
}

// The reward belongs to the spin: a screen closed during the turn still shows it on time.
TEST_F(SpinUICtrlTest, ATurnWhoseScreenClosesStillShowsItsRewardAfterFiveAndAHalfSeconds) {
    OnlyCell(0, 0);
    Open();
    Press();
    ctrl->CloseUI({});
    Run(5.3);
    EXPECT_TRUE(toasts.empty());
    Run(0.4);
    EXPECT_EQ(toasts, std::vector<std::string>{"None"});
    Open();
    EXPECT_TRUE(ButtonOn());
}

TEST_F(SpinUICtrlTest, TheWheelStopsWithTheDrawnCellUnderThePointer) {
    OnlyCell(4, 1);
    Open();
    Toolkit::Object* wheel = Screen()->com_spinRot;
    const Engine::Vector2 centre = wheel->LocalToRoot({wheel->Width() / 2, wheel->Height() / 2});
    Press();
    Run(5.2);
    EXPECT_NEAR(wheel->Rotation(), -160.0f, 1e-3);
    // The wheel turns about its centre.
    const Engine::Vector2 after = wheel->LocalToRoot({wheel->Width() / 2, wheel->Height() / 2});
    EXPECT_NEAR(after.x, centre.x, 0.5f);
    EXPECT_NEAR(after.y, centre.y, 0.5f);
}

// A wheel without weight is refused when it loads, which leaves no rows: nothing is drawn.
TEST_F(SpinUICtrlTest, WithoutAnyWeightTheDrawKeepsThePreviousCell) {
    EXPECT_NE(BrixelTest::LoadError(*ProjectApp::Data::MMSpinVOModel::Instance(),
                                    R"([{"weightGiftOpen":0,"weightGiftClose":0,"type":1}])"),
              "");
    model->rewardID = 1;
    model->SetRewardID();
    EXPECT_EQ(model->rewardID, 1);
    EXPECT_EQ(model->GetItemCount(), 9);
    EXPECT_EQ(model->GetReward(), 0);
}

// Cells by type: the picture page and the reward, with the gift switch on and off.
TEST_F(SpinUICtrlTest, CellsAndRewardsFollowTheTypeAndTheGiftSwitch) {
    BrixelTest::LoadRows(*ProjectApp::Data::MMSpinVOModel::Instance(), R"([
        {"weightGiftOpen":1,"weightGiftClose":1,"type":0,"rewardCoin":10,"rewardPpk":1},
        {"weightGiftOpen":1,"weightGiftClose":1,"type":1,"rewardCoin":20,"rewardPpk":1},
        {"weightGiftOpen":1,"weightGiftClose":1,"type":2,"rewardCoin":30,"rewardPpk":2},
        {"weightGiftOpen":1,"weightGiftClose":1,"type":3,"rewardCoin":40,"rewardPpk":1},
        {"weightGiftOpen":1,"weightGiftClose":1,"type":7,"rewardCoin":50,"rewardPpk":1}])");
    struct Case {
        bool giftSwitch;
        int cell;
        int page;
        int32_t reward;
        bool cash;
    };
    const Case cases[] = {
        {true, 0, 0, -1, false},  {true, 1, 1, 20, false},  {true, 2, 9, 2, true},
        {false, 2, 2, 30, false}, {true, 3, 10, -2, false}, {true, 4, 0, 0, false},
    };
    Open();
    UI::MM504_spin::com_spinRot* wheel = Screen()->com_spinRot;
    UI::MM504_spin::btn_item* cells[] = {wheel->reward1, wheel->reward2, wheel->reward3,
                                         wheel->reward4, wheel->reward5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        info->basic().gifts_switch = c.giftSwitch;
        Dispatch(ProjectApp::CtrlMsg::Module_GiftSwitchChange);
        EXPECT_EQ(cells[c.cell]->icon_type->SelectedIndex(), c.page);
        model->rewardID = c.cell;
        EXPECT_EQ(model->GetReward(), c.reward);
        EXPECT_EQ(model->IsPpkReward(), c.cash);
    }
    EXPECT_EQ(cells[2]->text_test->Text(), "2");
    info->basic().gifts_switch = false;
    Dispatch(ProjectApp::CtrlMsg::Module_GiftSwitchChange);
    EXPECT_EQ(cells[2]->text_test->Text(), "30");
    EXPECT_FALSE(cells[2]->text_test->Visible()) << "debug text only with the switch on";
    model->rewardID = 7;
    EXPECT_EQ(model->GetReward(), 0) << "no row";
}

}  // namespace
}  // namespace SpinTests
