/*
 * Checks the board itself: cell positions, group search, clearing, falling and closing of columns,
 * the start drop, the hint and the random pick of cells. Boards are drawn as ten strings, top row
 * first, mostly over a base without groups, with colour 5 marking the cells of interest.
 * EliminateConnected starts a routine that runs on simulated time, so tests step the clock,
 * compare the recorded messages and then read the board back as text. The search shuffles a shared
 * direction table with the engine's random numbers, which the comparison tests have to reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/app/Random.h"
#include "engine/input/EventData.h"
#include "presentation/input/ClickListener.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/screens/UIMgr.h"
#include "puzzle/board/BoardFixture.h"
#include "puzzle/board/DirectConst.h"

namespace {

using BrixelTest::BoardFixture;
using ProjectApp::BlockUnitEntity;
using ProjectApp::GamePlayMsg;
using ProjectApp::LevelEntity;
using ProjectApp::Vector2Int;
using Picture = std::array<std::string, 10>;

// A board without any group: colours 1 to 4 where no two neighbours match, the top row first.
// Colour 5 is left free for the groups a test draws.
Picture Base() {
    // Going right changes x + 2y by 1 and going up by 2, neither a multiple of 4, so cells side by
    // side always differ: (0, 0) is 1, (1, 0) is 2, (0, 1) is 3.
    Picture rows;
    for (int y = 9; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < 10; ++x) {
            row += static_cast<char>('1' + (x + 2 * y) % 4);
        }
        rows[static_cast<std::size_t>(9 - y)] = row;
    }
    return rows;
}

void Set(Picture& rows, int x, int y, char colour) {
    // y counts from the bottom of the board while the strings start at the top, hence 9 - y: cell
    // (3, 0) is the fourth character of the last string.
    rows[static_cast<std::size_t>(9 - y)][static_cast<std::size_t>(x)] = colour;
}

class LevelEntityTest : public BoardFixture {
  protected:
    void Lay(const Picture& rows) {
        std::array<const char*, 10> text{};
        for (std::size_t i = 0; i < 10; ++i) {
            text[i] = rows[i].c_str();
        }
        BoardFixture::Lay(text);
    }
    std::vector<std::string> Expect(const Picture& rows) const {
        return {rows.begin(), rows.end()};
    }
    static int Payload(const Sent& s) { return std::any_cast<int32_t>(s.payload); }
};

TEST_F(LevelEntityTest, CellsHaveTheirWorldPositionsAndBack) {
    // A cell is 0.715 wide and cell 5 sits at 0: column 0 is (0 - 5) x 0.715 = -3.575 and column 9
    // is 4 x 0.715 = 2.86. Rows follow the same sum.
    const std::pair<Vector2Int, Engine::Vector3> cases[] = {{{0, 0}, {-3.575f, -3.575f, 0}},
                                                            {{9, 9}, {2.86f, 2.86f, 0}},
                                                            {{5, 5}, {0, 0, 0}},
                                                            {{9, 0}, {2.86f, -3.575f, 0}},
                                                            {{2, 7}, {-2.145f, 1.43f, 0}}};
    for (const auto& [cell, pos] : cases) {
        const Engine::Vector3 at = LevelEntity::CoordinateToPos(cell.x, cell.y);
        EXPECT_NEAR(at.x, pos.x, 1e-5);
        EXPECT_NEAR(at.y, pos.y, 1e-5);
        EXPECT_EQ(level->PosToCoordinate(at), cell);
        EXPECT_NEAR(level->GetBlock(cell)->blockGo->GetTransform().Position().x, pos.x, 1e-5);
    }
}

TEST_F(LevelEntityTest, AllCellsRunColumnByColumnFromTheTopAndSkipHiddenBlocks) {
    std::vector<Vector2Int> cells = level->GetAllCell();
    ASSERT_EQ(cells.size(), 100u);
    // Eleven cells reach just past the first column, so both the downward order and the step to
    // the next column's top are covered.
    const std::vector<Vector2Int> head(cells.begin(), cells.begin() + 11);
    EXPECT_EQ(head, (std::vector<Vector2Int>{{0, 9},
                                             {0, 8},
                                             {0, 7},
                                             {0, 6},
                                             {0, 5},
                                             {0, 4},
                                             {0, 3},
                                             {0, 2},
                                             {0, 1},
                                             {0, 0},
                                             {1, 9}}));
    // Colour 0 makes a cell empty: it drops out of both the list and the count.
    level->AddBlock(0, 8, 0, ProjectApp::Data::BlockType::Normal);
    cells = level->GetAllCell();
    EXPECT_EQ(cells.size(), 99u);
    EXPECT_EQ(cells[1], (Vector2Int{0, 7}));
    EXPECT_EQ(level->remainCount(), 99);
}

TEST_F(LevelEntityTest, GroupIsBreadthFirstFromTheTapSameColourFourNeighbourOnly) {
    Picture rows = Base();
    for (auto [x, y] : {std::pair{3, 0}, {3, 1}, {4, 1}, {4, 2}, {5, 2}, {3, 3}}) {
        Set(rows, x, y, '5');
    }
    Set(rows, 2, 2, '5');  // touches (3, 1) and (3, 3) only across corners
    Lay(rows);
    // The five cells form a path without forks, so breadth first order has one possible result,
    // whatever order the neighbours are tried in. The search shuffles its directions, so it is
    // repeated to meet several orders.
    for (int round = 0; round < 5; ++round) {
        const LevelEntity::Group group = level->FindConnected({3, 0});
        const std::set<std::pair<int, int>> cells = [&] {
            std::set<std::pair<int, int>> s;
            for (Vector2Int c : group) {
                s.insert({c.x, c.y});
            }
            return s;
        }();
        EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{3, 0}, {3, 1}, {4, 1}, {4, 2}, {5, 2}}));
        ASSERT_EQ(group.size(), 5u);
        EXPECT_EQ(group[0], (Vector2Int{3, 0}));
        EXPECT_EQ(group[1], (Vector2Int{3, 1}));
        EXPECT_EQ(group[2], (Vector2Int{4, 1}));
        EXPECT_EQ(group[3], (Vector2Int{4, 2}));
        EXPECT_EQ(group[4], (Vector2Int{5, 2}));
    }
    EXPECT_EQ(level->FindConnected({3, 3}).size(), 1u);
    EXPECT_TRUE(level->IsAlone({2, 2}));
    EXPECT_FALSE(level->IsAlone({4, 1}));
}

TEST_F(LevelEntityTest, PointerDownOnABlockReportsItsCell) {
    QuorelCore::GameDispatcher::Instance()->AddListener(
        GamePlayMsg::BlockClick,
        QuorelCore::GameDispatcher::ListenerType::FromFunction([this](const std::any& p) {
            sent.push_back({GamePlayMsg::BlockClick, p});
        }));
    Engine::PointerEventData data(nullptr);
    auto* listener = QuorelCore::ClickListener::Get(level->GetBlock({3, 4})->blockGo.Get());
    ASSERT_NE(listener, nullptr);
    EXPECT_NE(listener->GetBoxCollider2D(), nullptr);
    listener->onClickDown(data);
    ASSERT_EQ(Count(GamePlayMsg::BlockClick), 1);
    EXPECT_EQ(std::any_cast<Vector2Int>(sent.back().payload), (Vector2Int{3, 4}));
    listener->onClick(data);  // the release plays no part
    EXPECT_EQ(Count(GamePlayMsg::BlockClick), 1);
}

TEST_F(LevelEntityTest, TypeSwitchesTheShownParts) {
    BlockUnitEntity* block = level->GetBlock({1, 1});
    Engine::SceneObject* bg = block->blockGo->GetChild(0);
    const std::pair<ProjectApp::Data::BlockType, std::array<bool, 3>> cases[] = {
        {ProjectApp::Data::BlockType::Normal, {true, false, false}},
        {ProjectApp::Data::BlockType::Gold, {false, true, false}},
        {ProjectApp::Data::BlockType::Chest, {false, false, true}},
        {ProjectApp::Data::BlockType::PPK, {false, false, true}}};
    // The same block goes through the types in turn, so a part left on from the type before shows
    // up as a failure. PPK shares the chest part.
    for (const auto& [type, shown] : cases) {
        block->SetType(type);
        EXPECT_EQ(bg->FindChild("star")->ActiveSelf(), shown[0]);
        EXPECT_EQ(bg->FindChild("gold")->ActiveSelf(), shown[1]);
        EXPECT_EQ(bg->FindChild("chest")->ActiveSelf(), shown[2]);
    }
}

TEST_F(LevelEntityTest, LoneBlockIsRefusedAndNothingChanges) {
    Picture rows = Base();
    Set(rows, 2, 2, '5');
    Lay(rows);
    EXPECT_FALSE(level->EliminateConnected({2, 2}));
    // (2, 2) is a lone 5 and (6, 6) a plain base block; neither has an equal neighbour. A refusal
    // is told by the return value alone: no message goes out.
    EXPECT_FALSE(level->EliminateConnected({6, 6}));
    RunFor(1.0);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Rows(), Expect(rows));
}

TEST_F(LevelEntityTest, ClearPopsTheGroupThenBlocksFallWithTheTimingAndMessagesInOrder) {
    Picture rows = Base();
    for (auto [x, y] : {std::pair{3, 0}, {3, 1}, {4, 1}}) {
        Set(rows, x, y, '5');
    }
    Lay(rows);
    level->GetBlock({4, 1})->SetType(ProjectApp::Data::BlockType::Gold);
    // Without an unfinished day task the two day task messages would be left out of the order
    // checked below.
    AddOpenDayTask();

    ASSERT_TRUE(level->EliminateConnected({3, 0}));
    EXPECT_EQ(Count(GamePlayMsg::EliminateEach), 1);  // the first pops at once
    // Pops come at 0, 0.07 and 0.14 s, so two are out at 0.1 s. The end is due at 0.21 + 0.339 +
    // 0.1 = 0.649 s, between the checks at 0.6 s and 0.7 s.
    RunFor(0.1);
    EXPECT_EQ(Count(GamePlayMsg::EliminateEach), 2);
    RunFor(0.5);
    EXPECT_EQ(Count(GamePlayMsg::EliminateEnd), 0);
    // 3 pops 0.07 s apart, a fall of two rows (0.16 + 2 x 0.715 / 8 s), then 0.1 s.
    RunFor(0.1);
    ASSERT_EQ(Count(GamePlayMsg::EliminateEnd), 1);

    EXPECT_EQ(SentIds(), (std::vector<uint32_t>{
                             GamePlayMsg::EliminateStart, GamePlayMsg::EliminateEach,
                             GamePlayMsg::EliminateEach, GamePlayMsg::EliminateEach,
                             GamePlayMsg::EliminateGoldBlock, GamePlayMsg::EliminateFinalEach,
                             DayTask, DayTask, GamePlayMsg::EliminateEnd}));
    EXPECT_EQ(Payload(sent.front()), 3);
    EXPECT_EQ(Payload(sent.back()), 3);
    const auto& final = std::any_cast<const BlockUnitEntity::EliminateConfig&>(sent[5].payload);
    // The nth block popped pays 10 x n, and the final message carries the sum with the cell and
    // colour of the last block.
    EXPECT_EQ(final.score, 10 + 20 + 30);
    EXPECT_EQ(final.coord, (Vector2Int{4, 1}));
    EXPECT_EQ(final.color, 5);
    const auto& combo = std::any_cast<const ProjectApp::Data::DayTaskDate&>(sent[6].payload);
    EXPECT_EQ(combo.daytaskType, 3);
    EXPECT_EQ(combo.daytaskComplete, 1);
    EXPECT_EQ(combo.combo, 3);
    const auto& colour = std::any_cast<const ProjectApp::Data::DayTaskDate&>(sent[7].payload);
    // In the colour report daytaskComplete is the number of blocks and combo holds the colour, 5;
    // in the report before it combo is the size of the group.
    EXPECT_EQ(colour.daytaskType, 2);
    EXPECT_EQ(colour.daytaskComplete, 3);
    EXPECT_EQ(colour.combo, 5);

    // Column 3 fell by two rows, column 4 above row 1 by one.
    Picture after = Base();
    // Cells of column 3 take the block two rows up, leaving rows 8 and 9 empty. In column 4 row 0
    // lies under the gap and stays, and the cells above it take the block one row up.
    for (int y = 0; y < 10; ++y) {
        Set(after, 3, y, y < 8 ? Base()[static_cast<std::size_t>(9 - (y + 2))][3] : '0');
        Set(after, 4, y,
            y == 0 ? Base()[9][4]
                   : (y < 9 ? Base()[static_cast<std::size_t>(9 - (y + 1))][4] : '0'));
    }
    EXPECT_EQ(Rows(), Expect(after));
    ExpectBlocksAtTheirCells();
    // The busy range has to be released with the clear, or later taps in these columns would be
    // dropped.
    EXPECT_TRUE(level->RangeList().empty());
}

TEST_F(LevelEntityTest, NoDayTaskReportsOnceEveryTaskIsFinished) {
    Picture rows = Base();
    Set(rows, 0, 9, '5');
    Set(rows, 1, 9, '5');
    Lay(rows);
    ProjectApp::Data::DayTaskDate done;
    done.finishState = 1;
    prefs->Get(ProjectApp::PreferencesField::dayTaskDateList)->push_back(done);
    ASSERT_TRUE(level->EliminateConnected({0, 9}));
    RunFor(1.0);
    EXPECT_EQ(Count(GamePlayMsg::EliminateEnd), 1);
    EXPECT_EQ(Count(DayTask), 0);
}

TEST_F(LevelEntityTest, EmptiedColumnIsClosedByShiftingTheColumnsToItsRight) {
    Picture rows = Base();
    for (int y = 0; y < 10; ++y) {
        Set(rows, 0, y, '5');
    }
    Lay(rows);
    ASSERT_TRUE(level->EliminateConnected({0, 4}));
    EXPECT_TRUE(level->RangeList().empty());  // nothing falls, so no busy range
    // Ten pops take 0.7 s; the shift and the closing wait bring the end to about 0.7 + 0.089 + 0.1
    // = 0.889 s, so it is missing at 0.75 s and there at 1.05 s.
    RunFor(0.75);
    EXPECT_EQ(Count(GamePlayMsg::EliminateEnd), 0);
    RunFor(0.3);  // one column's shift takes 0.715 / 8 s, then 0.1 s
    ASSERT_EQ(Count(GamePlayMsg::EliminateEnd), 1);
    Picture after;
    for (std::size_t i = 0; i < 10; ++i) {
        after[i] = rows[i].substr(1) + "0";
    }
    EXPECT_EQ(Rows(), Expect(after));
    ExpectBlocksAtTheirCells();
}

TEST_F(LevelEntityTest, ClearingTheRightmostColumnMovesNothing) {
    Picture rows = Base();
    for (int y = 0; y < 10; ++y) {
        Set(rows, 9, y, '5');
    }
    Lay(rows);
    ASSERT_TRUE(level->EliminateConnected({9, 3}));
    RunFor(1.2);
    ASSERT_EQ(Count(GamePlayMsg::EliminateEnd), 1);
    Picture after = rows;
    for (int y = 0; y < 10; ++y) {
        Set(after, 9, y, '0');
    }
    EXPECT_EQ(Rows(), Expect(after));
    ExpectBlocksAtTheirCells();
}

TEST_F(LevelEntityTest, TwoClearsInSeparateColumnsBothComplete) {
    Picture rows = Base();
    for (auto [x, y] : {std::pair{1, 0}, {1, 1}, {7, 0}, {7, 1}}) {
        Set(rows, x, y, '5');
    }
    Lay(rows);
    ASSERT_TRUE(level->EliminateConnected({1, 0}));
    ASSERT_TRUE(level->EliminateConnected({7, 1}));
    // A busy range takes in one column on either side of the falling one, here 0 to 2 and 6 to 8;
    // they do not meet, so both clears may run.
    EXPECT_EQ(level->RangeList().size(), 2u);
    RunFor(1.0);
    EXPECT_EQ(Count(GamePlayMsg::EliminateStart), 2);
    EXPECT_EQ(Count(GamePlayMsg::EliminateEnd), 2);
    Picture after = Base();
    for (int x : {1, 7}) {
        for (int y = 0; y < 10; ++y) {
            Set(after, x, y,
                y < 8 ? Base()[static_cast<std::size_t>(9 - (y + 2))][static_cast<std::size_t>(x)]
                      : '0');
        }
    }
    EXPECT_EQ(Rows(), Expect(after));
    ExpectBlocksAtTheirCells();
}

TEST_F(LevelEntityTest, TapWhoseOuterColumnIsBusyIsDroppedSilently) {
    Picture rows = Base();
    for (auto [x, y] : {std::pair{3, 0}, {3, 1}, {4, 5}, {5, 5}}) {
        Set(rows, x, y, '5');
    }
    Lay(rows);
    ASSERT_TRUE(level->EliminateConnected({3, 0}));
    ASSERT_EQ(level->RangeList().size(), 1u);
    EXPECT_EQ(level->RangeList()[0].range.start, 2);
    EXPECT_EQ(level->RangeList()[0].range.end(), 4);
    // The pair's left column lies in the busy range: refused in the routine's first step.
    EXPECT_TRUE(level->EliminateConnected({5, 5}));
    // The call still returned true, since the routine had been started; the refusal shows in the
    // missing second start message and in the block not being left marked as waiting.
    EXPECT_EQ(Count(GamePlayMsg::EliminateStart), 1);
    EXPECT_FALSE(level->GetBlock({4, 5})->waitEliminate);
    RunFor(1.0);
    EXPECT_EQ(Count(GamePlayMsg::EliminateEnd), 1);
    EXPECT_TRUE(level->ExistBlock(4, 5));
    EXPECT_TRUE(level->ExistBlock(5, 5));
    // Once the first clear is over the same tap goes through.
    EXPECT_TRUE(level->EliminateConnected({5, 5}));
    RunFor(1.0);
    EXPECT_EQ(Count(GamePlayMsg::EliminateEnd), 2);
    EXPECT_NE(level->GetBlock({4, 5})->color(), 5);
}

TEST_F(LevelEntityTest, ClearWithNothingAboveRegistersNoRangeAndBlocksNoNeighbour) {
    Picture rows = Base();
    for (auto [x, y] : {std::pair{3, 9}, {4, 9}, {5, 3}, {5, 4}}) {
        Set(rows, x, y, '5');
    }
    Lay(rows);
    ASSERT_TRUE(level->EliminateConnected({3, 9}));
    EXPECT_TRUE(level->RangeList().empty());
    // The first clear touches column 4, next to this one. Had it registered a range, this tap
    // would be dropped like the one in the test above.
    ASSERT_TRUE(level->EliminateConnected({5, 4}));
    EXPECT_EQ(Count(GamePlayMsg::EliminateStart), 2);
    RunFor(1.0);
    EXPECT_EQ(Count(GamePlayMsg::EliminateEnd), 2);
    ExpectBlocksAtTheirCells();
}

TEST_F(LevelEntityTest, OverlappingClearsLeaveEveryBlockAtItsCell) {
    Picture rows = Base();
    for (int y = 0; y < 10; ++y) {
        Set(rows, 0, y, '5');
    }
    for (auto [x, y] : {std::pair{5, 0}, {5, 1}, {7, 9}, {8, 9}, {2, 4}, {2, 5}}) {
        Set(rows, x, y, '5');
    }
    Lay(rows);
    ASSERT_TRUE(level->EliminateConnected({0, 0}));
    // The second tap lands among the ten pops of the first clear, the last two at 0.75 s, after
    // those pops but before the emptied column's closing is over.
    RunFor(0.3);
    ASSERT_TRUE(level->EliminateConnected({5, 0}));
    RunFor(0.45);
    ASSERT_TRUE(level->EliminateConnected({8, 9}));
    ASSERT_TRUE(level->EliminateConnected({2, 4}));
    RunFor(4.0);
    ExpectBlocksAtTheirCells();
    EXPECT_EQ(Count(GamePlayMsg::EliminateEnd), Count(GamePlayMsg::EliminateStart));
    // Which taps go through is left open. What must hold is the shape: blocks stand without holes
    // from row 0 up, empty columns lie to the right of the filled ones, and blocks left plus pops
    // make 100.
    int present = 0;
    bool seenEmptyColumn = false;
    for (int x = 0; x < 10; ++x) {
        int height = 0;
        while (height < 10 && level->ExistBlock(x, height)) {
            ++height;
        }
        for (int y = height; y < 10; ++y) {
            EXPECT_FALSE(level->ExistBlock(x, y)) << "a hole under a block in column " << x;
        }
        EXPECT_FALSE(seenEmptyColumn && height > 0) << "an empty column left of column " << x;
        seenEmptyColumn = seenEmptyColumn || height == 0;
        present += height;
    }
    int cleared = 0;
    for (const Sent& s : sent) {
        cleared += s.id == GamePlayMsg::EliminateEach ? 1 : 0;
    }
    EXPECT_EQ(present, 100 - cleared);
    EXPECT_TRUE(level->RangeList().empty());
}

TEST_F(LevelEntityTest, TapsWithoutABlockOrDuringTheStartDropAreIgnoredWithALogLine) {
    Picture rows = Base();
    Set(rows, 4, 4, '5');
    Set(rows, 4, 5, '5');
    Lay(rows);
    level->AddBlock(6, 6, 0, ProjectApp::Data::BlockType::Normal);
    // Left of the board, right of it, above it, and an empty cell inside it. The log is emptied
    // before each tap so that the count belongs to this cell.
    for (Vector2Int cell :
         {Vector2Int{-1, 3}, Vector2Int{10, 0}, Vector2Int{3, 10}, Vector2Int{6, 6}}) {
        Log().Clear();
        EXPECT_FALSE(level->EliminateConnected(cell));
        EXPECT_EQ(LogCount("tap without a block ignored"), 1) << cell.x << "," << cell.y;
    }
    level->PlayStartAni();
    // (4, 4) has an equal neighbour above, so the drop is what refuses it; the same tap succeeds
    // once the drop is over.
    EXPECT_FALSE(level->EliminateConnected({4, 4}));
    EXPECT_EQ(LogCount("tap during the start drop ignored"), 1);
    RunFor(3.0);
    EXPECT_TRUE(level->EliminateConnected({4, 4}));
    EXPECT_EQ(Count(GamePlayMsg::EliminateStart), 1);
}

TEST_F(LevelEntityTest, StartDropBringsEveryColouredBlockDownAndSwitchesTapsBackOn) {
    QuorelCore::CameraMgr* camera = QuorelCore::CameraMgr::Instance();
    Picture rows = Base();
    Set(rows, 3, 3, '0');
    Lay(rows);
    // ClearBlocks hides the blocks but leaves their colours, from which the drop brings back 99 of
    // them; the cell of colour 0 stays empty.
    level->ClearBlocks();
    level->PlayStartAni();
    EXPECT_FALSE(camera->IsEnabledWorldRaycast());
    EXPECT_FALSE(level->ExistBlock(3, 3));
    EXPECT_EQ(level->remainCount(), 99);
    EXPECT_GT(level->GetBlock({0, 9})->blockGo->GetTransform().Position().y, 2.86f + 10);
    RunFor(0.5);
    EXPECT_EQ(Count(GamePlayMsg::EndLevelStartAni), 0);
    RunFor(2.0);  // the top block of a column starts at most 10 + 10 x 2.5 above
    EXPECT_EQ(Count(GamePlayMsg::EndLevelStartAni), 1);
    EXPECT_TRUE(camera->IsEnabledWorldRaycast());
    ExpectBlocksAtTheirCells();
}

TEST_F(LevelEntityTest, StartDropOfAnEmptyBoardStillEnds) {
    level->ClearBlocks();
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            level->AddBlock(x, y, 0, ProjectApp::Data::BlockType::Normal);
        }
    }
    // With nothing to move, the drop still has to send its end message and clear its playing
    // state, since taps are refused while it lasts.
    level->PlayStartAni();
    RunFor(0.5);
    EXPECT_EQ(Count(GamePlayMsg::EndLevelStartAni), 1);
    EXPECT_FALSE(level->IsPlayingStartAni());
    EXPECT_EQ(level->remainCount(), 0);
}

TEST_F(LevelEntityTest, StartDropLeavesTapsOffWhileAScreenBlocksThem) {
    QuorelCore::CameraMgr* camera = QuorelCore::CameraMgr::Instance();
    // The count stands for one open screen that holds taps off. The end of the drop must respect
    // it and leave the raycaster switched off.
    QuorelCore::UIMgr::Instance()->closeWorldRaycastRefCount = 1;
    level->PlayStartAni();
    RunFor(3.0);
    EXPECT_EQ(Count(GamePlayMsg::EndLevelStartAni), 1);
    EXPECT_FALSE(camera->IsEnabledWorldRaycast());
}

// The search from each cell in turn, as the rule describes it: one cell per group of two or more,
// a group's cells taken out of the candidates once found.
std::vector<Vector2Int> GroupsOneSearchPerCell(const LevelEntity& level) {
    std::vector<Vector2Int> cells = level.GetAllCell();
    std::vector<Vector2Int> result;
    std::size_t i = 0;
    // i moves on just past lone cells. When a group is found, its cells, cells[i] among them,
    // leave the list and the next candidate slides into place i. Cells before i were alone, so
    // none of them is in the group.
    while (i < cells.size()) {
        const LevelEntity::Group group = level.FindConnected(cells[i]);
        if (group.size() >= 2) {
            result.push_back(cells[i]);
            std::erase_if(cells, [&](Vector2Int c) {
                return std::find(group.begin(), group.end(), c) != group.end();
            });
        } else {
            ++i;
        }
    }
    return result;
}

// Boards of few colours with holes, so that groups of every shape and size occur.
Picture RandomBoard(uint32_t seed, int colours) {
    Picture rows;
    for (std::string& row : rows) {
        for (int x = 0; x < 10; ++x) {
            // Unsigned arithmetic wraps by definition, so a seed gives the same board on each run
            // and a failure can be repeated. The upper bits are used because the low bits of such
            // a generator repeat quickly. Pick 0 leaves a hole.
            seed = seed * 1103515245u + 12345u;
            const int pick = static_cast<int>((seed >> 16) % static_cast<uint32_t>(colours + 1));
            row += static_cast<char>('0' + pick);
        }
    }
    return rows;
}

TEST_F(LevelEntityTest, AllEliminateCellsMatchTheSearchFromEachCellAndDrawTheSameShuffles) {
    // The direction table is shared and keeps the order of its last shuffle, so both runs must
    // begin from the same order as well as the same random state.
    const std::array<Vector2Int, 4> startOrder = ProjectApp::DirectConst::DirectArr;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Lay(RandomBoard(seed, 2 + static_cast<int>(seed % 4)));
        Engine::Random::InitState(static_cast<int32_t>(seed));
        ProjectApp::DirectConst::DirectArr = startOrder;
        const std::vector<Vector2Int> expected = GroupsOneSearchPerCell(*level);
        const std::array<Vector2Int, 4> expectedOrder = ProjectApp::DirectConst::DirectArr;
        // The next random number reveals a difference in the draws: a search that skipped a
        // shuffle could return the right cells and still differ here.
        const uint32_t expectedNext = Engine::Random::NextUInt();

        Engine::Random::InitState(static_cast<int32_t>(seed));
        ProjectApp::DirectConst::DirectArr = startOrder;
        EXPECT_EQ(level->GetAllEliminateCell(), expected) << "seed " << seed;
        EXPECT_EQ(ProjectApp::DirectConst::DirectArr, expectedOrder) << "seed " << seed;
        EXPECT_EQ(Engine::Random::NextUInt(), expectedNext) << "seed " << seed;
    }
}

TEST_F(LevelEntityTest, AllEliminateCellsOfAFullOneColourBoardAndOfAnEmptyBoard) {
    Picture full;
    full.fill("1111111111");
    Lay(full);
    EXPECT_EQ(level->GetAllEliminateCell(), (std::vector<Vector2Int>{{0, 9}}));
    Picture empty;
    empty.fill("0000000000");
    Lay(empty);
    Engine::Random::InitState(3);
    const uint32_t next = [] {
        Engine::Random::InitState(3);
        return Engine::Random::NextUInt();
    }();
    // Seeded again because the lambda drew a number. If the empty board draws none, the next
    // number equals that one.
    Engine::Random::InitState(3);
    EXPECT_TRUE(level->GetAllEliminateCell().empty());
    EXPECT_EQ(Engine::Random::NextUInt(), next);
}

TEST_F(LevelEntityTest, HintPulsesTheLargestGroupAfterItsDelayFirstOfEqualGroupsWins) {
    Picture rows = Base();
    // Columns 6 and 1 hold groups of three and column 8 a pair. The scan goes from left to right,
    // so column 1 is met first and wins the tie.
    for (auto [x, y] : {std::pair{6, 0}, {6, 1}, {6, 2}, {1, 5}, {1, 6}, {1, 7}, {8, 8}, {8, 9}}) {
        Set(rows, x, y, '5');
    }
    Lay(rows);
    EXPECT_EQ(level->GetAllEliminateCell().size(), 3u);
    level->ShowHintDelay(3);
    RunFor(2.9);
    EXPECT_FALSE(level->GetBlock({1, 7})->IsPulsing());
    RunFor(0.2);
    for (int y : {5, 6, 7}) {
        EXPECT_TRUE(level->GetBlock({1, y})->IsPulsing());
        EXPECT_FALSE(level->GetBlock({6, y - 5})->IsPulsing());
    }
    level->HideHint();
    EXPECT_FALSE(level->GetBlock({1, 7})->IsPulsing());
}

TEST_F(LevelEntityTest, RandomCellsTakeWhatTheFilterRefusesOnlyOnceFewAreLeft) {
    Lay(Base());
    level->AddBlock(0, 0, 0, ProjectApp::Data::BlockType::Normal);
    for (int round = 0; round < 20; ++round) {
        // A filter that refuses everything still gets five distinct cells: the last candidates.
        const std::vector<Vector2Int> picked =
            level->RandomCells(5, [](const BlockUnitEntity&) { return false; });
        ASSERT_EQ(picked.size(), 5u);
        std::set<std::pair<int, int>> distinct;
        for (Vector2Int c : picked) {
            distinct.insert({c.x, c.y});
            EXPECT_TRUE(level->ExistBlock(c.x, c.y));
        }
        EXPECT_EQ(distinct.size(), 5u);
    }
    // A filter that accepts one block: whenever it is picked while many remain, it is kept.
    int kept = 0;
    for (int round = 0; round < 50; ++round) {
        const std::vector<Vector2Int> picked = level->RandomCells(5, [](const BlockUnitEntity& b) {
            return b.coord == Vector2Int{4, 4};
        });
        kept += std::count(picked.begin(), picked.end(), Vector2Int{4, 4}) > 0 ? 1 : 0;
    }
    // It cannot miss: (4, 4) is either drawn early and accepted, or left over among the last
    // candidates, which are taken even if the filter refuses them.
    EXPECT_EQ(kept, 50);
    level->ClearBlocks();
    level->GetBlock({3, 3})->Show(true);
    // With one visible block and no filter, the result is shorter than the five asked for.
    EXPECT_EQ(level->RandomCells(5, nullptr), (std::vector<Vector2Int>{{3, 3}}));
}

}  // namespace
