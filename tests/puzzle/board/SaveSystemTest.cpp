/*
 * Checks that a ten by ten board and its score survive the trip through the preferences, and that
 * damaged or absent saves are handled. A typical test lays blocks on the shared level, causes a
 * save by calling SaveGame or by letting a game message trigger it, then inspects
 * prefs->lastLevel() or the restored board. The score system runs beside the save system because a
 * save made at the end of a clear has to contain that clear's points. Grids are indexed by column
 * first, then by row, with row 0 at the bottom.
 */
#include <gtest/gtest.h>

#include "puzzle/board/BoardFixture.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/LevelGenerateSystem.h"
#include "puzzle/board/SaveSystem.h"
#include "puzzle/board/ScoreSystem.h"
#include "util/json/JsonCodec.h"

namespace {

using BrixelTest::BoardFixture;
using ProjectApp::GamePlayMsg;
using ProjectApp::LevelGenerateSystem;
using ProjectApp::PreferencesField;
using ProjectApp::SaveSystem;
using ProjectApp::Vector2Int;
using ProjectApp::Data::BlockType;
using ProjectApp::Data::LevelData;

class SaveSystemTest : public BoardFixture {
  protected:
    // The generator has to exist before the save system, which is built from it and from the level
    // of the base fixture.
    void SetUp() override {
        BoardFixture::SetUp();
        generator = std::make_unique<LevelGenerateSystem>(nullptr, *level);
        score = std::make_unique<ProjectApp::ScoreSystem>(nullptr);
        save = std::make_unique<SaveSystem>(nullptr, *level, *generator);
    }
    // The systems go in the reverse of their creation order, before the base fixture tears down.
    // GiftSwitch is static and outlives the test object, so a switch left on here would keep cash
    // blocks alive in a later test that expects chests.
    void TearDown() override {
        save.reset();
        score.reset();
        generator.reset();
        ProjectApp::BoardRewardGate::GiftSwitch = nullptr;
        BoardFixture::TearDown();
    }

    // A board with a pair of colour 5 at the bottom of column 2 and gold, chest and cash blocks.
    void LayBoard() {
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                // Side neighbours differ by 1 and vertical neighbours by 2 modulo 4, so no two
                // touching cells share a colour. For example (2,2) gives 1 + 6 % 4 = 3, while
                // (3,2) gives 4 and (2,3) gives 1.
                level->AddBlock(x, y, static_cast<uint8_t>(1 + (x + 2 * y) % 4), BlockType::Normal);
            }
        }
        // Colour 5 does not occur in the pattern, so these two cells form the only connected group
        // and clearing it removes exactly two blocks.
        level->AddBlock(2, 0, 5, BlockType::Normal);
        level->AddBlock(2, 1, 5, BlockType::Normal);
        level->GetBlock({4, 4})->SetType(BlockType::Gold);
        level->GetBlock({5, 5})->SetType(BlockType::Chest);
        level->GetBlock({6, 6})->SetType(BlockType::PPK);
    }

    std::unique_ptr<LevelGenerateSystem> generator;
    std::unique_ptr<ProjectApp::ScoreSystem> score;
    std::unique_ptr<SaveSystem> save;
};

TEST_F(SaveSystemTest, SaveThenRestoreGivesTheSameBoardAndScore) {
    // With gifts off the restore would turn the cash block at (6,6) into a chest, and the types
    // compared at the end would differ.
    ProjectApp::BoardRewardGate::GiftSwitch = [] { return true; };
    LayBoard();
    // Colour 0 marks an empty cell, so the round trip covers a hole as well.
    level->AddBlock(9, 9, 0, BlockType::Normal);
    prefs->Set(PreferencesField::exp, 1234);
    save->SaveGame();
    const std::vector<std::string> board = Rows();
    const std::shared_ptr<LevelData> saved = prefs->lastLevel();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(prefs->loadScores(), 1234);
    EXPECT_EQ(saved->blockColors[9][9], 0);
    EXPECT_EQ(saved->blockTypes[6][6], BlockType::PPK);

    // The score and rows 0 to 8 are overwritten, so a restore that did nothing would fail the
    // checks below. Row 9 keeps its saved content, the hole included.
    prefs->Set(PreferencesField::exp, 0);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 9; ++y) {
            level->AddBlock(x, y, 3, BlockType::Gold);
        }
    }
    save->LoadGame();
    EXPECT_EQ(Rows(), board);
    EXPECT_EQ(prefs->exp(), 1234);
    EXPECT_EQ(SaveSystem::ReadBoard(*level)->blockTypes, saved->blockTypes);
    EXPECT_EQ(SaveSystem::ReadBoard(*level)->blockColors, saved->blockColors);
}

