#pragma once

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/TaskProcedure.h"
#include "core/timer/TimerMgr.h"
#include "data/TableRows.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/puzzle/EliminateScoreVOModel.h"
#include "data/tables/puzzle/LevelGenerateVOModel.h"
#include "data/tables/puzzle/RewardScoresVOModel.h"
#include "data/tables/puzzle/TargetScoresVOModel.h"
#include "data/tables/rewards/PassNewCoin1VOModel.h"
#include "engine/app/Application.h"
#include "engine/app/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/PropSystem.h"
#include "support/EngineFixture.h"
#include "tween/Tween.h"

namespace BrixelTest {

// The puzzle world on "[GamePlay]" at 100 frames a second with a seeded generator, a new
// preferences document (help already seen unless a test says otherwise) and small tables:
// EliminateScore 10 x the row, targets 1000 and 3000, end bonus 2000/1500/900, one level-chest
// band paying 100 to 199 coins. Screen requests of the world are recorded with their payloads.
class WorldFixture : public EngineFixture {
  protected:
    struct Sent {
        uint32_t id;
        std::any payload;
    };

    void SetUp() override {
        Engine::Application::SetTargetFrameRate(100);
        Tween::Init(1024, 1024);
        Engine::EventSystem::RegisterBuiltinTypes();
        QuorelCore::TimerMgr::Instance()->Init();
        Engine::Random::InitState(20261228);
        prefs = ProjectApp::PreferencesMgr::Instance();
        prefs->UsePreferences(std::make_shared<ProjectApp::Data::Preferences>());
        prefs->Set(ProjectApp::PreferencesField::hasPropTutorial, true);
        LoadTables();
        WriteResource("Prefab/Block.json", ReadSource("resources/Prefab/Block.json"));
        Record();
    }

    void TearDown() override {
        if (gamePlay != nullptr) {
            Engine::SceneObject::DestroyImmediate(gamePlay);
        }
        ProjectApp::PropSystem::usingPropIndex = -1;
    }

    // Makes the world; its activation starts a game at once.
    void MakeWorld() {
        gamePlay = Engine::SceneObject::Create("[GamePlay]");
        world = gamePlay->AddComponent<ProjectApp::GamePlayWorld>();
    }

    // Past the start drop: every block shown and tappable.
    void PastStartDrop() {
        RunFor(2.9);
        while (world->Level().IsPlayingStartAni()) {
            RunFrames(1);
        }
    }

    static std::string ReadSource(const std::string& path) {
        std::ifstream in(std::string(BRIXEL_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void LoadTables() {
        std::string rows = "[";
        for (int id = 1; id <= 100; ++id) {
            rows += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                    ",\"blocks\":" + std::to_string(id) + ",\"score\":" + std::to_string(10 * id) +
                    "}";
        }
        LoadRows(*ProjectApp::Data::EliminateScoreVOModel::Instance(), rows + "]");
        LoadRows(*ProjectApp::Data::TargetScoresVOModel::Instance(),
                 R"([{"id":1,"targetScores":1000},{"id":2,"targetScores":3000}])");
        LoadRows(*ProjectApp::Data::RewardScoresVOModel::Instance(),
                 R"([{"id":1,"rewardScores":2000},{"id":2,"rewardScores":1500},
                     {"id":3,"rewardScores":900}])");
        LoadRows(*ProjectApp::Data::LevelGenerateVOModel::Instance(), R"([
          {"id":1,"countArr":[3],"weightArr":[1],"minBlockSize":2,"maxBlockSize":4,"largeSizeChance":0.5},
          {"id":2,"countArr":[5],"weightArr":[1],"minBlockSize":3,"maxBlockSize":6,"largeSizeChance":0.4},
          {"id":3,"countArr":[8],"weightArr":[1],"minBlockSize":2,"maxBlockSize":8,"largeSizeChance":0.6},
          {"id":4,"countArr":[10],"weightArr":[1],"minBlockSize":5,"maxBlockSize":10,"largeSizeChance":1.0},
          {"id":5,"countArr":[12],"weightArr":[1],"minBlockSize":2,"maxBlockSize":5,"largeSizeChance":0.5}
        ])");
        LoadRows(*ProjectApp::Data::PassNewCoin1VOModel::Instance(),
                 R"([{"level":1000,"reward":[100,200]}])");
    }

    void Record() {
        using ProjectApp::GamePlayMsg;
        using ProjectApp::UICtrlMsg;
        for (uint32_t id : {UICtrlMsg::TopBarUI_Update, UICtrlMsg::GameOverUI_Open,
                            UICtrlMsg::HelpUI_Open, UICtrlMsg::PropPushUI_Open,
                            UICtrlMsg::PassRewardUI_Open, UICtrlMsg::PassRewardUI_Close,
                            UICtrlMsg::PassRewardUI_Update, UICtrlMsg::RandomChestUI_Open,
                            UICtrlMsg::SuperEliminationUI_Open, UICtrlMsg::EncourageUI_PlayPassAni,
                            UICtrlMsg::MM_CommonWindowUI_Open, UICtrlMsg::CongratulationUI_Open,
                            UICtrlMsg::GetPropWindowUI_Open, UICtrlMsg::HammerPropUI_Open,
                            UICtrlMsg::BrushPropUI_Open, UICtrlMsg::BrushPropUI_Update}) {
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const std::any& payload) {
                            screens.push_back({id, payload});
                        }));
        }
        for (uint32_t id :
             {GamePlayMsg::CantEliminate, GamePlayMsg::NextLevel, GamePlayMsg::StartUseProp,
              GamePlayMsg::ConfirmUseProp, GamePlayMsg::EliminateEnd}) {
            QuorelCore::GameDispatcher::Instance()->AddListener(
                id, QuorelCore::GameDispatcher::ListenerType::FromFunction(
                        [this, id](const std::any& payload) {
                            game.push_back({id, payload});
                        }));
        }
    }

    // Lays the board from ten rows of ten digits, the top row (y = 9) first; '0' is empty.
    void Lay(const std::array<const char*, 10>& rows) {
        ProjectApp::LevelEntity& level = world->Level();
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const auto colour =
                    static_cast<uint8_t>(rows[static_cast<std::size_t>(9 - y)][x] - '0');
                level.AddBlock(x, y, colour, ProjectApp::Data::BlockType::Normal);
            }
        }
    }

    static int Count(const std::vector<Sent>& list, uint32_t id) {
        int n = 0;
        for (const Sent& s : list) {
            n += s.id == id ? 1 : 0;
        }
        return n;
    }
    const std::any* Last(const std::vector<Sent>& list, uint32_t id) const {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->id == id) {
                return &it->payload;
            }
        }
        return nullptr;
    }
    int LogCount(const std::string& part) {
        int n = 0;
        for (const std::string& text : Log().Texts()) {
            n += text.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    ProjectApp::PreferencesMgr* prefs = nullptr;
    Engine::SceneObject* gamePlay = nullptr;
    ProjectApp::GamePlayWorld* world = nullptr;
    std::vector<Sent> screens;
    std::vector<Sent> game;
};

}  // namespace BrixelTest
