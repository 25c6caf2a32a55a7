/*
 * Checks how the game world runs a level from entry to end, on simulated time. A test sets the
 * preferences, lets MakeWorld enter a level, usually passes the start drop, lays a board as text
 * and then taps, dispatches or calls the stuck check. Screen and game messages are recorded, and
 * the tests give the player's answer by calling the callback or completing the procedure found in
 * the payload. Preferences that steer the entry must be set before MakeWorld.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/timer/TaskProcedure.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "presentation/windows/CommonWindowData.h"
#include "puzzle/board/SaveSystem.h"
#include "puzzle/board/WorldFixture.h"

namespace {

using BrixelTest::WorldFixture;
using ProjectApp::GamePlayMsg;
using ProjectApp::GamePlayWorld;
using ProjectApp::PreferencesField;
using ProjectApp::PropPushData;
using ProjectApp::UICtrlMsg;
using ProjectApp::Vector2Int;

// Rows with colour pairs: each "11" is one group of two; everything else alone.
constexpr std::array<const char*, 10> StuckBoard = {
    "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
    "0000000000", "0000000000", "0000000000", "0000000000", "1234500000"};

// EndLevelStuck needs a world past its start drop, and isFailedPushed set beforehand when no prop
// offer is wanted: without that flag the stuck check opens the offer and waits for its callback.
class GamePlayWorldTest : public WorldFixture {
  protected:
    // Ends the level: the board is laid stuck, the check runs, and the end routine plays out.
    void EndLevelStuck(int32_t exp) {
        prefs->Set(PreferencesField::exp, exp);
        Lay(StuckBoard);
        world->CheckCantEliminate();
        RunFor(8.0);
    }
};

TEST_F(GamePlayWorldTest, DifficultiesFollowTheNewGameThenTheNormalSequence) {
    MakeWorld();
    // Levels 1 to 5 take 1, 2, 3, 3, 4; from level 6 the run 2, 4, 5, 3, 4 begins and repeats, so
    // level 11 is 2 again and level 12 is 4.
    const int expected[] = {1, 2, 3, 3, 4, 2, 4, 5, 3, 4, 2, 4};
    for (int level = 1; level <= 12; ++level) {
        EXPECT_EQ(prefs->curLevel(), level);
        EXPECT_EQ(GamePlayWorld::GetDiff(), expected[level - 1]) << "level " << level;
        EXPECT_EQ(LogCount("[GamePlayWorld] EnterLevel level:" + std::to_string(level) +
                           ", diff:" + std::to_string(expected[level - 1])),
                  1);
        world->NextLevel();
    }
    EXPECT_EQ(prefs->level(), 13);
}

TEST_F(GamePlayWorldTest, ReviveReplaysTheLevelFromItsStartScoreOnTheNormalSequence) {
    MakeWorld();
    for (int i = 1; i < 8; ++i) {
        world->NextLevel();
    }
    ASSERT_EQ(prefs->curLevel(), 8);
    const int32_t start = prefs->levelStartScores();
    prefs->Set(PreferencesField::exp, start + 777);
    prefs->Set(PreferencesField::isStartNewGame, true);
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::RevivalLevel);
    EXPECT_EQ(prefs->curLevel(), 8);
    // Level 8 played straight through has difficulty 5. After the revival the normal run starts
    // over at its first entry, 2, and the next level takes the second, 4.
    EXPECT_EQ(GamePlayWorld::GetDiff(), 2);
    EXPECT_EQ(prefs->exp(), start);
    EXPECT_FALSE(prefs->isStartNewGame());
    world->NextLevel();
    EXPECT_EQ(GamePlayWorld::GetDiff(), 4);
}

TEST_F(GamePlayWorldTest, NewGameWaitsForTheHelpBeforeBuildingTheFirstLevel) {
    prefs->Set(PreferencesField::hasPropTutorial, false);
    // Level 7 and score 4200 are leftovers of an older game; they show whether the new game
    // replaces them too early.
    prefs->Set(PreferencesField::curLevel, 7);
    prefs->Set(PreferencesField::exp, 4200);
    MakeWorld();
    const std::any* step = Last(screens, UICtrlMsg::HelpUI_Open);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(prefs->curLevel(), 7);
    // An empty board with the old level number means the entry is parked on the procedure in the
    // help message; completing it builds the first level.
    EXPECT_EQ(world->Level().remainCount(), 0);
    (*std::any_cast<std::shared_ptr<QuorelCore::TaskProcedure>>(step))->InvokeComplete();
    EXPECT_EQ(prefs->curLevel(), 1);
    EXPECT_EQ(prefs->exp(), 0);
    EXPECT_EQ(prefs->max_score(), 4200);
    EXPECT_FALSE(prefs->isStartNewGame());
}

TEST_F(GamePlayWorldTest, StartDropAndSaveComeTwoPointEightSecondsAfterEntry) {
    MakeWorld();
    EXPECT_EQ(prefs->lastLevel(), nullptr);
    RunFor(2.7);
    EXPECT_EQ(prefs->lastLevel(), nullptr);
    RunFor(0.2);
    ASSERT_NE(prefs->lastLevel(), nullptr);
    EXPECT_TRUE(world->mIsCountLevelTime);
}

TEST_F(GamePlayWorldTest, AStartDropOfAnEarlierEntryDoesNotFireAfterANewEntry) {
    MakeWorld();
    // The first entry's drop is due at 2.8 s, the second's at 2.0 + 2.8 = 4.8 s. At 3.0 s a timer
    // left from the first entry would have saved already; at 5.0 s the second must have.
    RunFor(2.0);
    world->NextLevel();
    RunFor(1.0);
    EXPECT_EQ(prefs->lastLevel(), nullptr) << "the first entry's drop must not run";
    RunFor(2.0);
    EXPECT_NE(prefs->lastLevel(), nullptr);
}

struct OfferCase {
    const char* name;
    int remain;
    int groups;
    bool offered;
    bool isReset;
};

class FreePropOfferTest : public GamePlayWorldTest,
                          public ::testing::WithParamInterface<OfferCase> {};

// A board of `remain` blocks with `groups` pairs of one colour, every other block alone.
std::array<std::string, 10> BoardOf(int remain, int groups) {
    // Row 0 of the text is the top of the board. Ten pairs fit in columns 0, 1, 3 and 4, and fifty
    // single blocks in columns 5 to 9, so remain must be at least twice groups and at most fifty
    // more than that.
    std::array<std::string, 10> rows;
    rows.fill("0000000000");
    int placed = 0;
    for (int g = 0; g < groups; ++g) {
        // Pairs two rows apart, so no two of them touch.
        const int y = 9 - 2 * (g % 5);
        const int x = 3 * (g / 5);
        rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '5';
        rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x + 1)] = '5';
        placed += 2;
    }
    const char alone[] = "1234";
    for (int i = 0; placed < remain; ++i) {
        const int y = i / 5;
        const int x = 5 + i % 5;
        // Neighbours differ by one in x + y, so modulo 4 their colours differ; colour 5 is kept
        // for the pairs. The modulo also keeps the index off the string's terminator.
        rows[static_cast<std::size_t>(9 - y)][static_cast<std::size_t>(x)] = alone[(x + y) % 4];
        ++placed;
    }
    return rows;
}

TEST_P(FreePropOfferTest, OfferFollowsTheBlocksLeftAndTheGroups) {
    const OfferCase c = GetParam();
    MakeWorld();
    PastStartDrop();
    const std::array<std::string, 10> rows = BoardOf(c.remain, c.groups);
    std::array<const char*, 10> text{};
    for (std::size_t i = 0; i < 10; ++i) {
        // text holds bare pointers into rows, so rows has to outlive the call to Lay.
        text[i] = rows[i].c_str();
    }
    Lay(text);
    ASSERT_EQ(world->Level().remainCount(), c.remain);
    ASSERT_EQ(static_cast<int>(world->Level().GetAllEliminateCell().size()), c.groups);
    EXPECT_EQ(world->TryPushProp(true), c.offered);
    const std::any* payload = Last(screens, UICtrlMsg::PropPushUI_Open);
    ASSERT_EQ(payload != nullptr, c.offered);
    if (c.offered) {
        const auto& data = *std::any_cast<std::shared_ptr<PropPushData>>(payload);
        EXPECT_EQ(data->isReset, c.isReset);
        EXPECT_TRUE(data->isTips);
        EXPECT_TRUE(prefs->isTipsPushed());
        EXPECT_FALSE(world->TryPushProp(true)) << "one hint-time offer per level";
    }
}

// The cases sit around the limits. With four groups, 20 blocks bring an offer and 21 do not; three
// groups bring one even at 25 blocks, as a reset. Ten blocks with one group are few in both
// counts, and there the block count wins, so no reset.
INSTANTIATE_TEST_SUITE_P(
    Offers, FreePropOfferTest,
    ::testing::Values(OfferCase{"TwentyLeftFourGroupsMeteor", 20, 4, true, false},
                      OfferCase{"TwentyOneLeftFourGroupsNone", 21, 4, false, false},
                      OfferCase{"TwentyFiveLeftThreeGroupsReset", 25, 3, true, true},
                      OfferCase{"TenLeftOneGroupMeteor", 10, 1, true, false}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(GamePlayWorldTest, NoOfferOnceTheScoreReachedTheTarget) {
    MakeWorld();
    PastStartDrop();
    Lay(StuckBoard);
    // Five lone blocks would bring an offer by the block count; 1000 points at level 1 close that
    // road.
    prefs->Set(PreferencesField::exp, 1000);
    EXPECT_FALSE(world->TryPushProp(false));
}

TEST_F(GamePlayWorldTest, StuckBoardOfferDeclinedEndsTheLevelOnceAndFailsBelowTarget) {
    MakeWorld();
    PastStartDrop();
    prefs->Set(PreferencesField::exp, 10);
    Lay(StuckBoard);
    EXPECT_TRUE(world->CheckCantEliminate());
    const std::any* payload = Last(screens, UICtrlMsg::PropPushUI_Open);
    ASSERT_NE(payload, nullptr);
    const auto data = *std::any_cast<std::shared_ptr<PropPushData>>(payload);
    EXPECT_FALSE(data->isTips);
    // A second stuck-board report while the offer is open does nothing.
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::CantEliminate);
    EXPECT_EQ(Count(screens, UICtrlMsg::PassRewardUI_Open), 0);
    data->cb(false);
    // The meteor's double report: ConfirmUseProp, then its clear's end.
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::CantEliminate);
    RunFor(8.0);
    // One reward screen after three stuck reports shows that the end routine started once. 910
    // points stay under the target, so the level fails and the new game flag is set.
    EXPECT_EQ(Count(screens, UICtrlMsg::PassRewardUI_Open), 1);
    EXPECT_EQ(Count(screens, UICtrlMsg::GameOverUI_Open), 1);
    EXPECT_TRUE(prefs->isStartNewGame());
    // Five blocks left: the last bonus row.
    EXPECT_EQ(prefs->exp(), 10 + 900);
}

TEST_F(GamePlayWorldTest, BonusThatReachesTheTargetPlaysThePassAndTheChestPaysOnce) {
    MakeWorld();
    PastStartDrop();
    prefs->Set(PreferencesField::isFailedPushed, true);
    EndLevelStuck(500);
    // 500 is short of the target and 500 + 900 is past it, so the bonus itself passes the level
    // and the pass message goes out.
    EXPECT_EQ(prefs->exp(), 1400);
    EXPECT_EQ(Count(screens, UICtrlMsg::EncourageUI_PlayPassAni), 1);
    const std::any* payload = Last(screens, UICtrlMsg::CongratulationUI_Open);
    ASSERT_NE(payload, nullptr);
    const auto data = *std::any_cast<std::shared_ptr<ProjectApp::CommonCongratulateData>>(payload);
    const int shown = std::stoi(data->rewardNumber);
    // The window shows double the plain reward, hence the even number; 200 to 398 means a plain
    // reward of 100 to 199.
    EXPECT_GE(shown, 200);
    EXPECT_LT(shown, 400);
    EXPECT_EQ(shown % 2, 0);
    ProjectApp::CommonCongratulationUICtrl ctrl;
    data->secondBtnData->cb(ctrl);
    data->secondBtnData->cb(ctrl);
    EXPECT_EQ(Count(game, GamePlayMsg::NextLevel), 1);
    EXPECT_EQ(prefs->curLevel(), 2);
    const auto& fetched = prefs->Get(PreferencesField::fetchedPassRewardLevel);
    EXPECT_EQ(*fetched, std::vector<int32_t>{1});
}

TEST_F(GamePlayWorldTest, ACollectedChestGivesNoChestAndGoesStraightOn) {
    MakeWorld();
    PastStartDrop();
    prefs->Get(PreferencesField::fetchedPassRewardLevel)->push_back(1);
    prefs->Set(PreferencesField::isFailedPushed, true);
    EndLevelStuck(2000);
    EXPECT_EQ(Count(screens, UICtrlMsg::CongratulationUI_Open), 0);
    EXPECT_EQ(Count(screens, UICtrlMsg::EncourageUI_PlayPassAni), 0);
    EXPECT_EQ(prefs->curLevel(), 2);
}

TEST_F(GamePlayWorldTest, NoChestBandLogsAndGoesOn) {
    // The replaced reward table has a single row, for level 0, which gives level 1 no band. The
    // failed lookup is logged and the level change still happens.
    BrixelTest::LoadRows(*ProjectApp::Data::PassNewCoin1VOModel::Instance(),
                         R"([{"level":0,"reward":[100,200]}])");
    MakeWorld();
    PastStartDrop();
    prefs->Set(PreferencesField::isFailedPushed, true);
    EndLevelStuck(2000);
    EXPECT_EQ(LogCount("[GamePlayWorld] 新通关配置表获取失败！"), 1);
    EXPECT_EQ(prefs->curLevel(), 2);
}

TEST_F(GamePlayWorldTest, ReturningToAGameRestoresTheBoardAndAsksToContinue) {
    MakeWorld();
    PastStartDrop();
    // Five blocks with one pair: a move is left, and that leads to the question instead of the
    // stuck road.
    Lay({"1100000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
         "0000000000", "0000000000", "0000000000", "2340000000"});
    prefs->Set(PreferencesField::exp, 321);
    world->Saver().SaveGame();
    gamePlay->SetActive(false);
    prefs->Set(PreferencesField::exp, 0);
    gamePlay->SetActive(true);
    EXPECT_EQ(prefs->exp(), 321);
    EXPECT_EQ(world->Level().remainCount(), 5);
    const std::any* payload = Last(screens, UICtrlMsg::MM_CommonWindowUI_Open);
    ASSERT_NE(payload, nullptr);
    const auto data = *std::any_cast<std::shared_ptr<ProjectApp::CommonWindowData>>(payload);
    EXPECT_EQ(data->title, "TIPS");
    EXPECT_EQ(data->content, "Do you want to continue?");
    EXPECT_FALSE(data->isShowClose);
    ASSERT_NE(data->negativeBtnData, nullptr);
    EXPECT_EQ(data->negativeBtnData->title, "NO");
    EXPECT_EQ(data->positiveBtnData->title, "YES");
}

TEST_F(GamePlayWorldTest, ARestoredStuckBoardTakesTheStuckRoadWithoutAWindow) {
    MakeWorld();
    PastStartDrop();
    Lay(StuckBoard);
    world->Saver().SaveGame();
    gamePlay->SetActive(false);
    gamePlay->SetActive(true);
    EXPECT_EQ(Count(screens, UICtrlMsg::MM_CommonWindowUI_Open), 0);
    EXPECT_EQ(Count(game, GamePlayMsg::CantEliminate), 1);
    EXPECT_EQ(Count(screens, UICtrlMsg::PropPushUI_Open), 1);
}

TEST_F(GamePlayWorldTest, AfterAFailedLevelTheNextActivationStartsANewGame) {
    MakeWorld();
    PastStartDrop();
    world->NextLevel();
    PastStartDrop();
    // A failed level leaves this flag set. It outranks the game at level 2: the activation goes to
    // level 1 and asks nothing.
    prefs->Set(PreferencesField::isStartNewGame, true);
    gamePlay->SetActive(false);
    gamePlay->SetActive(true);
    EXPECT_EQ(prefs->curLevel(), 1);
    EXPECT_EQ(Count(screens, UICtrlMsg::MM_CommonWindowUI_Open), 0);
}

TEST_F(GamePlayWorldTest, TapsOutsideTheGridOrWithoutACellAreRefused) {
    MakeWorld();
    PastStartDrop();
    const int before = world->Level().remainCount();
    auto* bus = QuorelCore::GameDispatcher::Instance();
    // One column too far right, one too far left, and a payload of the wrong type: type and range
    // are both checked before a block is looked up.
    bus->Dispatch(GamePlayMsg::BlockClick, QuorelCore::Payload(Vector2Int{10, 3}));
    bus->Dispatch(GamePlayMsg::BlockClick, QuorelCore::Payload(Vector2Int{-1, 0}));
    bus->Dispatch(GamePlayMsg::BlockClick, QuorelCore::Payload(std::string("x")));
    RunFor(1.0);
    EXPECT_EQ(world->Level().remainCount(), before);
    EXPECT_EQ(LogCount("BlockClick without a cell of the board"), 3);
}

TEST_F(GamePlayWorldTest, AClearRunsTheAfterClearStepsAndEachHandedStepGoesOn) {
    MakeWorld();
    PastStartDrop();
    Lay({"1111111111", "2345234523", "0000000000", "0000000000", "0000000000", "0000000000",
         "0000000000", "0000000000", "0000000000", "2345234523"});
    // The chest is put into the group of ten ones, so a single tap earns two follow-up screens,
    // one for the large group and one for the chest.
    world->Level().GetBlock({3, 9})->SetType(ProjectApp::Data::BlockType::Chest);
    std::vector<std::shared_ptr<QuorelCore::TaskProcedure>> handed;
    QuorelCore::UICtrlDispatcher::Instance()->AddListener(
        UICtrlMsg::SuperEliminationUI_Open,
        QuorelCore::UICtrlDispatcher::ListenerType::FromFunction([&](const std::any& payload) {
            // Keeping the procedure without completing it holds the chain at this screen, which
            // makes the order of the steps visible.
            handed.push_back(*std::any_cast<std::shared_ptr<QuorelCore::TaskProcedure>>(&payload));
        }));
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::BlockClick,
                                                     QuorelCore::Payload(Vector2Int{0, 9}));
    RunFor(3.0);
    EXPECT_EQ(Count(game, GamePlayMsg::EliminateEnd), 1);
    EXPECT_EQ(world->Level().remainCount(), 20);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(Count(screens, UICtrlMsg::RandomChestUI_Open), 0) << "the chest waits its turn";
    handed.front()->InvokeComplete();
    EXPECT_EQ(Count(screens, UICtrlMsg::RandomChestUI_Open), 1);
    EXPECT_FALSE(world->recvChestBlock);
}

}  // namespace