TEST_F(SaveSystemTest, ClearsEndSavesTheSettledBoardAfterTheScore) {
    LayBoard();
    prefs->Set(PreferencesField::exp, 100);
    ASSERT_TRUE(level->EliminateConnected({2, 0}));
    // Leaves time for the blocks to fall; the save checked below must show the board after that.
    RunFor(1.0);
    ASSERT_EQ(Count(GamePlayMsg::EliminateEnd), 1);
    const std::shared_ptr<LevelData> saved = prefs->lastLevel();
    ASSERT_NE(saved, nullptr);
    // Two blocks earn 10 + 20 = 30. Finding them in the saved score shows that they were added
    // before the save was written.
    EXPECT_EQ(prefs->loadScores(), 100 + 30);
    // Column 2 after its fall: rows 2 to 9 moved down by two, the top two empty.
    for (int y = 0; y < 8; ++y) {
        // Saved row y holds what lay at y + 2: for y = 0 that is 1 + (2 + 4) % 4 = 3.
        EXPECT_EQ(saved->blockColors[2][y], 1 + (2 + 2 * (y + 2)) % 4) << "row " << y;
    }
    EXPECT_EQ(saved->blockColors[2][8], 0);
    EXPECT_EQ(saved->blockColors[2][9], 0);
}

// SaveGame is not called here, so a saved board can only come from the system's own reaction to
// the message.
TEST_F(SaveSystemTest, ConfirmedPropSavesTheBoard) {
    LayBoard();
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::ConfirmUseProp);
    ASSERT_NE(prefs->lastLevel(), nullptr);
    EXPECT_EQ(prefs->lastLevel()->blockTypes[4][4], BlockType::Gold);
}

TEST_F(SaveSystemTest, RestoreWhileGiftsAreOffTurnsCashBlocksIntoChests) {
    LayBoard();
    save->SaveGame();
    save->LoadGame();
    EXPECT_EQ(level->GetBlock({6, 6})->type(), BlockType::Chest);
    EXPECT_EQ(level->GetBlock({4, 4})->type(), BlockType::Gold);
}

// All cells start with the valid colour 2. The two bad colours become holes, while the two bad
// types keep their blocks as normal ones, so 100 - 2 = 98 remain. Each kind of error has two bad
// cells but gets a single log line.
TEST_F(SaveSystemTest, BadColoursAndTypesReadAsEmptyAndNormalWithOneLineEach) {
    auto bad = std::make_shared<LevelData>();
    for (auto& column : bad->blockColors) {
        column.fill(2);
    }
    bad->blockColors[1][1] = 9;
    bad->blockColors[1][2] = 200;
    bad->blockTypes[3][3] = static_cast<BlockType>(7);
    bad->blockTypes[3][4] = static_cast<BlockType>(-1);
    prefs->Set(PreferencesField::lastLevel, bad);
    save->LoadGame();
    EXPECT_FALSE(level->ExistBlock(1, 1));
    EXPECT_FALSE(level->ExistBlock(1, 2));
    EXPECT_EQ(level->GetBlock({3, 3})->type(), BlockType::Normal);
    EXPECT_EQ(level->GetBlock({3, 4})->type(), BlockType::Normal);
    EXPECT_EQ(level->remainCount(), 98);
    EXPECT_EQ(LogCount("colours outside 0-5"), 1);
    EXPECT_EQ(LogCount("block types outside 0-3"), 1);
}

TEST_F(SaveSystemTest, RestoreWithoutASaveChangesNothing) {
    LayBoard();
    const std::vector<std::string> board = Rows();
    save->LoadGame();
    EXPECT_EQ(Rows(), board);
    EXPECT_EQ(LogCount("no saved board to restore"), 1);
}

TEST_F(SaveSystemTest, SavedBoardTravelsAsTenColumnsOfTenNumbers) {
    LevelData data;
    // Cells (0,9) and (9,0) mirror each other and hold different colours, so swapped columns and
    // rows would show up.
    data.blockColors[0][9] = 3;
    data.blockColors[9][0] = 5;
    data.blockTypes[9][0] = BlockType::PPK;
    const QuorelCore::Json json = QuorelCore::JsonCodec::Write(data);
    ASSERT_TRUE(json["blockColors"].is_array());
    ASSERT_EQ(json["blockColors"].size(), 10u);
    EXPECT_EQ(json["blockColors"][0].size(), 10u);
    EXPECT_EQ(json["blockColors"][0][9], 3);
    EXPECT_EQ(json["blockColors"][9][0], 5);
    EXPECT_EQ(json["blockTypes"][9][0], 3);
    EXPECT_EQ(QuorelCore::JsonCodec::Read<LevelData>(json).blockTypes, data.blockTypes);
    // A column short of rows is refused, not read into a board.
    QuorelCore::Json shortColumn = json;
    // Removes the first entry of column 4, which leaves nine rows there and ten in the other
    // columns.
    shortColumn["blockColors"][4].erase(0);
    EXPECT_THROW(QuorelCore::JsonCodec::Read<LevelData>(shortColumn), QuorelCore::JsonError);
    QuorelCore::Json nullColours = json;
    nullColours["blockColors"] = nullptr;
    // A null array reads as an empty board.
    EXPECT_EQ(QuorelCore::JsonCodec::Read<LevelData>(nullColours).blockColors,
              LevelData{}.blockColors);
}

}  // namespace
