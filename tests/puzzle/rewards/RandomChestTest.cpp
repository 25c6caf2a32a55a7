/*
 * Checks the random chest as one step of the level flow: the fixture hands over a step, the chest
 * opens, and the player either watches a video for the prize or gives up. Coins are added to the
 * day's total at once but requested from the server when their flight lands, while a prop is added
 * when its icon lands. Either way the step must complete once, which stepsDone counts, even if the
 * window closes early or a video answers late. Videos and flights are scripted by the base
 * fixture, so a test decides when they answer or land.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/tables/rewards/RandomChest1VOModel.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/rewards/ChestUI.h"
#include "puzzle/rewards/RandomChestModel.h"
#include "puzzle/rewards/RandomChestUICtrl.h"
#include "puzzle/rewards/RewardFixture.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G502_randomChest/com_chest.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::ChestUI;
using ProjectApp::PreferencesField;
using ProjectApp::RandomChestModel;
using ProjectApp::RandomChestUICtrl;
using ProjectApp::UICtrlMsg;

// Shared by the table row and the tests, so the cap and the totals set around it move together.
constexpr int CoinLimit = 500;

// A chest that nearly always holds 100 to 200 coins below the day's cap of 500, and a brush
// (prop 1) otherwise; at the cap only the brush can come.
class RandomChestTest : public BrixelTest::RewardFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first because it creates what the following lines use. With
        // weights of 1000000 to 1, the brush comes about once in a million draws below the cap.
        RewardFixture::SetUp();
        LoadChestRows(1000000, 1);
        prefs->Set(PreferencesField::configFlag, true);
        EnterLevel();
    }
    // Row 1 is the coin outcome, row 2 the brush. The brush row's coinLimit of 9999 stays above
    // the largest daily total used here, 800, so that row remains available at the cap.
    static void LoadChestRows(int coinWeight, int propWeight) {
        BrixelTest::LoadRows(
            *ProjectApp::Data::RandomChest1VOModel::Instance(),
            "[{\"id\":1,\"type\":1,\"propId\":0,\"weight\":" + std::to_string(coinWeight) +
                ",\"minCoins\":100,\"maxCoins\":200,\"coinLimit\":" + std::to_string(CoinLimit) +
                "},{\"id\":2,\"type\":2,\"propId\":1,\"weight\":" + std::to_string(propWeight) +
                ",\"minCoins\":0,\"maxCoins\":0,\"coinLimit\":9999}]");
    }
    RandomChestUICtrl* Ctrl() { return UICtrl<RandomChestUICtrl>("RandomChestUICtrl"); }
    // Hands over a step as well as opening the window, so each call leaves one completion to
    // account for. Half a second passes before the window is read; the result can be null, hence
    // the checks in the callers.
    ChestUI* OpenChest() {
        HandStep(UICtrlMsg::RandomChestUI_Open);
        Run(0.5);
        return Ctrl()->chestUi();
    }
    int Brushes() {
        return ProjectApp::PuzzleScreenUtil::PropAt(prefs->Get(PreferencesField::propCount), 1);
    }
    int Statistic(const std::string& name) const {
        return static_cast<int>(std::count(statistics.begin(), statistics.end(), name));
    }
};

TEST_F(RandomChestTest, TheClosedChestShowsTheGiftPageOnlyWhileTheGiftSwitchIsOn) {
    ChestUI* chest = OpenChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->ui->cont_reward->SelectedIndex(), ChestUI::PageGiftClosed);
    // The first chest has to be given up and its step finished before the next is opened, because
    // a chest that is still pending makes a new one complete without a window.
    Click(chest->ui->btn_giveUp);
    Run(1.0);

    giftSwitch = false;
    chest = OpenChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->ui->cont_reward->SelectedIndex(), ChestUI::PageClosed);
}

// The base fixture answers the video within the click, so the flight is already held on the next
// line. Counting the coins before they land keeps the daily total right even while the payment is
// outstanding.
TEST_F(RandomChestTest, OpenedCoinsCountAtOnceAndArePaidOnceWhenTheirFlightLands) {
    holdFlights = true;
    ChestUI* chest = OpenChest();
    ASSERT_NE(chest, nullptr);
    Click(chest->ui->btn_get);
    Click(chest->ui->btn_get);
    EXPECT_EQ(videosAsked, 1);
    EXPECT_EQ(videoTags.back(), "INGAME_RANDOMCHEST");
    ASSERT_EQ(flights.size(), 1u);
    const int coins = static_cast<int>(flights[0].amount);
    EXPECT_GE(coins, 100);
    EXPECT_LE(coins, 200);
    EXPECT_EQ(prefs->todayGetCoinFromRandomChest(), coins) << "counted before the flight lands";
    EXPECT_EQ(chest->ui->cont_reward->SelectedIndex(), ChestUI::PageChest);
    EXPECT_EQ(chest->ui->text_coin->Text(), std::to_string(coins));
    EXPECT_TRUE(RequestsOf("C2S_update_credit").empty());
    EXPECT_EQ(Statistic("random_chest_ad_click"), 1);

    LandFlights();
    const auto paid = RequestsOf("C2S_update_credit");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].json["data"]["change"].get<int>(), coins);
    EXPECT_EQ(paid[0].json["data"]["from"].get<std::string>(), "RandomChest1");
    EXPECT_EQ(Ctrl()->chestUi(), nullptr);
    // The two waits enclose the delay between closing and completing: not yet after 0.25 s, done
    // after 0.35 s.
    Run(0.25);
    EXPECT_EQ(stepsDone, 0);
    Run(0.1);
    EXPECT_EQ(stepsDone, 1);
}

// Both answers report an unearned video and must leave the same window on its closed page, ready
// for another choice. Two passes with two give-up taps each make four taps but two statistics and
// one completion per pass, so the second tap is ignored.
TEST_F(RandomChestTest, AFailedVideoLeavesTheClosedChestAndGivingUpPaysNothing) {
    for (Video answer : {Video::Refused, Video::FailedToLoad}) {
        video = answer;
        ChestUI* chest = OpenChest();
        ASSERT_NE(chest, nullptr);
        Click(chest->ui->btn_get);
        EXPECT_EQ(Ctrl()->chestUi(), chest);
        EXPECT_EQ(chest->ui->cont_reward->SelectedIndex(), ChestUI::PageGiftClosed);
        Click(chest->ui->btn_giveUp);
        Click(chest->ui->btn_giveUp);
        Run(0.25);
        EXPECT_EQ(stepsDone, 0);
        Run(0.1);
        EXPECT_EQ(stepsDone, 1);
        EXPECT_TRUE(Payments().empty());
        EXPECT_EQ(prefs->todayGetCoinFromRandomChest(), 0);
        stepsDone = 0;
    }
    EXPECT_EQ(Statistic("random_chest_give_up_click"), 2);
}

TEST_F(RandomChestTest, APropIsCountedWhenItsIconLandsAfterTheStepHasCompleted) {
    // A total equal to the cap rules out the coin row, which makes the brush certain despite its
    // tiny weight.
    prefs->Set(PreferencesField::todayGetCoinFromRandomChest, CoinLimit);
    const int before = Brushes();
    ChestUI* chest = OpenChest();
    ASSERT_NE(chest, nullptr);
    Click(chest->ui->btn_get);
    EXPECT_EQ(chest->ui->cont_reward->SelectedIndex(), ChestUI::PageProp);
    // The step does not wait for the icon: it is complete at 1.5 s, the brush is still missing at
    // 2.5 s and counted by 3.5 s. The last wait shows that it is not added twice.
    Run(1.5);
    EXPECT_EQ(Ctrl()->chestUi(), nullptr) << "closed once the icon has grown";
    EXPECT_EQ(stepsDone, 1);
    EXPECT_EQ(Brushes(), before);
    Run(1.0);
    EXPECT_EQ(Brushes(), before);
    Run(1.0);
    EXPECT_EQ(Brushes(), before + 1);
    Run(2.0);
    EXPECT_EQ(Brushes(), before + 1);
    EXPECT_EQ(stepsDone, 1);
    EXPECT_TRUE(RequestsOf("C2S_update_credit").empty());
}

TEST_F(RandomChestTest, AtTheCapOnlyOtherOutcomesAreDrawnAndOneBelowItCoinsCanStillCome) {
    // Even weights make 200 draws without a coin row practically impossible unless the cap
    // excludes it. The cap is compared with the total before the draw: at 499 coins may still
    // come, although the minimum of 100 would bring the total to 599.
    LoadChestRows(1, 1);
    struct Case {
        int today;
        bool coinsPossible;
    };
    for (const Case c :
         {Case{CoinLimit, false}, Case{CoinLimit + 300, false}, Case{CoinLimit - 1, true}}) {
        prefs->Set(PreferencesField::todayGetCoinFromRandomChest, c.today);
        int coinRows = 0;
        for (int i = 0; i < 200; ++i) {
            const auto* row = RandomChestModel::GetRandomChest();
            ASSERT_NE(row, nullptr);
            coinRows += row->type == RandomChestModel::TYPE_CHEST ? 1 : 0;
        }
        EXPECT_EQ(coinRows > 0, c.coinsPossible) << "today " << c.today;
    }
}

// The refused step must complete at once, or the level flow would wait for a window that never
// opens. The first chest keeps its own step, which brings the count to 2 when it is given up.
TEST_F(RandomChestTest, ASecondChestWhileOneIsPendingCompletesItsStepAtOnce) {
    ChestUI* chest = OpenChest();
    ASSERT_NE(chest, nullptr);
    HandStep(UICtrlMsg::RandomChestUI_Open);
    EXPECT_EQ(stepsDone, 1);
    EXPECT_EQ(Ctrl()->chestUi(), chest);
    Click(chest->ui->btn_giveUp);
    Run(0.5);
    EXPECT_EQ(stepsDone, 2);
}

TEST_F(RandomChestTest, AWindowClosedDuringTheCoinFlightCompletesOnceAndTheCoinsArePaidOnce) {
    holdFlights = true;
    ChestUI* chest = OpenChest();
    ASSERT_NE(chest, nullptr);
    Click(chest->ui->btn_get);
    // Closing completes the step but does not cancel the payment in flight. When the old flight
    // lands, its callback must leave the newer chest and its pending step alone, so the count
    // stays at 1.
    ToScreens(UICtrlMsg::RandomChestUI_Close);
    Run(0.5);
    EXPECT_EQ(stepsDone, 1);
    // A new chest is open when the old flight lands: it stays open.
    ChestUI* next = OpenChest();
    ASSERT_NE(next, nullptr);
    LandFlights();
    EXPECT_EQ(RequestsOf("C2S_update_credit").size(), 1u);
    EXPECT_EQ(Ctrl()->chestUi(), next);
    Run(0.5);
    EXPECT_EQ(stepsDone, 1);
}

TEST_F(RandomChestTest, AVideoThatNeverAnswersStillLetsThePlayerGiveUp) {
    video = Video::Never;
    ChestUI* chest = OpenChest();
    ASSERT_NE(chest, nullptr);
    Click(chest->ui->btn_get);
    Click(chest->ui->btn_giveUp);
    Run(0.5);
    EXPECT_EQ(stepsDone, 1);
    // The answer arrives as earned after the player has given up, and must then have no effect.
    // Four seconds exceed the 3.5 s within which a brush would have been counted.
    AnswerPendingVideos(true);
    Run(4.0);
    EXPECT_TRUE(Payments().empty());
    EXPECT_EQ(prefs->todayGetCoinFromRandomChest(), 0);
    EXPECT_EQ(stepsDone, 1);
}

TEST_F(RandomChestTest, ANewDayResetsTheDaysChestCoins) {
    prefs->Set(PreferencesField::todayGetCoinFromRandomChest, 420);
    ToCtrl(ProjectApp::CtrlMsg::MM_NewDayStart);
    EXPECT_EQ(prefs->todayGetCoinFromRandomChest(), 0);
}

}  // namespace
