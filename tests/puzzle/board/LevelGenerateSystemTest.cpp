/*
 * Builds random boards with LevelGenerateSystem and checks rules that hold for whatever the dice
 * give, instead of comparing with fixed boards. The fixture loads five difficulty rows and ties a
 * generator to the inherited level; a test then calls CreateLevel or UpdateLevel and reads the
 * result from the walker list, the owner grid and the level's blocks. The chances for gold and
 * reward blocks and the gift switch are statics shared by the whole process, so a test sets them
 * before it generates and TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/puzzle/LevelGenerateVOModel.h"
#include "puzzle/board/BoardFixture.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/LevelGenerateSystem.h"
#include "puzzle/board/RandomUtil.h"

namespace {

using BrixelTest::BoardFixture;
using ProjectApp::LevelGenerateSystem;
using ProjectApp::Vector2Int;
using ProjectApp::Data::AppCommonVOStatic;
using ProjectApp::Data::BlockType;

// Rows for the difficulties 1 to 5; difficulty 5 never grows a walker past its start cell.
constexpr const char* GenerateRows = R"([
  {"id":1,"countArr":[3,4],"weightArr":[1,1],"minBlockSize":2,"maxBlockSize":4,"largeSizeChance":0.5},
  {"id":2,"countArr":[5,6,7],"weightArr":[1,2,1],"minBlockSize":3,"maxBlockSize":6,"largeSizeChance":0.4},
  {"id":3,"countArr":[8],"weightArr":[1],"minBlockSize":2,"maxBlockSize":8,"largeSizeChance":0.6},
  {"id":4,"countArr":[34],"weightArr":[1],"minBlockSize":5,"maxBlockSize":100,"largeSizeChance":1.0},
  {"id":5,"countArr":[20],"weightArr":[1],"minBlockSize":1,"maxBlockSize":1,"largeSizeChance":1.0}
])";

class LevelGenerateSystemTest : public BoardFixture {
  protected:
    // The base goes first because the generator is built on its level. The two chances are read
    // before a test body can change them, so TearDown has the untouched values to restore.
    void SetUp() override {
        BoardFixture::SetUp();
        BrixelTest::LoadRows(*ProjectApp::Data::LevelGenerateVOModel::Instance(), GenerateRows);
        generator = std::make_unique<LevelGenerateSystem>(nullptr, *level);
        savedGoldPercent = AppCommonVOStatic::GoldBlockPercent;
        savedChestPercent = AppCommonVOStatic::RandomChestPercent;
    }
    void TearDown() override {
        // Statics outlive the test: a chance of 100 left here would put chests on the boards of
        // whichever test runs next.
        AppCommonVOStatic::GoldBlockPercent = savedGoldPercent;
        AppCommonVOStatic::RandomChestPercent = savedChestPercent;
        ProjectApp::BoardRewardGate::GiftSwitch = nullptr;
        // The generator was built from the base's level, so it goes before the base is torn down.
        generator.reset();
        BoardFixture::TearDown();
    }

    // Counts Chest and PPK blocks over the 10 by 10 board. The out value is written only on a hit
    // and ends up as the last hit, with x as the outer loop, so callers use it only once the count
    // is known to be 1. Each cell must hold a block, since the result of GetBlock is used
    // unchecked.
    int RewardBlocks(Vector2Int* where) const {
        int count = 0;
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                const BlockType type = level->GetBlock({x, y})->type();
                if (type == BlockType::Chest || type == BlockType::PPK) {
                    ++count;
                    *where = {x, y};
                }
            }
        }
        return count;
    }

    std::unique_ptr<LevelGenerateSystem> generator;
    float savedGoldPercent = 0;
    float savedChestPercent = 0;
};

// Runs 20 boards for each of the 5 difficulties, 100 in all, since one random board could meet the
// rules by luck.
TEST_F(LevelGenerateSystemTest, EveryBoardIsFullWithGroupsOnlyAlongWalkerPaths) {
    for (int difficulty = 1; difficulty <= 5; ++difficulty) {
        for (int round = 0; round < 20; ++round) {
            generator->CreateLevel(difficulty, false);
            const auto& walkers = generator->WalkerList();
            ASSERT_FALSE(walkers.empty());
            for (std::size_t i = 0; i < walkers.size(); ++i) {
                // Ids start at 1, which leaves 0 in the owner grid free to mean a cell that no
                // walker took.
                EXPECT_EQ(walkers[i].id, i + 1);
                EXPECT_GE(walkers[i].color, 1);
                EXPECT_LE(walkers[i].color, 5);
                // Only the upper bound is checked, for example 4 cells at difficulty 1. The row's
                // minBlockSize is not asserted here.
                EXPECT_LE(static_cast<int>(walkers[i].posArr.size()),
                          ProjectApp::Data::LevelGenerateVOModel::Instance()
                              ->GetVO(difficulty)
                              ->maxBlockSize);
            }
            const auto& owners = generator->BlockData();
            for (int x = 0; x < 10; ++x) {
                for (int y = 0; y < 10; ++y) {
                    // This has to be an ASSERT: the next line dereferences the block and would
                    // crash on an empty cell.
                    ASSERT_TRUE(level->ExistBlock(x, y));
                    const uint8_t colour = level->GetBlock({x, y})->color();
                    ASSERT_GE(colour, 1);
                    ASSERT_LE(colour, 5);
                    // Cells on a walker's path are skipped, because neighbours along one path are
                    // meant to share a colour.
                    if (owners[x][y] != 0) {
                        continue;
                    }
                    // A filled cell never touches its own colour.
                    for (Vector2Int d : {Vector2Int{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                        const Vector2Int n = Vector2Int{x, y} + d;
                        // Edge cells have neighbours off the board, such as {-1,0} for {0,0}; they
                        // are dropped before GetBlock is asked for them. Neighbours owned by a
                        // walker are still compared.
                        if (ProjectApp::LevelEntity::ContainCoordinate(n)) {
                            EXPECT_NE(level->GetBlock(n)->color(), colour)
                                << "filled cell " << x << "," << y << " difficulty " << difficulty;
                        }
                    }
                }
            }
        }
    }
}

// Two levels are made in a row on purpose. Difficulty 2 gives 5 to 7 walkers and difficulty 3
// exactly 8, so a list that was not emptied would hold 13 to 15 and its ids would run past 8.
TEST_F(LevelGenerateSystemTest, WalkersAreNumberedAfreshAndPathsAreSnakesOfFreeCells) {
    generator->CreateLevel(2, false);
    generator->CreateLevel(3, false);
    const auto& walkers = generator->WalkerList();
    ASSERT_EQ(walkers.size(), 8u);
    EXPECT_EQ(walkers.front().id, 1);
    EXPECT_EQ(walkers.back().id, 8);
    std::set<std::pair<int, int>> taken;
    for (const auto& walker : walkers) {
        EXPECT_TRUE(walker.isDie);
        for (std::size_t i = 0; i < walker.posArr.size(); ++i) {
            const Vector2Int c = walker.posArr[i];
            // The set is shared by all walkers, so a failed insert catches both a path crossing
            // itself and two paths sharing a cell.
            EXPECT_TRUE(taken.insert({c.x, c.y}).second) << "a cell taken twice";
            EXPECT_EQ(generator->BlockData()[c.x][c.y], walker.id);
            if (i > 0) {
                const Vector2Int p = walker.posArr[i - 1];
                // The distance is the sum of both offsets: {3,4} to {3,5} gives 1, while a
                // diagonal step gives 2 and fails.
                EXPECT_EQ(std::abs(c.x - p.x) + std::abs(c.y - p.y), 1)
                    << "grows only from its head";
            }
        }
        EXPECT_EQ(walker.coordinate, walker.posArr.back());
    }
}

TEST_F(LevelGenerateSystemTest, WithMaxBlockSizeOneNoWalkerGrows) {
    generator->CreateLevel(5, false);
    ASSERT_EQ(generator->WalkerList().size(), 20u);
    for (const auto& walker : generator->WalkerList()) {
        EXPECT_EQ(walker.posArr.size(), 1u);
    }
}

// Even an unlucky order leaves room for 34 picks: each pick rules out itself and its two
// neighbours, so 33 picks block at most 99 of the 100 numbers.
TEST_F(LevelGenerateSystemTest, StartPositionsAreDistinctAndNeverNextInNumber) {
    for (int round = 0; round < 50; ++round) {
        std::vector<int32_t> picked = LevelGenerateSystem::GetRandomPos(0, 100, 34);
        ASSERT_EQ(picked.size(), 34u);
        std::sort(picked.begin(), picked.end());
        for (std::size_t i = 1; i < picked.size(); ++i) {
            // After sorting, a difference of 0 would be a duplicate and 1 a pair of neighbours, so
            // one comparison covers both.
            EXPECT_GT(picked[i] - picked[i - 1], 1);
        }
        EXPECT_GE(picked.front(), 0);
        EXPECT_LT(picked.back(), 100);
    }
    // Asked for more than fit, it gives what fits.
    EXPECT_LE(LevelGenerateSystem::GetRandomPos(0, 3, 5).size(), 2u);
}

TEST_F(LevelGenerateSystemTest, ColoursLeftOutAreThoseExcluded) {
    // The repeated 4 shows that duplicates in the excluded list make no difference.
    const uint8_t excluded[] = {2, 4, 4};
    EXPECT_EQ(LevelGenerateSystem::GetColors(excluded), (std::vector<uint8_t>{1, 3, 5}));
    // 0 is not among the colours 1 to 5, so this list excludes nothing.
    const uint8_t none[] = {0};
    EXPECT_EQ(LevelGenerateSystem::GetColors(none), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    std::set<uint8_t> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(LevelGenerateSystem::GetRandomColor(excluded));
    }
    EXPECT_EQ(drawn, (std::set<uint8_t>{1, 3, 5}));
}

TEST_F(LevelGenerateSystemTest, WeightedPickFollowsTheWeightsAndRefusesBadArrays) {
    const int32_t values[] = {7, 8, 9};
    // Weight 0 rules out 7. The value 8 has 3 of 4 parts, so about 300 of 400 draws; the bounds
    // 250 and 350 lie nearly six standard deviations away, which keeps a chance failure very rare.
    const int32_t weights[] = {0, 3, 1};
    int eights = 0;
    for (int i = 0; i < 400; ++i) {
        const std::optional<int32_t> v =
            ProjectApp::RandomUtil::ValueByWeight<int32_t>(values, weights);
        ASSERT_TRUE(v.has_value());
        EXPECT_NE(*v, 7);
        eights += *v == 8 ? 1 : 0;
    }
    EXPECT_GT(eights, 250);
    EXPECT_LT(eights, 350);
    // Two weights for three values: the call returns an empty optional and logs the error once.
    const int32_t two[] = {1, 1};
    EXPECT_FALSE(ProjectApp::RandomUtil::ValueByWeight<int32_t>(values, two).has_value());
    EXPECT_EQ(LogCount("[RandomUtil]: RandomByWeight params error"), 1);
}

TEST_F(LevelGenerateSystemTest, AtMostOneRewardBlockOffTheRingAndAChestWhileTheGiftSwitchIsOff) {
    AppCommonVOStatic::RandomChestPercent = 100;
    int boards = 0;
    for (int round = 0; round < 40; ++round) {
        // The difficulty cycles through 1 to 5, so 40 rounds give 8 boards of each.
        generator->CreateLevel(1 + round % 5, false);
        Vector2Int where;
        const int count = RewardBlocks(&where);
        ASSERT_LE(count, 1);
        if (count == 1) {
            ++boards;
            // Coordinates 1 to 8 are the board without its outermost ring of cells.
            EXPECT_GE(where.x, 1);
            EXPECT_LE(where.x, 8);
            EXPECT_GE(where.y, 1);
            EXPECT_LE(where.y, 8);
            EXPECT_EQ(level->GetBlock(where)->type(), BlockType::Chest);
        }
    }
    EXPECT_GT(boards, 30);  // a random value of exactly 1 is the only way to miss
    AppCommonVOStatic::RandomChestPercent = 0;
    generator->CreateLevel(1, false);
    Vector2Int where;
    EXPECT_EQ(RewardBlocks(&where), 0);
}

TEST_F(LevelGenerateSystemTest, RewardCardGrantedWithTheGiftSwitchOnMakesACashBlock) {
    AppCommonVOStatic::RandomChestPercent = 100;
    ProjectApp::BoardRewardGate::GiftSwitch = [] { return true; };
    ProjectApp::BoardRewardGate::IsGetRewardCard = [] { return true; };
    generator->CreateLevel(2, false);
    // TearDown does not reset this hook, so it is cleared here, before the ASSERT below can leave
    // the test early.
    ProjectApp::BoardRewardGate::IsGetRewardCard = nullptr;
    Vector2Int where;
    ASSERT_EQ(RewardBlocks(&where), 1);
    EXPECT_EQ(level->GetBlock(where)->type(), BlockType::PPK);
}

TEST_F(LevelGenerateSystemTest, GoldBlocksOnlyWhileTodaysGoldIsUnderItsCap) {
    // Being above 1, this makes each block gold even when a draw comes out as exactly 1.
    AppCommonVOStatic::GoldBlockPercent = 1.01f;
    // A chest would take the place of a gold block and break the loop below.
    AppCommonVOStatic::RandomChestPercent = 0;
    generator->CreateLevel(1, false);
    for (Vector2Int c : level->GetAllCell()) {
        EXPECT_EQ(level->GetBlock(c)->type(), BlockType::Gold);
    }
    // A stored count equal to the limit already stops gold; it need not go past it.
    prefs->Set(ProjectApp::PreferencesField::goldBlockReward, AppCommonVOStatic::GoldBlockLimit);
    generator->CreateLevel(1, false);
    for (Vector2Int c : level->GetAllCell()) {
        EXPECT_EQ(level->GetBlock(c)->type(), BlockType::Normal);
    }
}

TEST_F(LevelGenerateSystemTest,
       UpdateLevelLaysColoursAndTypesTurningCashBlocksToChestsWhileGiftsAreOff) {
    // Both grids start zeroed, so only the three cells set below carry a colour.
    LevelGenerateSystem::ByteGrid colours{};
    LevelGenerateSystem::TypeGrid types{};
    colours[2][3] = 4;
    types[2][3] = BlockType::PPK;
    colours[5][5] = 1;
    types[5][5] = BlockType::Gold;
    colours[6][6] = 2;
    types[6][6] = BlockType::Chest;
    generator->UpdateLevel(colours, &types);
    EXPECT_EQ(level->GetBlock({2, 3})->type(), BlockType::Chest);
    EXPECT_EQ(level->GetBlock({5, 5})->type(), BlockType::Gold);
    EXPECT_EQ(level->GetBlock({6, 6})->type(), BlockType::Chest);
    EXPECT_EQ(level->GetBlock({2, 3})->color(), 4);
    EXPECT_EQ(level->remainCount(), 3);  // colour 0 hides the other cells
    ProjectApp::BoardRewardGate::GiftSwitch = [] { return true; };
    // The same grids are laid again and now give PPK, so the earlier change to Chest touched the
    // board and not the caller's type grid.
    generator->UpdateLevel(colours, &types);
    EXPECT_EQ(level->GetBlock({2, 3})->type(), BlockType::PPK);
}

// A valid board is laid first so that there is something to lose; the failed lookup must leave its
// rows as they were.
TEST_F(LevelGenerateSystemTest, UnknownDifficultyLeavesTheBoardAndLogs) {
    generator->CreateLevel(1, false);
    const std::vector<std::string> before = Rows();
    generator->CreateLevel(42, false);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(LogCount("no LevelGenerate row for difficult:42"), 1);
}

}  // namespace
