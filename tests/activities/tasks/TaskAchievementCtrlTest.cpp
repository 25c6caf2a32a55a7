/*
 * Checks how the task controller turns the achievement table and the stored claims into the rows
 * currently on show. Rows with the same key form a chain, and a claim on one goal gives way to its
 * follow-up once the lists are rebuilt. Rebuilding is started by messages on the bus and ends with
 * an announcement for the screen. Progress and claims live in the preferences, split into daily
 * and lifetime parts, and a new day clears the daily ones.
 */
#include "activities/tasks/TaskAchievementCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskFixture.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::PreferencesField;
using ProjectApp::TaskAchievementConfigModel;
using ProjectApp::Data::TaskReward;
using Strings = std::vector<std::string>;

// A joinId names the id of the follow-up row and 0 ends the chain. Ids 1, 2 and 3 form one chain
// with goals 5, 10 and 20, ids 4 and 5 another with goals 1 and 3, and id 6 stands alone.
constexpr const char* Chain = R"([
    {"id": 1, "type": 1, "taskKey": "Watch_N_videos", "desc": "", "value": 5, "joinId": 2,
     "rewardType": 1, "reward": 100},
    {"id": 2, "type": 1, "taskKey": "Watch_N_videos", "desc": "", "value": 10, "joinId": 3,
     "rewardType": 1, "reward": 200},
    {"id": 3, "type": 1, "taskKey": "Watch_N_videos", "desc": "", "value": 20, "joinId": 0,
     "rewardType": 1, "reward": 400},
    {"id": 4, "type": 2, "taskKey": "Invite_N_Friends", "desc": "", "value": 1, "joinId": 5,
     "rewardType": 2, "reward": 50},
    {"id": 5, "type": 2, "taskKey": "Invite_N_Friends", "desc": "", "value": 3, "joinId": 0,
     "rewardType": 2, "reward": 150},
    {"id": 6, "type": 3, "taskKey": "Have_N_share", "desc": "", "value": 2, "joinId": 0,
     "rewardType": 1, "reward": 80}
])";

class TaskAchievementCtrlTest : public BrixelTest::TaskFixture {
  protected:
    // Rows are set in the constructor, which the test framework runs before SetUp and the test
    // body.
    TaskAchievementCtrlTest() { UseRows(Chain); }
};

TEST_F(TaskAchievementCtrlTest, TheTableSplitsByKindInFileOrder) {
    model->InitTaskConfig();
    ASSERT_EQ(model->dailyTaskBaseList.size(), 4u);
    ASSERT_EQ(model->achieveBaseList.size(), 2u);
    // Any type but 2 is daily, in file order.
    EXPECT_EQ(model->dailyTaskBaseList[3].taskKey, "Have_N_share");
}

TEST_F(TaskAchievementCtrlTest, EachKeyShowsItsFirstRowThatIsNotGivenWayByAClaim) {
    int announced = 0;
    ProjectApp::TaskAchievementGlobal* tasks = global;
    QuorelCore::CtrlDispatcher::Instance()->AddListener(
        CtrlMsg::UpdataTaskAchivenmentUI, QuorelCore::CtrlDispatcher::ListenerType::FromFunction(
                                              [&](const QuorelCore::Payload&) { ++announced; }));
    Send(CtrlMsg::Game_StartBefore);
    EXPECT_EQ(announced, 1);
    // One entry per kind, with the daily kind first. The order matters to code that goes by index.
    ASSERT_EQ(model->TaskDic.size(), 2u);
    EXPECT_EQ(model->TaskDic[0].first, TaskAchievementConfigModel::DailyKind);
    EXPECT_EQ(Shown(1), (Strings{"Watch_N_videos:5", "Have_N_share:2"}));
    EXPECT_EQ(Shown(2), (Strings{"Invite_N_Friends:1"}));

    // A claim is stored by key and goal, so 5 marks the row with id 1 as claimed and its joinId
    // leads to id 2, the goal of 10. Saving it announces nothing; the rebuild message does.
    tasks->SaveClaimDailyTask("Watch_N_videos", 5, TaskReward(1, 100));
    Send(CtrlMsg::UpdateTaskDic);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(Shown(1), (Strings{"Watch_N_videos:10", "Have_N_share:2"}));
    // With 5, 10 and 20 claimed, the walk passes two rows and stops at 20, whose joinId is 0.
    tasks->SaveClaimDailyTask("Watch_N_videos", 10, TaskReward(1, 200));
    tasks->SaveClaimDailyTask("Watch_N_videos", 20, TaskReward(1, 400));
    tasks->SaveClaimAchievementTask("Invite_N_Friends", 1, TaskReward(2, 50));
    Send(CtrlMsg::UpdateTaskDic);
    // The last row of a key has no follow-up: claimed, it stays.
    EXPECT_EQ(Shown(1), (Strings{"Watch_N_videos:20", "Have_N_share:2"}));
    EXPECT_EQ(Shown(2), (Strings{"Invite_N_Friends:3"}));
}

