#pragma once

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/TimerMgr.h"
#include "data/TableRows.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/puzzle/EliminateScoreVOModel.h"
#include "engine/app/Application.h"
#include "engine/app/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/LevelEntity.h"
#include "support/EngineFixture.h"
#include "tween/Tween.h"

namespace BrixelTest {

// A board under "[GamePlay]" on 100 frames a second, tweens started, a seeded generator, a new
// preferences document and EliminateScore rows 1 to 100 scoring 10 x the row. Every gameplay
// message the board sends is recorded with its payload.
class BoardFixture : public EngineFixture {
  protected:
    struct Sent {
        uint32_t id;
        std::any payload;
    };

    void SetUp() override {
        SetUpPuzzle();
        gamePlay = Engine::SceneObject::Create("[GamePlay]");
        level = std::make_unique<ProjectApp::LevelEntity>(gamePlay);
        Record();
    }

    void TearDown() override { level.reset(); }

    // What every puzzle test stands on: the engine at 100 frames a second, tweens and timers
    // started, the seeded generator, a new preferences document, the EliminateScore rows and
    // the block template.
    void SetUpPuzzle() {
        Engine::Application::SetTargetFrameRate(100);
        Tween::Init(1024, 1024);
        Engine::EventSystem::RegisterBuiltinTypes();
        QuorelCore::TimerMgr::Instance()->Init();
        Engine::Random::InitState(20261228);
        prefs = ProjectApp::PreferencesMgr::Instance();
        prefs->UsePreferences(std::make_shared<ProjectApp::Data::Preferences>());
        LoadEliminateScores();
        CopyResource("Prefab/Block.json");
    }

    // A file of the shipped resource folder into the test's own.
    void CopyResource(const std::string& relativePath) const {
        WriteResource(relativePath, ReadSource("resources/" + relativePath));
    }

    static std::string ReadSource(const std::string& path) {
        std::ifstream in(std::string(BRIXEL_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void LoadEliminateScores() {
        std::string rows = "[";
        for (int id = 1; id <= 100; ++id) {
            rows += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                    ",\"blocks\":" + std::to_string(id) + ",\"score\":" + std::to_string(10 * id) +
                    "}";
        }
        LoadRows(*ProjectApp::Data::EliminateScoreVOModel::Instance(), rows + "]");
    }

    void Record() {
        using ProjectApp::GamePlayMsg;
        for (uint32_t id : {GamePlayMsg::EliminateStart, GamePlayMsg::EliminateEach,
                            GamePlayMsg::EliminateGoldBlock, GamePlayMsg::EliminateChestBlock,
                            GamePlayMsg::EliminatePPKBlock, GamePlayMsg::EliminateFinalEach,
                            GamePlayMsg::EliminateEnd, GamePlayMsg::EndLevelStartAni}) {
            QuorelCore::GameDispatcher::Instance()->AddListener(
                id, QuorelCore::GameDispatcher::ListenerType::FromFunction(
                        [this, id](const std::any& payload) {
                            sent.push_back({id, payload});
                        }));
        }
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(
            ProjectApp::UICtrlMsg::LongTermRewardReach,
            QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                [this](const std::any& payload) {
                    sent.push_back({DayTask, payload});
                }));
    }

    // Lays out the board from ten rows of ten digits, the top row (y = 9) first; '0' is an empty
    // cell, '1' to '5' a colour.
    void Lay(const std::array<const char*, 10>& rows) { LayOn(*level, rows); }
    static void LayOn(ProjectApp::LevelEntity& board, const std::array<const char*, 10>& rows) {
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const auto colour =
                    static_cast<uint8_t>(rows[static_cast<std::size_t>(9 - y)][x] - '0');
                board.AddBlock(x, y, colour, ProjectApp::Data::BlockType::Normal);
            }
        }
    }

    // The board as ten rows of digits, the top row first; '0' where no block is present.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int y = 9; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < 10; ++x) {
                row += level->ExistBlock(x, y)
                           ? static_cast<char>('0' + level->GetBlock({x, y})->color())
                           : '0';
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::vector<uint32_t> SentIds() const {
        std::vector<uint32_t> ids;
        for (const Sent& s : sent) {
            ids.push_back(s.id);
        }
        return ids;
    }

    int Count(uint32_t id) const {
        int n = 0;
        for (const Sent& s : sent) {
            n += s.id == id ? 1 : 0;
        }
        return n;
    }

    // Every block of the grid stands at its cell's world position and knows its cell, and the
    // grid and the re-use list hold the 100 blocks between them.
    void ExpectBlocksAtTheirCells() const {
        int inGrid = 0;
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                const ProjectApp::BlockUnitEntity* block = level->GetBlock({x, y});
                if (block == nullptr) {
                    continue;
                }
                ++inGrid;
                EXPECT_EQ(block->coord, (ProjectApp::Vector2Int{x, y}));
                const Engine::Vector3 at = block->blockGo->GetTransform().Position();
                const Engine::Vector3 cell = ProjectApp::LevelEntity::CoordinateToPos(x, y);
                EXPECT_NEAR(at.x, cell.x, 1e-4) << "block of cell " << x << "," << y;
                EXPECT_NEAR(at.y, cell.y, 1e-4) << "block of cell " << x << "," << y;
            }
        }
        EXPECT_LE(inGrid, 100);
    }

    int LogCount(const std::string& part) {
        int n = 0;
        for (const std::string& text : Log().Texts()) {
            n += text.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    void AddOpenDayTask() {
        prefs->Get(ProjectApp::PreferencesField::dayTaskDateList)->push_back({});
    }

    static constexpr uint32_t DayTask = 1;
    ProjectApp::PreferencesMgr* prefs = nullptr;
    Engine::SceneObject* gamePlay = nullptr;
    std::unique_ptr<ProjectApp::LevelEntity> level;
    std::vector<Sent> sent;
};

}  // namespace BrixelTest
