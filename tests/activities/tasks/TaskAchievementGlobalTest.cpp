/*
 * Checks how task progress and claims are written to the preferences. Progress goes to a daily and
 * a lifetime counter together, either added up or kept as a maximum, while claims go into separate
 * daily and achievement maps. A write is first queued for the delayed save and reaches the pending
 * upload only when that queue is flushed.
 */
#include "activities/tasks/TaskAchievementGlobal.h"

#include <gtest/gtest.h>

#include <optional>

#include "TaskFixture.h"

namespace {

using ProjectApp::PreferencesField;
using ProjectApp::Data::TaskReward;

class TaskAchievementGlobalTest : public BrixelTest::TaskFixture {};

// An empty stored or kept value means that the key has no entry at all, which is different from an
// entry of zero.
struct MaxCase {
    std::optional<int32_t> stored;
    int32_t recorded;
    std::optional<int32_t> kept;
};

TEST_F(TaskAchievementGlobalTest, RecordMaxValueKeepsTheLargerCountAndIgnoresNoneAtAll) {
    const MaxCase cases[] = {
        {std::nullopt, 3, 3},
        {5, 3, 5},
        {5, 8, 8},
        {5, 5, 5},
        {std::nullopt, 0, std::nullopt},
        {std::nullopt, -2, std::nullopt},
        {5, -2, 5},
    };
    for (const MaxCase& c : cases) {
        SCOPED_TRACE(c.recorded);
        // The cases share one fixture, so both counters are emptied to keep one case from feeding
        // the next.
        Daily().clear();
        Life().clear();
        if (c.stored) {
            Daily()["Invite_N_Friends"] = *c.stored;
            Life()["Invite_N_Friends"] = *c.stored;
        }
        // Empties the queue, so that the check below sees only what this case adds.
        Prefs().saveBatch.AutoSaveList(Prefs().saveBatch.autoDelaySaveList);
        global->RecordMaxValue("Invite_N_Friends", c.recorded);
        for (auto* counters : {&Daily(), &Life()}) {
            const auto found = counters->find("Invite_N_Friends");
            EXPECT_EQ(found == counters->end() ? std::nullopt : std::optional(found->second),
                      c.kept);
        }
        // Nothing to record queues nothing either.
        EXPECT_EQ(Prefs().saveBatch.HasQueued(), c.recorded > 0);
    }
}

// The daily counter has no entry and starts from zero, giving 1 + 2 = 3. The lifetime one starts
// from 10 and reaches 13. SaveTask adds just as SaveTaskOffset does.
TEST_F(TaskAchievementGlobalTest, OffsetsAddToBothCountersFromWhatIsStored) {
    Life()["Watch_N_videos"] = 10;
    global->SaveTaskOffset("Watch_N_videos", 1);
    global->SaveTask("Watch_N_videos", 2);
    EXPECT_EQ(Daily().at("Watch_N_videos"), 3);
    EXPECT_EQ(Life().at("Watch_N_videos"), 13);
}

TEST_F(TaskAchievementGlobalTest, ABurstOfProgressWaitsForTheDelayedSaveAsOneChange) {
    for (int i = 0; i < 5; ++i) {
        global->SaveTaskOffset("Watch_N_videos", 1);
    }
    // Nothing has gone into the pending upload yet: it waits for the delayed save.
    EXPECT_TRUE(Prefs().c2s_preferencesMsg.data.IsEmpty());
    Prefs().saveBatch.AutoSaveList(Prefs().saveBatch.autoDelaySaveList);
    const auto& pending = Prefs().c2s_preferencesMsg.data;
    // Five steps wrote two counters each, yet the upload holds one field for each counter map.
    EXPECT_EQ(pending.Count(), 2u);
    EXPECT_NE(pending.Find("daily"), nullptr);
    EXPECT_NE(pending.Find("life"), nullptr);
}

TEST_F(TaskAchievementGlobalTest, AClaimIsRecordedOnceUnderTheGoalsText) {
    global->SaveClaimDailyTask("Have_N_share", 10, TaskReward(1, 100));
    // The same key and goal are already claimed, so this reward is dropped and the first one, 1
    // and 100, stays.
    global->SaveClaimDailyTask("Have_N_share", 10, TaskReward(3, 999));
    global->SaveClaimAchievementTask("Have_N_share", 2, TaskReward(2, 5));
    const auto& daily = *Prefs().Get(PreferencesField::claim_dailytasks);
    ASSERT_EQ(daily.at("Have_N_share").size(), 1u);
    // Goals are stored as decimal text, so the goal 10 is looked up as "10".
    EXPECT_EQ(daily.at("Have_N_share").at("10").c, 1);
    EXPECT_EQ(daily.at("Have_N_share").at("10").get, 100);
    EXPECT_EQ(Prefs().Get(PreferencesField::claim_achievements)->at("Have_N_share").at("2").get, 5);
    // Queued even when nothing new was added.
    Prefs().saveBatch.AutoSaveList(Prefs().saveBatch.autoDelaySaveList);
    Prefs().ClearPreferencesDic();
    global->SaveClaimDailyTask("Have_N_share", 10, TaskReward(1, 100));
    EXPECT_TRUE(Prefs().saveBatch.HasQueued());
}

}  // namespace
