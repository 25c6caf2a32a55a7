/*
 * Drives the props (Hammer, Brush, Reset, Meteor) through the game's messages on a whole world and
 * checks the board, the score, the stored counts and the windows asked for. The fixture builds the
 * world and gets past the start drop; a test then usually lays a known board, starts a prop, taps
 * cells and runs time forward until the effect has finished. The prop in use and its target are
 * static in PropSystem, so they are read without an instance. The last test covers PropLimitCtrl,
 * which counts uses in total and per day.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "puzzle/board/PropLimitCtrl.h"
#include "puzzle/board/WorldFixture.h"

namespace {

using BrixelTest::WorldFixture;
using ProjectApp::BlockUnitEntity;
using ProjectApp::GamePlayMsg;
using ProjectApp::PreferencesField;
using ProjectApp::PropIdConst;
using ProjectApp::PropSystem;
using ProjectApp::UICtrlMsg;
using ProjectApp::Vector2Int;

class PropSystemTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        MakeWorld();
        PastStartDrop();
        RecordFinalEach();
    }
    // Sends the start message directly instead of calling RequestProp, so a test can start a prop
    // whatever the limit or the number owned.
    void Start(int32_t prop) {
        QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::StartUseProp,
                                                         QuorelCore::Payload(prop));
    }
    // Stands in for a press on a block: the cell goes straight into the message, with no pointer
    // input or raycast.
    void Tap(Vector2Int cell) {
        QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::BlockClick,
                                                         QuorelCore::Payload(cell));
    }
    int32_t Owned(int32_t prop) { return (*prefs->Get(PreferencesField::propCount))[prop]; }
    int32_t Used(int32_t prop) { return (*prefs->Get(PreferencesField::curPropTimes))[prop]; }
    void RecordFinalEach() {
        QuorelCore::GameDispatcher::Instance()->AddListener(
            GamePlayMsg::EliminateFinalEach,
            QuorelCore::GameDispatcher::ListenerType::FromFunction([this](const std::any& p) {
                finalScores.push_back(std::any_cast<BlockUnitEntity::EliminateConfig>(p).score);
            }));
    }
    // The score carried by each EliminateFinalEach message, in the order sent.
    std::vector<int32_t> finalScores;
};

// The first tap on a cell only moves the selection; a second tap on that same cell strikes it.
TEST_F(PropSystemTest, HammerMovesItsSelectionAndStrikesTheSelectedBlockOnTheSecondTap) {
    // The first string is the top row, y = 9, and the last is y = 0; the character index is x.
    // This lays 20 blocks, with {2,9} in the first string and {4,0} in the last.
    Lay({"1234512345", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
         "0000000000", "0000000000", "0000000000", "2345123451"});
    Start(PropIdConst::Hammer);
    EXPECT_EQ(Count(screens, UICtrlMsg::HammerPropUI_Open), 1);
    // Starting the hammer already selects a block, before any tap.
    ASSERT_NE(PropSystem::targetBlock, nullptr);
    Tap({2, 9});
    EXPECT_EQ(PropSystem::targetCell, (Vector2Int{2, 9}));
    EXPECT_TRUE(world->Level().GetBlock({2, 9})->IsHighlighted());
    Tap({4, 0});
    EXPECT_FALSE(world->Level().GetBlock({2, 9})->IsHighlighted());
    // Still 20 blocks: the tap moved the highlight without striking.
    EXPECT_EQ(world->Level().remainCount(), 20);
    const int32_t exp = prefs->exp();
    Tap({4, 0});
    RunFor(2.0);
    EXPECT_EQ(world->Level().remainCount(), 19);
    EXPECT_EQ(prefs->exp(), exp + 10);
    EXPECT_EQ(Owned(PropIdConst::Hammer), 0);
    EXPECT_EQ(Used(PropIdConst::Hammer), 1);
    EXPECT_FALSE(PropSystem::isUsingProp());
}

TEST_F(PropSystemTest, BrushOffersTheOtherFourColoursInAscendingOrder) {
    Lay({"3300000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
         "0000000000", "0000000000", "0000000000", "0000000000"});
    Start(PropIdConst::Brush);
    // The tapped cell {1,9} holds colour 3, so 1, 2, 4 and 5 remain to be offered.
    Tap({1, 9});
    const std::any* payload = Last(screens, UICtrlMsg::BrushPropUI_Update);
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(std::any_cast<std::vector<uint8_t>>(*payload), (std::vector<uint8_t>{1, 2, 4, 5}));
}

// One starting state and its expected outcome. An inUse of -1 means that no prop is active
// beforehand, matching the value usingPropIndex has when idle.
struct RequestCase {
    const char* name;
    int32_t owned;
    int32_t used;
    int32_t inUse;
    bool starts;
    bool opensShop;
};

class PropRequestTest : public PropSystemTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(PropRequestTest, AButtonPressFollowsTheUseStateTheLimitAndOwnership) {
    const RequestCase c = GetParam();
    (*prefs->Get(PreferencesField::propCount))[PropIdConst::Hammer] = c.owned;
    (*prefs->Get(PreferencesField::curPropTimes))[PropIdConst::Hammer] = c.used;
    if (c.inUse >= 0) {
        Start(c.inUse);
    }
    // Starting the earlier prop was recorded too; without this clear, its StartUseProp would be
    // counted as the result of the request.
    game.clear();
    PropSystem::RequestProp(PropIdConst::Hammer);
    EXPECT_EQ(Count(game, GamePlayMsg::StartUseProp), c.starts ? 1 : 0);
    EXPECT_EQ(Count(screens, UICtrlMsg::GetPropWindowUI_Open), c.opensShop ? 1 : 0);
    // A refusal, an opened shop and a switch-off all end at -1. With Brush active, a request for
    // Hammer ends at Hammer after one new start message.
    EXPECT_EQ(PropSystem::usingPropIndex, c.starts ? PropIdConst::Hammer : -1);
}

// Uses of 49 and 50 sit on both sides of the limit: 49 still starts the hammer, 50 is refused.
INSTANTIATE_TEST_SUITE_P(
    Requests, PropRequestTest,
    ::testing::Values(
        RequestCase{"OwnedStarts", 1, 0, -1, true, false},
        RequestCase{"AtTheLimitRefused", 1, 50, -1, false, false},
        RequestCase{"BelowTheLimitStarts", 1, 49, -1, true, false},
        RequestCase{"UnownedOpensTheShop", 0, 0, -1, false, true},
        RequestCase{"SamePropInUseSwitchesOff", 1, 0, PropIdConst::Hammer, false, false},
        RequestCase{"OtherPropInUseIsReplaced", 1, 0, PropIdConst::Brush, true, false}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

TEST_F(PropSystemTest, ResetSwapsPairsAndCountsBeforeTheBlocksStop) {
    Lay({"1234512000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
         "0000000000", "0000000000", "0000000000", "0000000000"});
    Start(PropIdConst::Reset);
    // Reset needs no tap: starting it confirms it at once. Both counts are checked before any time
    // runs, while the blocks have yet to settle.
    EXPECT_EQ(Count(game, GamePlayMsg::ConfirmUseProp), 1);
    EXPECT_EQ(Used(PropIdConst::Reset), 1);
    RunFor(1.0);
    std::vector<int> colours;
    for (Vector2Int cell : world->Level().GetAllCell()) {
        colours.push_back(world->Level().GetBlock(cell)->color());
    }
    // The new places are random, so only the collection of colours is compared. Swapping must
    // neither lose nor add one.
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(colours, (std::vector<int>{1, 1, 2, 2, 3, 4, 5}));
}

TEST_F(PropSystemTest, MeteorOnThreeBlocksHitsAllScoresFiveAndShowsThreeSingles) {
    Lay({"1000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
         "0000000000", "0000000000", "0000000000", "2030000000"});
    const int32_t exp = prefs->exp();
    Start(PropIdConst::Meteor);
    RunFor(4.0);
    EXPECT_EQ(world->Level().remainCount(), 0);
    // The score steps through five hits, 150 in all, although only three blocks are there. The
    // final message carries 30, the value of the third step.
    EXPECT_EQ(prefs->exp(), exp + 10 + 20 + 30 + 40 + 50);
    EXPECT_EQ(finalScores, std::vector<int32_t>{30});
    EXPECT_EQ(Used(PropIdConst::Meteor), 1);
}

TEST_F(PropSystemTest, ConfirmWithNoPropLeftNeverGoesNegative) {
    Lay({"1100000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
         "0000000000", "0000000000", "0000000000", "0000000000"});
    (*prefs->Get(PreferencesField::propCount))[PropIdConst::Reset] = 0;
    // Starting Reset also confirms it, so this is already the first confirmation with none owned.
    // The use is counted, but the stock stays at 0 instead of falling to -1.
    Start(PropIdConst::Reset);
    EXPECT_EQ(Owned(PropIdConst::Reset), 0);
    // A second confirmation, with the prop no longer in use, must change neither count.
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::ConfirmUseProp);
    EXPECT_EQ(Owned(PropIdConst::Reset), 0);
    EXPECT_EQ(Used(PropIdConst::Reset), 1);
}

TEST_F(PropSystemTest, ANewLevelCancelsThePropInUse) {
    Start(PropIdConst::Hammer);
    ASSERT_TRUE(PropSystem::isUsingProp());
    world->NextLevel();
    EXPECT_FALSE(PropSystem::isUsingProp());
    // The target has to be cleared along with the use state, or it would go on naming a block
    // chosen in the level just left.
    EXPECT_EQ(PropSystem::targetBlock, nullptr);
}

// Takes the plain world fixture without calling MakeWorld, as the counter is tested through the
// preferences and the dispatcher alone.
class PropLimitCtrlTest : public WorldFixture {};

TEST_F(PropLimitCtrlTest, VideosCountOnlyAfterGameStartAndANewDayClearsTheDaily) {
    ProjectApp::PropLimitCtrl ctrl;
    ctrl.Init();
    ctrl.StartUp();
    bool started = false;
    // The hook holds a reference to a local variable, so it must be cleared before this test
    // returns.
    ProjectApp::PropLimitCtrl::IsGameStart = [&started] { return started; };
    ctrl.addPropUseCount();
    EXPECT_EQ(prefs->propUseCount(), 0);
    started = true;
    ctrl.addPropUseCount();
    ctrl.addPropUseCount();
    EXPECT_EQ(prefs->propUseCount(), 2);
    EXPECT_EQ(prefs->propUseCountInDaily(), 2);
    // The new day clears only the daily count; the total of 2 stays.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::ServerNewDays);
    EXPECT_EQ(prefs->propUseCount(), 2);
    EXPECT_EQ(prefs->propUseCountInDaily(), 0);
    ProjectApp::PropLimitCtrl::IsGameStart = nullptr;
    ctrl.Dispose();
}

}  // namespace
