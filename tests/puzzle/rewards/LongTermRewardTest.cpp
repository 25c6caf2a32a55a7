/*
 * Exercises the long-term reward screen and its model, from the stored goal index and day tasks
 * through the displayed rows to the payment requests. Tests set the level, the gift switch or the
 * stored records, open the screen, find rows by their displayed text and click the reward buttons.
 * A coin task passes through a rewarded video, then a flight of coins, and is paid when the flight
 * lands. The fixture can hold back video answers and flights, which lets a test look at the state
 * between those steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/player/PreferencesRecords.h"
#include "data/tables/rewards/LongDayReward1VOModel.h"
#include "data/tables/rewards/LongTermRewardVOModel.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/rewards/LongTermRewardModel.h"
#include "puzzle/rewards/LongTermRewardUI.h"
#include "puzzle/rewards/LongTermRewardUICtrl.h"
#include "puzzle/rewards/RewardFixture.h"
#include "puzzle/screens/binders/G503_longTermReward/btn_getReward.h"
#include "puzzle/screens/binders/G503_longTermReward/com_progress.h"
#include "puzzle/screens/binders/G503_longTermReward/com_taskItem.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"

namespace {

using ProjectApp::LongTermRewardModel;
using ProjectApp::LongTermRewardUI;
using ProjectApp::LongTermRewardUICtrl;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using UI::G503_longTermReward::com_taskItem;

// Two level goals (levels 5 and 10, paying $0.5 and $1) and three day tasks: 350.9 coins, $0.2
// cash and 100 coins, the first two finished.
class LongTermRewardTest : public BrixelTest::RewardFixture {
  protected:
    void SetUp() override {
        RewardFixture::SetUp();
        BrixelTest::LoadRows(*ProjectApp::Data::LongTermRewardVOModel::Instance(),
                             R"([{"id":1,"level_complete":5,"reward":0.5},
                                 {"id":2,"level_complete":10,"reward":1.0}])");
        BrixelTest::LoadRows(
            *ProjectApp::Data::LongDayReward1VOModel::Instance(),
            R"([{"id":1,"daytaskType":1,"daytaskDec":"Clear {0} blocks","daytaskCompleteinfo":[100],
                 "dayrewardType":0,"dayreward":350.9},
                {"id":2,"daytaskType":2,"daytaskDec":"Clear {0} {1} blocks",
                 "daytaskCompleteinfo":[30],"dayrewardType":1,"dayreward":0.2},
                {"id":3,"daytaskType":3,"daytaskDec":"Make {0} clears of {1}",
                 "daytaskCompleteinfo":[5,8],"dayrewardType":0,"dayreward":100}])");
        // The goal index counts from 0, so the player starts on the first goal, level 5.
        prefs->Set(PreferencesField::configFlag, true);
        prefs->Set(PreferencesField::longTermGpCardCurrentIndex, 0);
        prefs->Set(PreferencesField::longTermGpCardCurrentReward, 0.0f);
        auto tasks = std::make_shared<std::vector<ProjectApp::Data::DayTaskDate>>();
        // These records mirror the table rows above. The fourth value is the progress and the
        // fifth tells whether the task is finished, so the third record stands at 2 of 5 and is
        // still open.
        tasks->push_back({1, 0, 350.9f, 100, 1, 0, 0});
        tasks->push_back({2, 1, 0.2f, 30, 1, 0, 0});
        tasks->push_back({3, 0, 100.0f, 2, 0, 0, 0});
        prefs->Replace(PreferencesField::dayTaskDateList, tasks);
        // Entering the level comes last, so the game starts with these tables and records in
        // place.
        EnterLevel();
    }

    LongTermRewardUICtrl* Ctrl() { return UICtrl<LongTermRewardUICtrl>("LongTermRewardUICtrl"); }
    // The half second lets the screen come up before its pointer is read. Callers check the result
    // for null before they look at rows.
    LongTermRewardUI* Open() {
        ToScreens(UICtrlMsg::LongTermRewardUI_Open);
        Run(0.5);
        return Ctrl()->ui();
    }
    // Returns the texts in display order, which makes it the check for sorting as well as for
    // content. The screen must be open, and the cast relies on the list holding only com_taskItem
    // children.
    std::vector<std::string> Descriptions() {
        std::vector<std::string> texts;
        Toolkit::List& list = *Ctrl()->ui()->_comProgress->dayTasksList;
        for (int i = 0; i < list.NumChildren(); ++i) {
            texts.push_back(static_cast<com_taskItem*>(list.GetChildAt(i))->taskDsc->Text());
        }
        return texts;
    }
    // Finds the first row with exactly this text and returns null if there is none. Look a row up
    // again after the list may have been refreshed, since its position or content can change.
    com_taskItem* Row(const std::string& description) {
        Toolkit::List& list = *Ctrl()->ui()->_comProgress->dayTasksList;
        for (int i = 0; i < list.NumChildren(); ++i) {
            auto* row = static_cast<com_taskItem*>(list.GetChildAt(i));
            if (row->taskDsc->Text() == description) {
                return row;
            }
        }
        return nullptr;
    }
    // The index counts in the stored list, in the order SetUp filled it, and not in the displayed
    // rows. An index past the end throws.
    const ProjectApp::Data::DayTaskDate& Task(std::size_t i) {
        return prefs->Get(PreferencesField::dayTaskDateList)->at(i);
    }
    // Translates the pattern before filling in the number, so the lookup key still contains its
    // placeholder. The colour tags are part of the row's text and have to match too.
    static std::string Goal(int level) {
        return QuorelCore::TextFormat::Of(
            ProjectApp::PuzzleScreenUtil::Translate("Reach Level [color=#FFFF00]{0}[/color]"),
            std::to_string(level));
    }
    static std::string Translated(const char* key) {
        return ProjectApp::PuzzleScreenUtil::Translate(key);
    }
};

TEST_F(LongTermRewardTest, TheLevelGoalIsCollectableFromItsLevelOnWhileTheGiftSwitchIsOn) {
    struct Case {
        int level;
        bool giftSwitch;
        bool collectable;
    };
    // Level 4 misses the goal by one and level 9 is past it but short of the next. The last case
    // reaches the level with the switch off. The first is false although SetUp leaves two
    // finished, unpaid day tasks, so those do not count here.
    for (const Case c :
         {Case{4, true, false}, Case{5, true, true}, Case{9, true, true}, Case{5, false, false}}) {
        prefs->Set(PreferencesField::level, c.level);
        giftSwitch = c.giftSwitch;
        EXPECT_EQ(LongTermRewardModel::CheckHaveRewardToCollect(), c.collectable)
            << "level " << c.level;
    }
}

TEST_F(LongTermRewardTest, TheListShowsTheGoalThenTheTasksWithTheirTextsAndProgress) {
    prefs->Set(PreferencesField::level, 3);
    LongTermRewardUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Placeholders are filled from the row's numbers, so [5,8] gives "Make 5 clears of 8". The
    // second task has just the number 30, and its other placeholder shows a colour name.
    EXPECT_EQ(Descriptions(),
              (std::vector<std::string>{Goal(5), "Clear 100 blocks", "Clear 30 blue blocks",
                                        "Make 5 clears of 8"}));
    // The goal's progress is the player's level over the goal's level.
    EXPECT_EQ(Row(Goal(5))->taskCount->Text(), "3/5");
    EXPECT_EQ(Row("Make 5 clears of 8")->taskCount->Text(), "2/5");
    // The button shows the table's amount with its fraction, although the payment is made in whole
    // coins.
    EXPECT_EQ(Row("Clear 100 blocks")->btn_getReward->rewardValue->Text(), "350.9");
    EXPECT_EQ(Row(Goal(5))->btn_getReward->rewardFinish->SelectedIndex(), 0);
    EXPECT_EQ(Row("Clear 100 blocks")->longreward->SelectedIndex(), 1);
}

TEST_F(LongTermRewardTest, ACoinTaskPaysTheWholeCoinsOnceAndSortsBelowTheOthers) {
    // Videos now wait in pendingVideos for an answer and flights wait for LandFlights, so each
    // stage can be checked separately.
    video = Video::Never;
    holdFlights = true;
    ASSERT_NE(Open(), nullptr);
    com_taskItem* row = Row("Clear 100 blocks");
    ASSERT_NE(row, nullptr);
    Click(row->btn_getReward);
    // The task is not marked as paid while its video is pending, so a second tap asks for a second
    // video. Protection against double payment has to act when the answers arrive.
    Click(row->btn_getReward);
    ASSERT_EQ(pendingVideos.size(), 2u);
    EXPECT_EQ(videoTags.back(), "daily_mission");
    AnswerPendingVideos(true);
    ASSERT_EQ(flights.size(), 1u) << "two answers, one payment";
    // The fraction is dropped: 350.9 becomes 350.
    EXPECT_EQ(flights[0].amount, 350.0f);
    // The task is marked as collected when the video is answered, before the coins land; that mark
    // is what a second answer has to respect.
    EXPECT_EQ(Task(0).getreward, 1);
    EXPECT_TRUE(RequestsOf("C2S_update_credit").empty()) << "paid when the coins land";
    LandFlights();
    const auto paid = RequestsOf("C2S_update_credit");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].json["data"]["change"].get<int>(), 350);
    EXPECT_EQ(paid[0].json["data"]["from"].get<std::string>(), "LongDayReward1");
    // The row is looked up again because the collected task has moved to the end of the list.
    EXPECT_EQ(Descriptions().back(), "Clear 100 blocks");
    EXPECT_EQ(Row("Clear 100 blocks")->btn_getReward->getReward->SelectedIndex(), 1);
    EXPECT_FALSE(Row("Clear 100 blocks")->taskCount->Visible());
}

TEST_F(LongTermRewardTest, TapsOnUnfinishedOrCollectedRowsToastAndAskNoVideo) {
    // The change goes into the live list before the screen opens, so the first task is shown as
    // collected from the start.
    auto tasks = prefs->Get(PreferencesField::dayTaskDateList);
    (*tasks)[0].getreward = 1;
    ASSERT_NE(Open(), nullptr);
    Click(Row("Make 5 clears of 8")->btn_getReward);
    Click(Row("Clear 100 blocks")->btn_getReward);
    EXPECT_EQ(videosAsked, 0);
    // The toast texts are found in the log, one for the unfinished row and one for the collected
    // row.
    EXPECT_EQ(LogCount(Translated("The current task is not complete!")), 1);
    EXPECT_EQ(LogCount(Translated("The current quest reward has been received!")), 1);
}

TEST_F(LongTermRewardTest, ARefusedVideoPaysNothingAndLeavesTheRow) {
    video = Video::Refused;
    ASSERT_NE(Open(), nullptr);
    Click(Row("Clear 100 blocks")->btn_getReward);
    EXPECT_EQ(videosAsked, 1);
    EXPECT_TRUE(flights.empty());
    // The mark stays at 0, so a video that was refused does not use up the reward.
    EXPECT_EQ(Task(0).getreward, 0);
    EXPECT_TRUE(Payments().empty());
}

TEST_F(LongTermRewardTest, PayingTheGoalSendsOneCashRequestAndTheListMovesToTheNextGoal) {
    prefs->Set(PreferencesField::level, 5);
    ASSERT_NE(Open(), nullptr);
    // Holding the flight keeps the goal in the state between tap and payment, where a second tap
    // must not start another one.
    holdFlights = true;
    Click(Row(Goal(5))->btn_getReward);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_TRUE(flights[0].cash);
    EXPECT_EQ(flights[0].amount, 0.5f);
    // The button leaves its collectable state at the tap, before any money is sent.
    EXPECT_EQ(Row(Goal(5))->btn_getReward->rewardFinish->SelectedIndex(), 0) << "taken";
    Click(Row(Goal(5))->btn_getReward);
    EXPECT_EQ(flights.size(), 1u);
    LandFlights();
    const auto paid = RequestsOf("C2S_update_spec_coin");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_FLOAT_EQ(paid[0].json["data"]["change"].get<float>(), 0.5f);
    EXPECT_EQ(paid[0].json["data"]["conf_pos"][0].get<std::string>(), "MMGpCardConst");
    EXPECT_EQ(paid[0].json["data"]["conf_pos"][2].get<std::string>(), "staticValue");
    // The index moves from 0 to 1, so the row now shows the level 10 goal, with level 5 counted as
    // progress 5/10.
    EXPECT_EQ(prefs->longTermGpCardCurrentIndex(), 1);
    EXPECT_FLOAT_EQ(prefs->longTermGpCardCurrentReward(), 0.5f);
    EXPECT_EQ(Descriptions().front(), Goal(10));
    EXPECT_EQ(Row(Goal(10))->taskCount->Text(), "5/10");
}

TEST_F(LongTermRewardTest, CashRowsLeaveWhileTheGiftSwitchIsOffAndComeBackOnItsChange) {
    prefs->Set(PreferencesField::level, 5);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Descriptions().size(), 4u);
    giftSwitch = false;
    ToCtrl(ProjectApp::CtrlMsg::Module_GiftSwitchChange);
    // Two of the four rows pay cash, the goal and the $0.2 task. The two coin rows remain in their
    // order.
    EXPECT_EQ(Descriptions(), (std::vector<std::string>{"Clear 100 blocks", "Make 5 clears of 8"}));
    giftSwitch = true;
    // The stored tasks survived the time the switch was off, so all four rows return without
    // reopening the screen.
    ToCtrl(ProjectApp::CtrlMsg::Module_GiftSwitchChange);
    EXPECT_EQ(Descriptions().size(), 4u);
}

TEST_F(LongTermRewardTest, OnceTheLastGoalIsPaidTheGoalRowIsGone) {
    // Two goals use indexes 0 and 1, so 2 is one past the last and no goal is current.
    prefs->Set(PreferencesField::longTermGpCardCurrentIndex, 2);
    EXPECT_EQ(LongTermRewardModel::GetCurCompleteScore(), "");
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Descriptions().front(), "Clear 100 blocks");
    // Called directly, without a row to tap, this must neither send a payment nor move the index
    // any further.
    LongTermRewardModel::FetchGpCardReward();
    EXPECT_TRUE(RequestsOf("C2S_update_spec_coin").empty());
    EXPECT_EQ(prefs->longTermGpCardCurrentIndex(), 2);
}

TEST_F(LongTermRewardTest, DayTasksAreFinishedOnlyWhenEveryTaskIsAndAnEmptyListCounts) {
    // Two of the three tasks are finished, and the open third one is enough to make the answer
    // false.
    EXPECT_FALSE(LongTermRewardModel::CheckDayTaskFnish());
    // The list is replaced by an empty one, not by null; with no task left open the check holds.
    prefs->Replace(PreferencesField::dayTaskDateList,
                   std::make_shared<std::vector<ProjectApp::Data::DayTaskDate>>());
    EXPECT_TRUE(LongTermRewardModel::CheckDayTaskFnish());
}

}  // namespace
