/*
 * Tests the sign-in calendar from its first opening to its end or restart. Most cases set the
 * stored day and records, ask for the window through the dispatcher, claim, and then read three
 * things: the requests sent, the preferences and the window itself. A day counts as claimed in two
 * places, its record in finishSignsList and the pair curSignDay and isFinishSignCurDay, and the
 * tests hold these together. The fixture has already opened the window once when a test begins, so
 * a test with its own state closes it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SignInFixture.h"
#include "data/TableRows.h"
#include "data/tables/activity/NewSigns1VOModel.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "money/model/MMGlobal.h"
#include "support/LogCapture.h"

namespace SignInTests {
namespace {

using ProjectApp::Data::AppCommonVOStatic;
using ProjectApp::Data::NewSigns1VOModel;

class SignInUICtrlTest : public SignInFixture {
  protected:
    // The switch is static and outlives the test, so a test that set it to 0 must not pass that on
    // to the next one.
    void TearDown() override { AppCommonVOStatic::IsNeedSignAgain = 1; }

    // Days 1 to `claimed` claimed, and the day after them to claim today.
    void Claimed(int claimed) {
        // Edits the stored list in place, which is why Save follows. Claimed(3) marks days 1 to 3
        // and sets curSignDay to 4; Claimed(7) marks all seven and sets it to 8, past the last
        // day.
        auto& list = *prefs->Get(PreferencesField::finishSignsList);
        list.clear();
        for (int day = 1; day <= 7; ++day) {
            ProjectApp::Data::FinishSigns sign;
            sign.day = day;
            sign.isFinish = day <= claimed;
            list.push_back(sign);
        }
        prefs->Save(PreferencesField::finishSignsList);
        prefs->Set(PreferencesField::curSignDay, claimed + 1);
        prefs->Set(PreferencesField::isFinishSignCurDay, false);
    }
    void CloseIfOpen() {
        // The window shows the state it was opened with, so it has to go before a test replaces
        // the records or the table rows.
        if (Window() != nullptr) {
            ctrl->CloseUI({});
            Run(1.0);
        }
    }
};

TEST_F(SignInUICtrlTest, TheFirstLobbyOpeningShowsDayOneWaitingForItsClaim) {
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Status(0), 2);
    for (int cell = 1; cell < 6; ++cell) {
        EXPECT_EQ(Status(cell), 0) << cell;
    }
    // Day 7 has a controller on the window itself, because the map holds cells for six days only.
    EXPECT_EQ(Window()->cont_day7->SelectedIndex(), 0);
    EXPECT_EQ(Finished(), std::vector<bool>(7, false));
    // Day 1 of the content pays 0.1 dollars, shown in rupiah; day 2 pays 500 coins.
    EXPECT_EQ(Window()->com_map->com_box0->text_diamondNum->Text().rfind("Rp", 0), 0u);
    EXPECT_EQ(Window()->com_map->com_box0->icon_loader->Url(),
              "ui://MM302_dailySignIn/card_Paypal1");
    EXPECT_EQ(Window()->com_map->com_box1->text_diamondNum->Text(), "500");
    EXPECT_EQ(Window()->com_map->com_box1->icon_loader->Url(), "ui://MM302_dailySignIn/coin1");
    EXPECT_EQ(Window()->com_map->com_box1->text_day->Text(), "HARI 2");
}

// Each day flies and pays its own row once, justified by its cell, records itself and closes the
// window; the same day does not open again, and after day 7 the calendar is over.
TEST_F(SignInUICtrlTest, TheCalendarPaysEachOfTheSevenDaysOnceAndThenEnds) {
    // With 0 the calendar ends after day 7 instead of starting again, which the checks after the
    // loop need.
    AppCommonVOStatic::IsNeedSignAgain = 0;
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        // Day 1 is already on show from SetUp; later days need a new server day before the window
        // will open.
        if (day > 1) {
            NewDay();
            AskToOpen();
        }
        ASSERT_NE(Window(), nullptr);
        // Status indexes an array of six cells, so day 7, which would be index 6, must stay out.
        if (day <= 6) {
            EXPECT_EQ(Status(day - 1), 2);
        }
        const auto* row = NewSigns1VOModel::Instance()->GetVOByIndex(day - 1);
        ASSERT_NE(row, nullptr);
        // Requests pile up over the seven days, so each day is measured against the counts just
        // before its claim.
        const std::size_t coinsBefore = SentOf("C2S_update_credit").size();
        const std::size_t cashBefore = CashRequests().size();
        Claim();
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(prefs->curSignDay(), day + 1);
        EXPECT_TRUE(prefs->isFinishSignCurDay());
        EXPECT_TRUE(Finished()[day - 1]);
        if (row->rewardType == 0) {
            ASSERT_EQ(SentOf("C2S_update_credit").size(), coinsBefore + 1);
            const QuorelCore::Json data = SentOf("C2S_update_credit").back().at("data");
            EXPECT_EQ(data["change"], static_cast<int>(row->reward));
            // The position names the table, the row counted from 0 and the column: day 2 must send
            // NewSigns1, 1, reward.
            EXPECT_EQ(data["conf_pos"], QuorelCore::Json::array({"NewSigns1", day - 1, "reward"}));
            EXPECT_EQ(CashRequests().size(), cashBefore);
        } else {
            ASSERT_EQ(CashRequests().size(), cashBefore + 1);
            EXPECT_NEAR(CashRequests().back().at("data")["change"].get<double>(), row->reward,
                        1e-6);
            EXPECT_EQ(SentOf("C2S_update_credit").size(), coinsBefore);
        }
        // No new day has come since the claim, so this request has to be turned down.
        AskToOpen();
        EXPECT_EQ(Window(), nullptr) << "claimed today";
    }
    NewDay();
    AskToOpen();
    EXPECT_EQ(Window(), nullptr);
    // 8 is one past the last day and stays there: the new day neither wraps it nor clears the
    // records.
    EXPECT_EQ(prefs->curSignDay(), 8);
    EXPECT_EQ(Finished(), std::vector<bool>(7, true));
}

TEST_F(SignInUICtrlTest, WithSignAgainTheNextDayAfterTheSeventhClaimStartsAtDayOne) {
    CloseIfOpen();
    AppCommonVOStatic::IsNeedSignAgain = 1;
    // Leaves day 7 as the one to claim. The claim moves curSignDay from 7 to 8, and only the next
    // server day turns 8 into 1 and clears the seven records.
    Claimed(6);
    AskToOpen();
    Claim();
    ASSERT_EQ(prefs->curSignDay(), 8);
    NewDay();
    EXPECT_EQ(prefs->curSignDay(), 1);
    EXPECT_EQ(Finished(), std::vector<bool>(7, false));
    AskToOpen();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Status(0), 2);
    EXPECT_EQ(Status(1), 0);
    Claim();
    EXPECT_EQ(prefs->curSignDay(), 2);
    EXPECT_TRUE(Finished()[0]);
}

TEST_F(SignInUICtrlTest, WithoutSignAgainTheCalendarStaysOverAfterDaySeven) {
    CloseIfOpen();
    AppCommonVOStatic::IsNeedSignAgain = 0;
    Claimed(7);
    NewDay();
    EXPECT_EQ(prefs->curSignDay(), 8);
    EXPECT_EQ(Finished(), std::vector<bool>(7, true));
    AskToOpen();
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(SignInUICtrlTest, ClosingWithoutAClaimChangesNothingAndTheWindowOpensAgain) {
    ASSERT_NE(Window(), nullptr);
    Window()->btn_close->FireClick(false);
    Run(1.0);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(prefs->curSignDay(), 1);
    EXPECT_FALSE(prefs->isFinishSignCurDay());
    // Coins and cash travel in different requests, so both lists must be empty to show that
    // nothing was paid.
    EXPECT_TRUE(SentOf("C2S_update_credit").empty());
    EXPECT_TRUE(CashRequests().empty());
    AskToOpen();
    EXPECT_NE(Window(), nullptr);
}

TEST_F(SignInUICtrlTest, ASecondPressDuringTheClaimPaysAndRecordsOnce) {
    ASSERT_NE(Window(), nullptr);
    Window()->btn_doubleCoins->FireClick(false);
    // No game time passes between the two presses, so the second one arrives while the first claim
    // is still under way.
    Window()->btn_doubleCoins->FireClick(false);
    Run(8.0);
    EXPECT_EQ(CashRequests().size(), 1u);
    EXPECT_EQ(prefs->curSignDay(), 2);
    EXPECT_EQ(Finished(), (std::vector<bool>{true, false, false, false, false, false, false}));
}

// A document with fewer records (an older one, or a damaged one) keeps them and gets the missing
// days, so that the claim of a day past them is recorded and cannot be paid again.
TEST_F(SignInUICtrlTest, AShortRecordListIsCompletedBeforeTheWindowOpens) {
    CloseIfOpen();
    Claimed(3);
    // Cuts the list to days 1 and 2, so the record of day 3 is lost although it was claimed.
    // Completion brings day 3 back as unclaimed, and the claim of day 4 then has index 3 to write
    // to.
    prefs->Get(PreferencesField::finishSignsList)->resize(2);
    prefs->Set(PreferencesField::curSignDay, 4);
    AskToOpen();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Finished(), (std::vector<bool>{true, true, false, false, false, false, false}));
    // The added records carry their own day numbers, so index 6 must hold day 7.
    EXPECT_EQ((*prefs->Get(PreferencesField::finishSignsList))[6].day, 7);
    Claim();
    EXPECT_EQ(prefs->curSignDay(), 5);
    EXPECT_TRUE(Finished()[3]);
}

TEST_F(SignInUICtrlTest, TheWindowClosingInTheTimedCashPeriodOpensTheTimedCashScreenOnce) {
    std::vector<int> opened;
    QuorelCore::UICtrlDispatcher::Instance()->AddListener(
        ProjectApp::UICtrlMsg::PaypalByTimerUI_Open,
        QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
            [&opened](const std::any&) { opened.push_back(1); }));
    prefs->Set(PreferencesField::isOpenThisModel, 1);
    prefs->Set(PreferencesField::isOpenModel, false);
    prefs->Set(PreferencesField::newTime, int64_t{0});
    // Confirms that the three preferences above really put the game in the timed period; without
    // it the checks below would test nothing.
    ASSERT_TRUE(ProjectApp::MMGlobal::IsLessTargetTime());
    ASSERT_NE(Window(), nullptr);
    ctrl->CloseUI({});
    // Read without running any game time, so the request has to be sent within CloseUI itself.
    EXPECT_EQ(opened.size(), 1u);
    // This flag was false before the close. It is now set, and the second close below sends no
    // further request.
    EXPECT_TRUE(prefs->isOpenModel());
    AskToOpen();
    ctrl->CloseUI({});
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SignInUICtrlTest, TheOpeningTestIsLoggedAndNeedsTheGiftSwitch) {
    CloseIfOpen();
    BrixelTest::LogCapture log;
    // With the switch off the window stays shut, yet the opening test must still write its log
    // line with the day and the finished flag.
    info->basic().gifts_switch = false;
    AskToOpen();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(
        log.HasContaining("SignInUICtrl : PreferencesMgr.Instance.IsFinishSignCurDay = False , "
                          "PreferencesMgr.Instance.CurSignDay = 1"));
    info->basic().gifts_switch = true;
    AskToOpen();
    EXPECT_NE(Window(), nullptr);
}

// Rows of our own: a coin amount that is not whole pays its whole part, and a reward type that is
// neither coins nor cash shows the cash picture and the plain number but pays nothing.
TEST_F(SignInUICtrlTest, AFractionalCoinPaysItsWholePartAndAnUnknownTypePaysNothing) {
    CloseIfOpen();
    // Seven rows are given because the model needs that many. Row 1 pays 2 for its 2.9, and row 2
    // has a type that is neither 0 nor cash.
    BrixelTest::LoadRows(*NewSigns1VOModel::Instance(), R"([
        {"id":1,"reward":2.9,"rewardType":0},{"id":2,"reward":3,"rewardType":2},
        {"id":3,"reward":1,"rewardType":0},{"id":4,"reward":1,"rewardType":0},
        {"id":5,"reward":1,"rewardType":0},{"id":6,"reward":1,"rewardType":0},
        {"id":7,"reward":1,"rewardType":0}])");
    AskToOpen();
    Claim();
    ASSERT_EQ(SentOf("C2S_update_credit").size(), 1u);
    EXPECT_EQ(SentOf("C2S_update_credit").back().at("data")["change"], 2);
    NewDay();
    AskToOpen();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->com_map->com_box1->icon_loader->Url(),
              "ui://MM302_dailySignIn/card_Paypal1");
    EXPECT_EQ(Window()->com_map->com_box1->text_diamondNum->Text(), "3");
    Claim();
    // A claim that pays nothing also records nothing: the window stays open and day 2 is still to
    // be claimed.
    EXPECT_NE(Window(), nullptr);
    EXPECT_EQ(SentOf("C2S_update_credit").size(), 1u);
    EXPECT_EQ(prefs->curSignDay(), 2);
}

TEST_F(SignInUICtrlTest, ARefusedTableLeavesNoRowsAndTheClaimPaysNothing) {
    CloseIfOpen();
    // One row is too few and the load reports an error. The refusal also drops the rows held
    // before, as the logged count of 0 shows.
    EXPECT_NE(BrixelTest::LoadError(*NewSigns1VOModel::Instance(),
                                    R"([{"id":1,"reward":100,"rewardType":0}])"),
              "");
    BrixelTest::LogCapture log;
    AskToOpen();
    // The window opens even without rows; it is the claim that then does nothing and leaves day 1
    // waiting.
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(log.HasContaining("[SignInModel]NewSigns1 has 0 rows, 7 needed"));
    Claim();
    EXPECT_NE(Window(), nullptr);
    EXPECT_TRUE(SentOf("C2S_update_credit").empty());
    EXPECT_TRUE(CashRequests().empty());
    EXPECT_EQ(prefs->curSignDay(), 1);
}

}  // namespace
}  // namespace SignInTests
