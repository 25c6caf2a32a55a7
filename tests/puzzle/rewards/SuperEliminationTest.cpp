/*
 * Checks the big-clear chest by itself: how it is priced, paid, counted and reported back to the
 * chain that asked for it. OpenChest hands the controller a step and returns the reward window;
 * the tests then tap its buttons, steer videos and flights, and read the recorded requests. The
 * step must complete exactly once on every road, whether paid, declined, closed or refused,
 * because the chain waits for it. Coins are requested when the reward is taken, while cash is
 * requested when its flight lands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/tables/rewards/SuperNew1VOModel.h"
#include "data/tables/rewards/SuperNew2VOModel.h"
#include "data/tables/rewards/SuperReward1VOModel.h"
#include "money/cash/GpCardCtrl.h"
#include "net/session/InfoModel.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "puzzle/board/GameSettingConst.h"
#include "puzzle/rewards/RewardFixture.h"
#include "puzzle/rewards/SuperEliminationUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::CommonCongratulationUI;
using ProjectApp::CommonCongratulationUICtrl;
using ProjectApp::PreferencesField;
using ProjectApp::SuperEliminationUICtrl;
using ProjectApp::UICtrlMsg;

// Bands of 3, 6 and 10 chests a day; each pays a fixed single amount (100, 200, 300) so the
// band that priced a chest shows in its payment.
class SuperEliminationTest : public BrixelTest::RewardFixture {
  protected:
    void SetUp() override {
        RewardFixture::SetUp();
        // A range such as [100,101] gives 100, as its upper end is not reached.
        BrixelTest::LoadRows(*ProjectApp::Data::SuperNew1VOModel::Instance(),
                             R"([{"count":3,"coin":[100,101]},{"count":6,"coin":[200,201]},
                                 {"count":10,"coin":[300,301]}])");
        // The table used when the flag is off. Its single band ends at 1 and its amount of 7
        // matches none of the others, so a mix-up of tables would show.
        BrixelTest::LoadRows(*ProjectApp::Data::SuperNew2VOModel::Instance(),
                             R"([{"count":1,"coin":[7,8]}])");
        // Three rows give the reward cursor room to move from 1 to 3.
        BrixelTest::LoadRows(*ProjectApp::Data::SuperReward1VOModel::Instance(),
                             R"([{"id":1,"coin":5},{"id":2,"coin":6},{"id":3,"coin":7}])");
        prefs->Set(PreferencesField::configFlag, true);
        // The coin road: with the server's gift switch off the money module offers no cash.
        SetGiftSwitch(false);
        EnterLevel();
    }

    // Writes the switch straight into the session model. Tests may turn it on after SetUp, as long
    // as they do so before the chest opens.
    static void SetGiftSwitch(bool on) {
        auto* info = dynamic_cast<ProjectApp::InfoModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
        ASSERT_NE(info, nullptr);
        info->basic().gifts_switch = on;
    }
    // The window shows the cash variant: one COLLECT and a close button, the rupiah text.
    static bool ShowsCash(const CommonCongratulationUI& ui) {
        return ui.btn_close != nullptr && ui.btn_close->Visible() &&
               ui.text_reward->Text().find("Rp") != std::string::npos;
    }

    // A window already marked as closed counts as gone, even while its controller still holds it.
    CommonCongratulationUI* Window() {
        auto* ctrl = UICtrl<CommonCongratulationUICtrl>("CommonCongratulationUICtrl");
        CommonCongratulationUI* ui = ctrl != nullptr ? ctrl->ui() : nullptr;
        return ui != nullptr && !ui->isClose ? ui : nullptr;
    }
    // Opens a chest and plays its opening; the window must be there.
    CommonCongratulationUI* OpenChest() {
        // The step handed over with the message raises stepsDone when it completes, which is how
        // the tests see the chain being released.
        HandStep(UICtrlMsg::SuperEliminationUI_Open);
        RunFrames(1);
        return Window();
    }
    // The amounts in the order they were sent, so one comparison checks both the number of
    // payments and their size.
    std::vector<int> CreditChanges() const {
        std::vector<int> changes;
        for (const Request& request : RequestsOf("C2S_update_credit")) {
            changes.push_back(request.json["data"]["change"].get<int>());
        }
        return changes;
    }
    // The position as compact JSON text: table, row counted from 0, and column. An index past the
    // last request throws and fails the test.
    std::string CreditPosition(std::size_t i) const {
        return RequestsOf("C2S_update_credit").at(i).json["data"]["conf_pos"].dump();
    }
};

// A band holds up to and including its count: 3 is still in the first band and 4 is in the second.
// Past the last band there is none, so 11 gives null, as does 2 in the other table.
TEST_F(SuperEliminationTest, TheBandInForceFollowsTheDaysCountAndTheTableFlag) {
    struct Case {
        int superCount;
        bool flag;
        int expectedCount;  // -1: no band
    };
    for (const Case c :
         {Case{0, true, 3}, Case{3, true, 3}, Case{4, true, 6}, Case{6, true, 6}, Case{7, true, 10},
          Case{10, true, 10}, Case{11, true, -1}, Case{0, false, 1}, Case{2, false, -1}}) {
        prefs->Set(PreferencesField::superCount, c.superCount);
        prefs->Set(PreferencesField::configFlag, c.flag);
        const auto* band = SuperEliminationUICtrl::GetNewSuperRewardVO();
        EXPECT_EQ(band != nullptr ? band->count : -1, c.expectedCount)
            << "superCount " << c.superCount << " flag " << c.flag;
    }
}

TEST_F(SuperEliminationTest, DoubleCollectSendsTwoRequestsOfTheSingleAndFliesTheDouble) {
    // Keeping the flight in the air lets the test look at the payment and the window before the
    // landing closes it.
    holdFlights = true;
    CommonCongratulationUI* ui = OpenChest();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->text_reward->Text(), "200");
    Run(0.2);
    // Two taps at once: the second must add no video, payment or click count.
    Click(ui->btn_first);
    Click(ui->btn_first);
    // The double of 200 goes out as two requests of 100 but flies as one amount. Both requests are
    // sent before the landing.
    EXPECT_EQ(CreditChanges(), (std::vector<int>{100, 100}));
    // The raised count (1) is still in the first band: its row justifies both.
    EXPECT_EQ(CreditPosition(0), R"(["SuperNew1",0,"coin"])");
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].amount, 200);
    EXPECT_EQ(ui->text_reward->Text(), "200");
    EXPECT_EQ(prefs->superCount(), 1);
    EXPECT_EQ(videoTags.back(), "INGAME_SUPER");
    EXPECT_EQ(std::count(statistics.begin(), statistics.end(), "super_chest_ad_click"), 1);

    LandFlights();
    EXPECT_EQ(Window(), nullptr);
    // Checked on both sides of the delay: not yet done at 0.25 seconds, done at 0.35.
    Run(0.25);
    EXPECT_EQ(stepsDone, 0) << "the step completes 0.3 s after the close";
    Run(0.1);
    EXPECT_EQ(stepsDone, 1);
    Run(2.0);
    EXPECT_EQ(stepsDone, 1);
    EXPECT_EQ(CreditChanges().size(), 2u);
}

TEST_F(SuperEliminationTest, CollectComesAfterOneAndAHalfSecondsAndADoubleTapPaysOnce) {
    holdFlights = true;
    CommonCongratulationUI* ui = OpenChest();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->btn_second->Visible());
    // Checked at 0.1 seconds before the button is due and again 0.1 seconds after.
    Run(ProjectApp::GameSettingConst::BtnDuration - 0.1);
    EXPECT_FALSE(ui->btn_second->Visible());
    Run(0.2);
    ASSERT_TRUE(ui->btn_second->Visible());
    Click(ui->btn_second);
    Click(ui->btn_second);
    // The collect goes through an interstitial first, so its payment is waited for and not
    // expected at once.
    RunUntil([this] { return !CreditChanges().empty(); }, 6);
    EXPECT_EQ(CreditChanges(), (std::vector<int>{100}));
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].amount, 100);
    // Time for the shown number to run from 200 down to the 100 that is paid.
    Run(0.6);
    EXPECT_EQ(ui->text_reward->Text(), "100") << "counted down from the double";
    EXPECT_EQ(std::count(statistics.begin(), statistics.end(), "super_chest_collect_times"), 1);
    LandFlights();
    Run(0.4);
    EXPECT_EQ(stepsDone, 1);
}

TEST_F(SuperEliminationTest, ARefusedOrFailedVideoPaysNothingAndCollectStillPaysTheSingle) {
    for (Video answer : {Video::Refused, Video::FailedToLoad}) {
        video = answer;
        CommonCongratulationUI* ui = OpenChest();
        ASSERT_NE(ui, nullptr);
        Click(ui->btn_first);
        // The failed video leaves no trace: no request, the same window, and a chest not yet
        // counted.
        EXPECT_TRUE(RequestsOf("C2S_update_credit").empty());
        EXPECT_EQ(Window(), ui) << "the window stays";
        EXPECT_EQ(prefs->superCount(), 0);
        Run(1.6);
        Click(ui->btn_second);
        // The interstitial answers first, whatever it shows.
        RunUntil([this] { return !CreditChanges().empty(); }, 6);
        EXPECT_EQ(CreditChanges(), (std::vector<int>{100}));
        RunUntil([this] { return stepsDone > 0; }, 6);
        EXPECT_EQ(stepsDone, 1);
        // The second answer starts from the same state as the first: no requests, no finished
        // steps and a count of 0.
        Requests().clear();
        stepsDone = 0;
        prefs->Set(PreferencesField::superCount, 0);
    }
}

TEST_F(SuperEliminationTest, AVideoAnswerThatComesAfterCollectPaysNothingMore) {
    // The video stays unanswered until the test answers it, which leaves the double pending while
    // the single is collected.
    video = Video::Never;
    CommonCongratulationUI* ui = OpenChest();
    ASSERT_NE(ui, nullptr);
    Click(ui->btn_first);
    ASSERT_EQ(pendingVideos.size(), 1u);
    Run(1.6);
    Click(ui->btn_second);
    RunUntil([this] { return stepsDone > 0; }, 6);
    EXPECT_EQ(stepsDone, 1);
    // The late answer says watched, yet the chest is already spent. Paying here would give 300 in
    // all for one chest.
    AnswerPendingVideos(true);
    Run(1.0);
    EXPECT_EQ(CreditChanges(), (std::vector<int>{100}));
    EXPECT_EQ(prefs->superCount(), 1);
    EXPECT_EQ(stepsDone, 1);
}

TEST_F(SuperEliminationTest, WithNoBandLeftTheStepCompletesAtOnceWithoutAWindow) {
    // One past the last band's 10, so no row can price a chest.
    prefs->Set(PreferencesField::superCount, 11);
    HandStep(UICtrlMsg::SuperEliminationUI_Open);
    // Checked before a single frame has run: with no window to wait for, the step has to be
    // released on the spot or the chain would stall.
    EXPECT_EQ(stepsDone, 1);
    RunFrames(1);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(Payments().empty());
}

TEST_F(SuperEliminationTest, ASecondRequestOrABusyWindowCompletesItsOwnStepAtOnce) {
    CommonCongratulationUI* ui = OpenChest();
    ASSERT_NE(ui, nullptr);
    // The first chest's window is still open. The second step is released at once, and the first
    // keeps its window and its payment.
    HandStep(UICtrlMsg::SuperEliminationUI_Open);
    EXPECT_EQ(stepsDone, 1) << "the second step";
    EXPECT_EQ(Window(), ui);
    Run(1.6);
    Click(ui->btn_second);
    RunUntil([this] { return stepsDone > 1; }, 6);
    EXPECT_EQ(stepsDone, 2) << "the first step, once paid";
    EXPECT_EQ(CreditChanges(), (std::vector<int>{100}));

    // Another reward window is open: this chest's window is refused.
    auto other = std::make_shared<ProjectApp::CommonCongratulateData>();
    // A plain reward window takes the shared place, so the chest finds it busy. Its step completes
    // as the third, with no further coins.
    ToScreens(UICtrlMsg::CongratulationUI_Open, QuorelCore::Payload(other));
    ASSERT_NE(Window(), nullptr);
    HandStep(UICtrlMsg::SuperEliminationUI_Open);
    EXPECT_EQ(stepsDone, 3);
    EXPECT_EQ(CreditChanges().size(), 1u);
}

// The coins were requested at the tap, so closing early takes nothing back. The close completes
// the step, and the flight landing afterwards must not complete it a second time.
TEST_F(SuperEliminationTest, AWindowClosedDuringItsFlightCompletesTheStepOnceAndPaysOnce) {
    holdFlights = true;
    CommonCongratulationUI* ui = OpenChest();
    ASSERT_NE(ui, nullptr);
    Click(ui->btn_first);
    ToScreens(UICtrlMsg::CongratulationUI_Close);
    Run(1.0);
    EXPECT_EQ(stepsDone, 1);
    LandFlights();
    Run(1.0);
    EXPECT_EQ(stepsDone, 1);
    EXPECT_EQ(CreditChanges(), (std::vector<int>{100, 100}));
}

// Closing without a choice pays nothing and leaves the day's count alone, but still releases the
// chain.
TEST_F(SuperEliminationTest, AWindowClosedUnpaidCompletesTheStep) {
    ASSERT_NE(OpenChest(), nullptr);
    ToScreens(UICtrlMsg::CongratulationUI_Close);
    Run(1.0);
    EXPECT_EQ(stepsDone, 1);
    EXPECT_TRUE(Payments().empty());
    EXPECT_EQ(prefs->superCount(), 0);
}

TEST_F(SuperEliminationTest, TheLastChestOfTheDayIsJustifiedByTheBandThatPricedIt) {
    // At 10 the chest is still in the last band, and taking it raises the count to 11, where no
    // band applies. The row found at opening must therefore be kept for the payment: looking it up
    // again afterwards would find none.
    prefs->Set(PreferencesField::superCount, 10);
    CommonCongratulationUI* ui = OpenChest();
    ASSERT_NE(ui, nullptr);
    Run(1.6);
    Click(ui->btn_second);
    RunUntil([this] { return !CreditChanges().empty(); }, 6);
    EXPECT_EQ(CreditChanges(), (std::vector<int>{300}));
    EXPECT_EQ(CreditPosition(0), R"(["SuperNew1",2,"coin"])");
    EXPECT_EQ(prefs->superCount(), 11);
}

// The cursor starts at 1 and two chests bring it to 3. The two day messages reset different
// things: the first puts back the cursor, the second the count of chests.
TEST_F(SuperEliminationTest, EachChestMovesTheRewardCursorAndANewDayPutsItBack) {
    for (int i = 0; i < 2; ++i) {
        CommonCongratulationUI* ui = OpenChest();
        ASSERT_NE(ui, nullptr);
        Click(ui->btn_first);
        Run(1.0);
    }
    EXPECT_EQ(prefs->curSuperRewardId(), 3);
    ToCtrl(ProjectApp::CtrlMsg::MM_NewDayStart);
    EXPECT_EQ(prefs->curSuperRewardId(), 1);
    EXPECT_EQ(prefs->superCount(), 2) << "the day's chests count on to the server's new day";
    ToCtrl(ProjectApp::CtrlMsg::ServerNewDays);
    EXPECT_EQ(prefs->superCount(), 0);
}

TEST_F(SuperEliminationTest, TheDaysFirstCashTurnsTheChestToCashPaidOnLandingWithoutCoins) {
    // Cash is offered only with the switch on and none taken today, so both conditions are set or
    // checked before the chest opens.
    SetGiftSwitch(true);
    ASSERT_NE(ProjectApp::GpCardCtrl::Instance(), nullptr);
    ASSERT_EQ(ProjectApp::GpCardCtrl::TodayRewardCount(), 0);
    CommonCongratulationUI* ui = OpenChest();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ShowsCash(*ui)) << ui->text_reward->Text();
    // Kept as text, to compare with the amount that is paid after the window has closed.
    const std::string shown = ui->text_reward->Text();
    Run(ProjectApp::GameSettingConst::BtnDuration + 0.1);
    EXPECT_EQ(ui->text_reward->Text(), shown) << "no coin count-down on the cash window";

    // COLLECT flies the cash to its counter; the landing pays it, once for two taps.
    Click(ui->btn_first);
    Click(ui->btn_first);
    ASSERT_TRUE(RunUntil([this] { return stepsDone > 0; }, 10));
    const std::vector<Request> cash = RequestsOf("C2S_update_spec_coin");
    ASSERT_EQ(cash.size(), 1u);
    const float paid = cash[0].json["data"]["change"].get<float>();
    EXPECT_GT(paid, 0.0f);
    // Formatting the paid amount the way the window does shows that no other sum was drawn between
    // the offer and the payment.
    EXPECT_EQ("Rp" + ProjectApp::WorldMoneyGate::Rupiah(paid), shown)
        << "the amount paid is the amount shown";
    EXPECT_EQ(ProjectApp::GpCardCtrl::TodayRewardCount(), 1);
    EXPECT_TRUE(CreditChanges().empty()) << "no coins for a chest taken as cash";
    // A chest taken as cash uses up the day's cash count and not the count that moves the coin
    // bands.
    EXPECT_EQ(prefs->superCount(), 0);
    EXPECT_EQ(Window(), nullptr);
    Run(2.0);
    EXPECT_EQ(stepsDone, 1);
    EXPECT_EQ(RequestsOf("C2S_update_spec_coin").size(), 1u);
}

TEST_F(SuperEliminationTest, DeclinedCashPaysNoCoinsCountsNoChestAndEndsTheStepOnce) {
    SetGiftSwitch(true);
    CommonCongratulationUI* cash = OpenChest();
    ASSERT_NE(cash, nullptr);
    ASSERT_TRUE(ShowsCash(*cash));
    Click(cash->btn_close);
    // The step may complete a little after the close, so it is waited for, and one more second
    // shows that nothing follows.
    RunUntil([this] { return stepsDone > 0; }, 6);
    Run(1.0);
    EXPECT_EQ(Window(), nullptr) << "no coin window in place of the declined cash";
    EXPECT_TRUE(CreditChanges().empty());
    EXPECT_TRUE(RequestsOf("C2S_update_spec_coin").empty());
    EXPECT_EQ(prefs->superCount(), 0);
    EXPECT_EQ(stepsDone, 1);
}

TEST_F(SuperEliminationTest, WithTheGiftSwitchOffTheDaysFirstChestStaysCoins) {
    // No cash has been taken today, so the switch alone keeps the chest on coins.
    ASSERT_EQ(ProjectApp::GpCardCtrl::TodayRewardCount(), 0);
    CommonCongratulationUI* ui = OpenChest();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ShowsCash(*ui));
    EXPECT_EQ(ui->text_reward->Text(), "200");
    ASSERT_NE(ui->btn_first, nullptr);
    EXPECT_TRUE(ui->btn_first->Visible());
    Click(ui->btn_first);
    RunUntil([this] { return stepsDone > 0; }, 6);
    EXPECT_EQ(CreditChanges(), (std::vector<int>{100, 100}));
    EXPECT_TRUE(RequestsOf("C2S_update_spec_coin").empty());
    EXPECT_EQ(stepsDone, 1);
}

}  // namespace
