/*
 * Checks the activity tables: which documents they refuse, which constants they fill, and which
 * row a lookup picks. Tests load short JSON documents with LoadRows, or expect a text other than
 * the empty one from LoadError where the load has to fail. The task tests need no task table, as
 * they build tasks by hand and read them against a set of preferences. The values on both sides of
 * a limit are tried in most lookups, since the choice of row turns on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/TableRows.h"
#include "data/tables/SpecialOfferBoxVOStatic.h"
#include "data/tables/activity/ChristmasSpinConstVOModel.h"
#include "data/tables/activity/ChristmasSpinDataVOModel.h"
#include "data/tables/activity/ChristmasSpinVOModel.h"
#include "data/tables/activity/MMSpinConstVOModel.h"
#include "data/tables/activity/MMSpinVOModel.h"
#include "data/tables/activity/NewSigns1VOModel.h"
#include "data/tables/activity/NewSigns2VOModel.h"
#include "data/tables/activity/NewSignsVariants.h"
#include "data/tables/activity/ShareConfigVOModel.h"
#include "data/tables/activity/SpecialOfferBoxVOModel.h"
#include "data/tables/activity/TaskVOModel.h"
#include "data/tables/app/LanguageVOModel.h"
#include "support/LogCapture.h"

using BrixelTest::LoadError;
using BrixelTest::LoadRows;
using namespace ProjectApp::Data;

namespace {

// No table is loaded here, so the values are those the constants are built with.
TEST(ActivityConstantsTest, BuiltInValuesStandBeforeTheTablesLoad) {
    EXPECT_EQ(SpecialOfferBoxVOStatic::VideoRewardMaxCount, 10);
    EXPECT_EQ(SpecialOfferBoxVOStatic::FreeReward, (std::vector<int32_t>{100, 500}));
    EXPECT_EQ(MMSpinConstVOStatic::spinRewardRefreshTime, 5400);
    EXPECT_EQ(ChristmasSpinConstVOStatic::christmasSpinMaxCount, 60);
}

TEST(SpecialOfferBoxTest, RangesNeedTwoEnds) {
    auto* table = SpecialOfferBoxVOModel::Instance();
    // A range with one number has no upper end, and 1.2 is more than a probability can be.
    EXPECT_NE(LoadError(*table, R"([{"staticKey":"VideoPpkReward","staticValue":[3]}])"), "");
    EXPECT_NE(LoadError(*table, R"([{"staticKey":"VideoRewardProbability","staticValue":1.2}])"),
              "");
    // Constants may arrive as text: "[1000,1500]" becomes an array and "6" a whole number.
    LoadRows(*table, R"([{"staticKey":"VideoCoinReward","staticValue":"[1000,1500]"},
                         {"staticKey":"VideoRewardMaxCount","staticValue":"6"}])");
    EXPECT_EQ(SpecialOfferBoxVOStatic::VideoCoinReward, (std::vector<int32_t>{1000, 1500}));
    EXPECT_EQ(SpecialOfferBoxVOStatic::VideoRewardMaxCount, 6);
}

// Holds what a task is measured against: the preferences with their daily and life counters, and
// the profile's phone number. Tests pass these by address, so changes to the preferences show in
// the next call on the same task.
class TaskTest : public ::testing::Test {
  protected:
    Preferences prefs;
    std::string mobile = "+62811000000";
    TaskVO Task(int32_t type, const char* key, int32_t value) {
        TaskVO task;
        task.type = type;
        task.taskKey = key;
        task.value = value;
        return task;
    }
};

// The phone task ignores its counter. With a number in the profile the record is 1 although the
// counter says 0; without one it is 0 although the counter says 5. A null pointer and an empty
// text both mean no number.
TEST_F(TaskTest, PhoneTaskCountsOnceTheProfileHoldsANumber) {
    const TaskVO task = Task(TaskVO::TypeAchievement, "Binding_phone", 1);
    (*prefs.life)["Binding_phone"] = 0;
    EXPECT_EQ(task.GetRecord({&prefs, nullptr, &mobile}), 1);
    EXPECT_TRUE(task.IsFinish({&prefs, nullptr, &mobile}));
    (*prefs.life)["Binding_phone"] = 5;
    EXPECT_EQ(task.GetRecord({&prefs, nullptr, nullptr}), 0);
    const std::string empty;
    EXPECT_EQ(task.GetRecord({&prefs, nullptr, &empty}), 0);
}

TEST_F(TaskTest, DailyTasksReadTheDailyCountersAndAchievementsTheLifeOnes) {
    (*prefs.daily)["Watch_N_videos"] = 3;
    (*prefs.life)["Watch_N_videos"] = 40;
    // One key stands in both maps, and the task's type chooses between them: 3 of 5 is unfinished
    // for the daily task, while 40 of 5 finishes the achievement.
    EXPECT_EQ(Task(1, "Watch_N_videos", 5).GetRecord({&prefs}), 3);
    EXPECT_EQ(Task(TaskVO::TypeAchievement, "Watch_N_videos", 5).GetRecord({&prefs}), 40);
    EXPECT_EQ(Task(1, "Watch_N_videos", 5).IsFinishInt({&prefs}), 0);
    EXPECT_EQ(Task(TaskVO::TypeAchievement, "Watch_N_videos", 5).IsFinishInt({&prefs}), 1);
}

TEST_F(TaskTest, AnAbsentKeyCountsZero) {
    EXPECT_EQ(Task(1, "Have_N_share", 1).GetRecord({&prefs}), 0);
    EXPECT_FALSE(Task(1, "Have_N_share", 1).IsFinish({&prefs}));
    // A target of 0 is met by a key that was never counted.
    EXPECT_TRUE(Task(1, "Have_N_share", 0).IsFinish({&prefs}));
    // Neither a missing daily map nor a context without preferences is an error; the record stays
    // 0.
    prefs.daily.reset();
    EXPECT_EQ(Task(1, "Have_N_share", 1).GetRecord({&prefs}), 0);
    EXPECT_EQ(Task(1, "Have_N_share", 1).GetRecord({}), 0);
}

// Claims are kept by task key and then by the target written as text. The entry "10" belongs to
// another step of the same achievement and does not claim the step with target 5. A task of type 1
// does not look at the achievements' claims.
TEST_F(TaskTest, ClaimIsTheEntryOfTheTargetsText) {
    const TaskVO task = Task(TaskVO::TypeAchievement, "Level_Reached_LV_N", 5);
    EXPECT_FALSE(task.IsClaim(prefs));
    (*prefs.claim_achievements)["Level_Reached_LV_N"]["10"] = TaskReward(1, 100);
    EXPECT_FALSE(task.IsClaim(prefs));
    (*prefs.claim_achievements)["Level_Reached_LV_N"]["5"] = TaskReward(1, 100);
    EXPECT_TRUE(task.IsClaim(prefs));
    EXPECT_FALSE(Task(1, "Level_Reached_LV_N", 5).IsClaim(prefs));
    // A task whose reward was never filled in gives a reward of 0.
    EXPECT_EQ(task.GetTaskRewardData().get, 0);
}

TEST_F(TaskTest, NameIsTheEnglishTextFilledWithTheTarget) {
    LoadRows(
        *LanguageVOModel::Instance(),
        R"([{"id":1,"key":"Invite_N_Friends","en":"Invite {0} friends","@in":"Undang {0} teman"}])");
    EXPECT_EQ(Task(2, "Invite_N_Friends", 3).GetName(), "Invite 3 friends");
    // Without a language row the key itself is the name.
    EXPECT_EQ(Task(2, "Unknown_Task", 3).GetName(), "Unknown_Task");
}

// The open weights 10, 0, 30 give the running sums 10, 10, 40. A draw of 9 is below the first,
// while 10 passes over two sums and lands on row 2. The closed weights 0, 5, 5 give 0, 5, 10, so 0
// lands on row 1, 5 on row 2, and 10, being the whole total, on none.
TEST(MMSpinTest, TheDrawLandsOnTheFirstRunningSumAboveIt) {
    auto* table = MMSpinVOModel::Instance();
    LoadRows(*table, R"([
        {"weightGiftOpen":10,"weightGiftClose":0,"type":2},
        {"weightGiftOpen":0,"weightGiftClose":5,"type":1},
        {"weightGiftOpen":30,"weightGiftClose":5,"type":3}])");
    EXPECT_EQ(table->GetSegmentIndex(true, 0), 0);
    EXPECT_EQ(table->GetSegmentIndex(true, 9), 0);
    EXPECT_EQ(table->GetSegmentIndex(true, 10), 2);
    EXPECT_EQ(table->GetSegmentIndex(false, 0), 1);
    EXPECT_EQ(table->GetSegmentIndex(false, 5), 2);
    EXPECT_EQ(table->GetSegmentIndex(false, 10), -1);
    // Random draws must never land on a row of weight 0: row 1 when open, row 0 when closed.
    for (int i = 0; i < 100; ++i) {
        EXPECT_NE(table->DrawSegmentIndex(true), 1);
        EXPECT_NE(table->DrawSegmentIndex(false), 0);
    }
}

// Both weight columns need a total above zero, so 10 on the open side does not help a closed side
// of 0. In the second document the closed side adds up to 2 and the load still fails, because a
// single weight is negative.
TEST(MMSpinTest, AWheelWithoutWeightIsRefused) {
    EXPECT_NE(
        LoadError(*MMSpinVOModel::Instance(), R"([{"weightGiftOpen":10,"weightGiftClose":0}])"),
        "");
    EXPECT_NE(LoadError(*MMSpinVOModel::Instance(),
                        R"([{"weightGiftOpen":10,"weightGiftClose":-1},{"weightGiftClose":3}])"),
              "");
}

// A segment holds its lower end but not its upper one: 0.5 belongs to id 3, not to id 2. A value
// outside the segments of its type lands on id 2, even when the type asked for is 2 and that row
// has type 1.
TEST(ChristmasSpinTest, AValueLandsOnItsSegmentOrTheFallback) {
    auto* table = ChristmasSpinVOModel::Instance();
    LoadRows(*table, R"([
        {"id":1,"type":2,"reward":[0,1]},
        {"id":2,"type":1,"reward":[0,0.5]},
        {"id":3,"type":1,"reward":[0.5,2]}])");
    EXPECT_EQ(table->GetLandingVO(1, 0.5f)->id, 3);
    EXPECT_EQ(table->GetLandingVO(1, 0.2f)->id, 2);
    EXPECT_EQ(table->GetLandingVO(2, 0.2f)->id, 1);
    EXPECT_EQ(table->GetLandingVO(1, 2.0f)->id, 2);
    EXPECT_EQ(table->GetLandingVO(2, 5.0f)->id, 2);
    // No row here has id 2, the one the fallback lands on, and the load must fail.
    EXPECT_NE(LoadError(*table, R"([{"type":1,"reward":[0.5,2]}])"), "");
}

// Each band reaches up to and including its phone value: 30 is still in the first, 31 falls to the
// one ending at 100, and 101 is above them all and finds none. The probability is a fraction, so
// 80 is refused.
TEST(ChristmasSpinDataTest, PointsPickTheFirstBandAtOrAboveThem) {
    auto* table = ChristmasSpinDataVOModel::Instance();
    LoadRows(*table, R"([{"phone":30,"rewardRange":[1,3],"probability":0.8},
                         {"phone":100,"rewardRange":[0.1,1],"probability":0.2}])");
    EXPECT_EQ(table->GetBand(30.0f)->phone, 30.0f);
    EXPECT_EQ(table->GetBand(31.0f)->phone, 100.0f);
    EXPECT_EQ(table->GetBand(101.0f), nullptr);
    EXPECT_NE(LoadError(*table, R"([{"phone":30,"rewardRange":[1,3],"probability":80}])"), "");
}

// Days count from 1 and rows from 0, so day 7 is the row at position 6 with reward 700, and the
// days 0 and 8 find nothing. The flag picks the table: true reads the rows loaded here, false the
// other table, which holds none.
TEST(NewSignsTest, DayDIsTheRowAtPositionDMinusOne) {
    std::string rows = "[";
    for (int day = 1; day <= 7; ++day) {
        rows += (day > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(day) +
                ",\"reward\":" + std::to_string(day * 100) + "}";
    }
    LoadRows(*NewSigns1VOModel::Instance(), rows + "]");
    EXPECT_FLOAT_EQ(NewSignsVariants::GetDayVO(true, 1)->reward, 100.0f);
    EXPECT_FLOAT_EQ(NewSignsVariants::GetDayVO(true, 7)->reward, 700.0f);
    EXPECT_EQ(NewSignsVariants::GetDayVO(true, 0), nullptr);
    EXPECT_EQ(NewSignsVariants::GetDayVO(true, 8), nullptr);
    EXPECT_EQ(NewSignsVariants::GetDayVO(false, 1), nullptr);
    // Two rows are too few for a sign-in table.
    EXPECT_NE(LoadError(*NewSigns2VOModel::Instance(), R"([{"reward":1},{"reward":2}])"), "");
}

// Here the first row of a name wins, unlike lookups by id, where a later row replaces an earlier
// one.
TEST(ShareConfigTest, TheFirstEntryOfANameIsFound) {
    auto* table = ShareConfigVOModel::Instance();
    LoadRows(*table, R"([{"id":1,"jump":"Facebook","androidLink":"a"},
                         {"id":2,"jump":"Facebook","androidLink":"b"}])");
    EXPECT_EQ(table->GetByJump("Facebook")->androidLink, "a");
    EXPECT_EQ(table->GetByJump("Youtube"), nullptr);
}

}  // namespace
