#include <gtest/gtest.h>

#include "engine/input/StandaloneInputModule.h"
#include "engine/render/Camera.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "puzzle/board/WorldFixture.h"
#include "puzzle/screens/PropPushUICtrl.h"

namespace {

using ProjectApp::GamePlayMsg;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using ProjectApp::Vector2Int;
using QuorelCore::CameraMgr;

// Whole levels played through the engine's input: pointer presses at each chosen block's screen
// point reach the block through the event system and the raycaster on the main camera. Level 1's
// target is low enough to pass, level 2's too high, so a game passes one level, fails the next
// and starts again. The stuck-board offer is the least form that declines at once.
class PlayThroughTest : public BrixelTest::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        BrixelTest::LoadRows(*ProjectApp::Data::TargetScoresVOModel::Instance(),
                             R"([{"id":1,"targetScores":300},{"id":2,"targetScores":900000}])");
        Engine::Application::SetScreenSize(720, 1280);
        CameraMgr::Instance()->Init();
        Engine::SceneObject* events = Engine::SceneObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        offers.Init();
        MakeWorld();
        PastStartDrop();
    }
    void TearDown() override {
        offers.Dispose();
        WorldFixture::TearDown();
    }

    // The screen point of a cell's block, through the main camera.
    static Engine::Vector2 ScreenPoint(Vector2Int cell) {
        const Engine::Vector3 at = CameraMgr::Instance()->MainCamera()->WorldToScreenPoint(
            ProjectApp::LevelEntity::CoordinateToPos(cell.x, cell.y));
        return {at.x, at.y};
    }
    void Press(Vector2Int cell) {
        const Engine::Vector2 p = ScreenPoint(cell);
        Runtime().QueuePointer({Engine::PointerEvent::Kind::Down, 0, p});
        RunFrames(1);
        Runtime().QueuePointer({Engine::PointerEvent::Kind::Up, 0, p});
        RunFrames(1);
    }
    // The rule: the first cell of the largest group, read from the board as it stands.
    bool PlayOneTap() {
        const std::vector<Vector2Int> groups = world->Level().GetAllEliminateCell();
        if (groups.empty()) {
            return false;
        }
        const std::vector<Vector2Int> largest = world->Level().GetMaxCells();
        const int ends = Count(game, GamePlayMsg::EliminateEnd);
        Press(largest.front());
        for (int frames = 0; frames < 600 && Count(game, GamePlayMsg::EliminateEnd) == ends;
             ++frames) {
            RunFrames(1);
        }
        EXPECT_GT(Count(game, GamePlayMsg::EliminateEnd), ends) << "the press cleared no group";
        return true;
    }
    // Taps until the board is stuck, then lets the level's end play out.
    int PlayLevel() {
        int taps = 0;
        while (PlayOneTap()) {
            ++taps;
        }
        RunFor(12.0);
        return taps;
    }
    void CollectChest() {
        const std::any* payload = Last(screens, UICtrlMsg::CongratulationUI_Open);
        ASSERT_NE(payload, nullptr);
        const auto data =
            *std::any_cast<std::shared_ptr<ProjectApp::CommonCongratulateData>>(payload);
        ProjectApp::CommonCongratulationUICtrl window;
        data->secondBtnData->cb(window);
    }

    ProjectApp::PropPushUICtrl offers;
};

TEST_F(PlayThroughTest, APassTheNextDifficultyAStuckBoardAGameOverAndANewGame) {
    EXPECT_GT(PlayLevel(), 0);
    EXPECT_GE(prefs->exp(), 300) << "level 1 passed with its end bonus";
    EXPECT_EQ(Count(screens, UICtrlMsg::PassRewardUI_Open), 1);
    CollectChest();
    EXPECT_EQ(prefs->curLevel(), 2);
    EXPECT_EQ(prefs->level(), 2);
    EXPECT_EQ(prefs->diffIndex(), 1);
    EXPECT_EQ(ProjectApp::GamePlayWorld::GetDiff(), 2);
    EXPECT_EQ(*prefs->Get(PreferencesField::fetchedPassRewardLevel), std::vector<int32_t>{1});
    const int32_t levelStart = prefs->exp();
    EXPECT_EQ(prefs->levelStartScores(), levelStart);

    PastStartDrop();
    EXPECT_GT(PlayLevel(), 0);
    EXPECT_EQ(Count(screens, UICtrlMsg::PassRewardUI_Open), 2);
    EXPECT_EQ(Count(screens, UICtrlMsg::GameOverUI_Open), 1);
    EXPECT_TRUE(prefs->isStartNewGame());
    EXPECT_TRUE(prefs->isFailedPushed());
    const int32_t finalScore = prefs->exp();
    EXPECT_GT(finalScore, levelStart);

    // The game-over window's restart.
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::RestartGame);
    EXPECT_EQ(prefs->curLevel(), 1);
    EXPECT_EQ(prefs->exp(), 0);
    EXPECT_EQ(prefs->max_score(), finalScore);
    EXPECT_FALSE(prefs->isStartNewGame());
    EXPECT_EQ(ProjectApp::GamePlayWorld::GetDiff(), 1);
    PastStartDrop();
    EXPECT_TRUE(PlayOneTap());
    EXPECT_GT(prefs->exp(), 0);
}

}  // namespace
