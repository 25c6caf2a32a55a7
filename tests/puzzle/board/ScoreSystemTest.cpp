/*
 * Drives the score system with EliminateStart messages, whose payload is the size of the cleared
 * group, and reads the result from the exp preference. The blocks of a group earn 10, 20, 30 and
 * so on, so the sizes tried here are worth 10 x n(n + 1) / 2 points. The system listens from its
 * creation in SetUp until it is destroyed, so it has to be alive while a test dispatches. Target
 * and end bonus come from static functions that read tables loaded by the test itself.
 */
#include <gtest/gtest.h>

#include "data/tables/puzzle/RewardScoresVOModel.h"
#include "data/tables/puzzle/TargetScoresVOModel.h"
#include "puzzle/board/BoardFixture.h"
#include "puzzle/board/ScoreSystem.h"

namespace {

using BrixelTest::BoardFixture;
using ProjectApp::GamePlayMsg;
using ProjectApp::PreferencesField;
using ProjectApp::ScoreSystem;

class ScoreSystemTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        score = std::make_unique<ScoreSystem>(nullptr);
    }
    // Destroying the system first takes its listener away before the base fixture tears down.
    void TearDown() override {
        score.reset();
        BoardFixture::TearDown();
    }
    std::unique_ptr<ScoreSystem> score;
};

TEST_F(ScoreSystemTest, ClearStartAddsItsRowsBeforeAnyOtherListenerSeesIt) {
    prefs->Set(PreferencesField::exp, 5);
    int seen = -1;
    // This listener has priority too but is added after the system's own, which dates from SetUp.
    // Seeing 555 here shows that the points are in before later priority listeners run.
    QuorelCore::GameDispatcher::Instance()->AddPriorityListener(
        GamePlayMsg::EliminateStart, QuorelCore::GameDispatcher::ListenerType::FromFunction(
                                         [&](const std::any&) { seen = prefs->exp(); }));
    // The type is spelled out because std::any gives a value back only as the exact type that was
    // stored.
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::EliminateStart,
                                                     QuorelCore::Payload(int32_t{10}));
    EXPECT_EQ(prefs->exp(), 5 + 550);  // rows 1 to 10 at 10 x the row
    EXPECT_EQ(seen, 5 + 550);
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::EliminateStart,
                                                     QuorelCore::Payload(int32_t{2}));
    // The second clear adds 10 + 20 to the running total, giving 585.
    EXPECT_EQ(prefs->exp(), 555 + 30);
}

TEST_F(ScoreSystemTest, ClearStartReportsItsPointsAsADayTaskUntilAllAreFinished) {
    AddOpenDayTask();
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::EliminateStart,
                                                     QuorelCore::Payload(int32_t{3}));
    ASSERT_EQ(Count(DayTask), 1);
    // Reported from the priority listener, so before the clear's start reaches anyone else.
    ASSERT_EQ(sent.front().id, DayTask);
    // Casting to a reference throws std::bad_any_cast if the payload has another type. The result
    // refers to the recorded message itself, so it is read before the next dispatch.
    const auto& task = std::any_cast<const ProjectApp::Data::DayTaskDate&>(sent.front().payload);
    EXPECT_EQ(task.daytaskType, 1);
    // The report carries points, not blocks: three blocks give 10 + 20 + 30 = 60.
    EXPECT_EQ(task.daytaskComplete, 60);
    // Get gives access to the live list, so this write finishes the stored task. The next clear
    // then has no open task to report to, and the count stays at 1.
    prefs->Get(PreferencesField::dayTaskDateList)->front().finishState = 1;
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::EliminateStart,
                                                     QuorelCore::Payload(int32_t{3}));
    EXPECT_EQ(Count(DayTask), 1);
}

TEST_F(ScoreSystemTest, StartWithoutAGroupSizeIsRefusedWithALogLine) {
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::EliminateStart,
                                                     QuorelCore::Payload(std::string("x")));
    EXPECT_EQ(prefs->exp(), 0);
    EXPECT_EQ(LogCount("EliminateStart without a group size"), 1);
}

TEST_F(ScoreSystemTest, TargetGrowsByEightThousandPastTheTableAndBonusWalksTheRows) {
    BrixelTest::LoadRows(*ProjectApp::Data::TargetScoresVOModel::Instance(),
                         R"([{"id":1,"targetScores":1000},{"id":2,"targetScores":3000}])");
    BrixelTest::LoadRows(*ProjectApp::Data::RewardScoresVOModel::Instance(),
                         R"([{"id":1,"rewardScores":2000},{"id":2,"rewardScores":1500},
                             {"id":3,"rewardScores":900}])");
    // Level 5 lies three levels past the last row, so its target is 3000 + 3 x 8000 = 27000.
    const std::pair<int, int> targets[] = {{1, 1000}, {2, 3000}, {5, 3000 + 3 * 8000}};
    for (auto [level, target] : targets) {
        prefs->Set(PreferencesField::curLevel, level);
        EXPECT_EQ(ScoreSystem::TargetScore(), target) << "level " << level;
    }
    // The number of blocks left picks the row after it: 0 left takes row 1 and 2 left takes row 3.
    // Larger counts stay on the last row, so 3 and 40 also give 900.
    const std::pair<int, int> bonuses[] = {{0, 2000}, {1, 1500}, {2, 900}, {3, 900}, {40, 900}};
    for (auto [left, bonus] : bonuses) {
        EXPECT_EQ(ScoreSystem::EndBonus(left), bonus) << left << " blocks left";
    }
}

// If the listener stayed on the dispatcher after the reset, these three blocks would still add 60
// points.
TEST_F(ScoreSystemTest, ListenerLeavesWithTheSystem) {
    score.reset();
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::EliminateStart,
                                                     QuorelCore::Payload(int32_t{3}));
    EXPECT_EQ(prefs->exp(), 0);
}

}  // namespace
