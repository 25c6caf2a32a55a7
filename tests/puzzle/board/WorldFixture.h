/*
 * Prepares a complete puzzle world for derived tests and records what it dispatches. SetUp fills
 * preferences and tables and adds the recording listeners but makes no world, so a test can still
 * change settings before it calls MakeWorld. PastStartDrop then runs the clock until blocks can be
 * tapped, and Lay puts a known board in place. Recorded messages land in two lists, screens and
 * game, which Count and Last search by message id.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <string>
#include <vector>

#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/TaskProcedure.h"
#include "data/TableRows.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/puzzle/LevelGenerateVOModel.h"
#include "data/tables/puzzle/RewardScoresVOModel.h"
#include "data/tables/puzzle/TargetScoresVOModel.h"
#include "data/tables/rewards/PassNewCoin1VOModel.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/board/BoardFixture.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/PropSystem.h"

namespace BrixelTest {

// The puzzle world on "[GamePlay]" over BoardFixture's engine, generator, preferences (help
// already seen unless a test says otherwise) and EliminateScore rows, with small tables: targets
// 1000 and 3000, end bonus 2000/1500/900, one level-chest band paying 100 to 199 coins. Screen
// requests of the world are recorded with their payloads; the board is the world's own.
class WorldFixture : public BoardFixture {
  protected:
    void SetUp() override {
        SetUpPuzzle();
        prefs->Set(ProjectApp::PreferencesField::hasPropTutorial, true);
        LoadTables();
        // Recording starts before a world exists, because a game begins as soon as one is made and
        // the messages of that start would otherwise be missed.
        RecordWorld();
    }

    void TearDown() override {
        // A test that never calls MakeWorld leaves this null. The scene object goes before the
        // base fixture tears down, and the world pointer must not be used from here on.
        if (gamePlay != nullptr) {
            Engine::SceneObject::DestroyImmediate(gamePlay);
        }
        // This index is static, so a prop left in use by one test would otherwise carry over into
        // the next.
        ProjectApp::PropSystem::usingPropIndex = -1;
        BoardFixture::TearDown();
    }

    // Makes the world; its activation starts a game at once.
    void MakeWorld() {
        gamePlay = Engine::SceneObject::Create("[GamePlay]");
        world = gamePlay->AddComponent<ProjectApp::GamePlayWorld>();
    }

    // Past the start drop: every block shown and tappable.
    void PastStartDrop() {
        // Needs MakeWorld first. A fixed stretch covers most of the drop, then single frames run
        // until the level reports the animation over, so a slightly longer drop still ends with a
        // settled board.
        RunFor(2.9);
        while (world->Level().IsPlayingStartAni()) {
            RunFrames(1);
        }
    }

    static void LoadTables() {
        // Two rows are enough for higher levels too: past the table the target grows by 8000 a
        // level, so level 3 asks for 11000.
        LoadRows(*ProjectApp::Data::TargetScoresVOModel::Instance(),
                 R"([{"id":1,"targetScores":1000},{"id":2,"targetScores":3000}])");
        LoadRows(*ProjectApp::Data::RewardScoresVOModel::Instance(),
                 R"([{"id":1,"rewardScores":2000},{"id":2,"rewardScores":1500},
                     {"id":3,"rewardScores":900}])");
        // Each row offers one count with one weight, which leaves no choice between counts; block
        // sizes can still vary between the row's minimum and maximum.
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

    void RecordWorld() {
        using ProjectApp::GamePlayMsg;
        using ProjectApp::UICtrlMsg;
        // Only the ids named here are recorded. A count of zero for another screen proves nothing
        // until its id is added to this list.
        for (uint32_t id : {UICtrlMsg::TopBarUI_Update, UICtrlMsg::GameOverUI_Open,
                            UICtrlMsg::HelpUI_Open, UICtrlMsg::PropPushUI_Open,
                            UICtrlMsg::PassRewardUI_Open, UICtrlMsg::PassRewardUI_Close,
                            UICtrlMsg::PassRewardUI_Update, UICtrlMsg::RandomChestUI_Open,
                            UICtrlMsg::SuperEliminationUI_Open, UICtrlMsg::EncourageUI_PlayPassAni,
                            UICtrlMsg::MM_CommonWindowUI_Open, UICtrlMsg::CongratulationUI_Open,
                            UICtrlMsg::GetPropWindowUI_Open, UICtrlMsg::HammerPropUI_Open,
                            UICtrlMsg::BrushPropUI_Open, UICtrlMsg::BrushPropUI_Update}) {
            // The callback receives just the payload, so the id is captured by value to label the
            // entry. Capturing this means the listener must not be called once the fixture is
            // gone.
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const std::any& payload) {
                            screens.push_back({id, payload});
                        }));
        }
        // These are ordinary listeners, which run after the priority ones, so an entry is made
        // once priority listeners such as the score system have acted.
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

    // Lays the world's board from ten rows of ten digits, the top row (y = 9) first; '0' is empty.
    void Lay(const std::array<const char*, 10>& rows) { LayOn(world->Level(), rows); }

    // This declaration hides the inherited Count that takes only an id, so a derived test has to
    // pass a list or qualify the base name.
    static int Count(const std::vector<Sent>& list, uint32_t id) {
        int n = 0;
        for (const Sent& s : list) {
            n += s.id == id ? 1 : 0;
        }
        return n;
    }
    // Searches from the newest entry backwards and returns null if the id was never recorded. The
    // pointer leads into the list, so recording another message may invalidate it.
    const std::any* Last(const std::vector<Sent>& list, uint32_t id) const {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->id == id) {
                return &it->payload;
            }
        }
        return nullptr;
    }

    // Null until MakeWorld; the component belongs to the gamePlay object, so it is never deleted
    // through this pointer.
    ProjectApp::GamePlayWorld* world = nullptr;
    std::vector<Sent> screens;
    std::vector<Sent> game;
};

}  // namespace BrixelTest