TEST_F(TaskAchievementCtrlTest, ANewDayClearsTheDaysCountersAndClaimsAndKeepsTheLifetimeOnes) {
    // One offset raises the daily and the lifetime counter alike, which lets the test see one
    // cleared and the other kept at 7.
    global->SaveTaskOffset("Watch_N_videos", 7);
    global->SaveClaimDailyTask("Watch_N_videos", 5, TaskReward(1, 100));
    global->SaveClaimAchievementTask("Invite_N_Friends", 1, TaskReward(2, 50));
    Send(CtrlMsg::UpdateTaskDic);
    ASSERT_EQ(Shown(1)[0], "Watch_N_videos:10");
    // The earlier writes are out of the way, so only the new day's saves are queued below.
    Prefs().saveBatch.AutoSaveList(Prefs().saveBatch.autoDelaySaveList);
    // The flush moved the queued writes into the pending upload, and this empties that upload too.
    // Both steps are needed for the checks on its fields.
    Prefs().ClearPreferencesDic();
    int announced = 0;
    QuorelCore::CtrlDispatcher::Instance()->AddListener(
        CtrlMsg::UpdataTaskAchivenmentUI, QuorelCore::CtrlDispatcher::ListenerType::FromFunction(
                                              [&](const QuorelCore::Payload&) { ++announced; }));

    Send(CtrlMsg::NewDays);
    EXPECT_TRUE(Daily().empty());
    EXPECT_TRUE(Prefs().Get(PreferencesField::claim_dailytasks)->empty());
    EXPECT_EQ(Life().at("Watch_N_videos"), 7);
    EXPECT_EQ(Prefs().Get(PreferencesField::claim_achievements)->size(), 1u);
    EXPECT_EQ(announced, 1);
    // With the daily claim gone, the chain starts again at its first goal.
    EXPECT_EQ(Shown(1)[0], "Watch_N_videos:5");
    Prefs().saveBatch.AutoSaveList(Prefs().saveBatch.autoDelaySaveList);
    const auto& pending = Prefs().c2s_preferencesMsg.data;
    EXPECT_TRUE((pending.Find("daily") != nullptr));
    EXPECT_TRUE((pending.Find("claim_dailytasks") != nullptr));
    // The lifetime counters were not touched, so they must not be queued for saving again.
    EXPECT_FALSE((pending.Find("life") != nullptr));
}

TEST_F(TaskAchievementCtrlTest, FinishTaskDetectSeesAnyCurrentRowAtItsGoal) {
    // Detection looks at the current rows, so these are built first. The share goal is 2: one step
    // leaves it unfinished, the second completes it, and the other rows at zero do not stand in
    // the way.
    Send(CtrlMsg::UpdateTaskDic);
    EXPECT_FALSE(global->FinishTaskDetect());
    global->SaveTaskOffset("Have_N_share", 1);
    EXPECT_FALSE(global->FinishTaskDetect());
    global->SaveTaskOffset("Have_N_share", 1);
    EXPECT_TRUE(global->FinishTaskDetect());
}

}  // namespace
