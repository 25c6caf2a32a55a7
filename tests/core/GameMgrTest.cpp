/*
 * Checks the game-level commands: pausing and resuming, entering the main scene, restarting and
 * quitting. Pause and Resume are judged by the flags, the engine's time scale and the messages
 * sent on the application bus. Restart and Quit are passed on to the current application object,
 * which a recording subclass stands in for. The engine log is compared as a whole list, so an
 * additional or missing line fails a test.
 */
#include "core/application/GameMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EngineSingletonFixture.h"
#include "core/app/App.h"
#include "core/app/AppGlobal.h"
#include "core/app/QCApplication.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace {

using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;
using QuorelCore::GameMgr;

// An application object that records the restarts asked of it.
class RecordingApplication : public QuorelCore::QCApplication {
  public:
    // Counts the request and does not call the base, so no real restart takes place in the test.
    void Restart() override { ++restarts; }
    int restarts = 0;
};

class GameMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    GameMgrTest() {
        for (uint32_t id : {AppMsg::App_GamePause, AppMsg::App_GameResume}) {
            // The listener stores its id, so heard shows which messages came and in what order.
            AppDispatcher::Instance()->AddListener(
                id, AppDispatcher::ListenerType::FromFunction(
                        [this, id](const QuorelCore::Payload&) { heard.push_back(id); }));
        }
    }
    // The listeners capture this fixture, and the bus can outlive it. Left in place, they would
    // write to a destroyed heard on the next pause.
    ~GameMgrTest() override { AppDispatcher::Instance()->Clear(); }

    std::vector<uint32_t> heard;
};

TEST_F(GameMgrTest, PauseThenResumeRestoresTheTimeScaleInForceBeforeThePause) {
    // A value other than the normal 1, so a Resume that simply set the scale to 1 would fail.
    Engine::Time::SetTimeScale(0.5f);
    GameMgr* game = GameMgr::Instance();

    game->Pause();
    EXPECT_TRUE(game->IsPause);
    EXPECT_TRUE(QuorelCore::AppGlobal::IsGamePause);
    // Pausing sets the scale to zero, so the 0.5 must be remembered before that in order to be
    // restored.
    EXPECT_EQ(0.0f, Engine::Time::TimeScale());
    EXPECT_EQ(std::vector<uint32_t>({AppMsg::App_GamePause}), heard);

    game->Resume();
    EXPECT_FALSE(game->IsPause);
    EXPECT_FALSE(QuorelCore::AppGlobal::IsGamePause);
    EXPECT_EQ(0.5f, Engine::Time::TimeScale());
    EXPECT_EQ(std::vector<uint32_t>({AppMsg::App_GamePause, AppMsg::App_GameResume}), heard);
    EXPECT_EQ(std::vector<std::string>({"[GameMgr]Pause", "[GameMgr]Resume"}), Log().Texts());
}

TEST_F(GameMgrTest, InitialMainWithNoSceneFiledOnlyLogs) {
    GameMgr::Instance()->InitialMain();
    EXPECT_EQ(std::vector<std::string>({"[GameMgr]InitialMain"}), Log().Texts());
}

TEST_F(GameMgrTest, EnterMainSwitchesToSceneZero) {
    GameMgr::Instance()->EnterMain();
    // No scene is filed under 0, so the switch is tried and fails. Two of these four lines are
    // logged as errors.
    EXPECT_EQ(std::vector<std::string>({"[GameMgr]EnterMain", "[SceneMgr]Switch Scene To 0 Idx",
                                        "[SceneMgr]No Have This Scene: 0",
                                        "[SceneMgr]Set Scene Failed: Scene Is Null"}),
              Log().Texts());
    EXPECT_EQ(2u, Log().Texts(Engine::LogType::Error).size());
}

TEST_F(GameMgrTest, RestartAndQuitGoToTheRunningApplication) {
    auto* app = Engine::SceneObject::Create("[Application]")->AddComponent<RecordingApplication>();
    // Restart and Quit find their target through this static pointer, so it must be set before
    // either is called.
    QuorelCore::App::currApplication = app;

    GameMgr::Instance()->Restart();
    EXPECT_EQ(1, app->restarts);
    // Restart goes to the application object alone and does not ask the engine to quit.
    EXPECT_FALSE(Engine::Application::IsQuitRequested());

    GameMgr::Instance()->Quit();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    // Quit merely files a request. The engine acts on it while running the next frame, and HasQuit
    // turns true after that.
    RunFrames(1);
    EXPECT_TRUE(Runtime().HasQuit());
    // The quit notification that follows reaches the application object.
    EXPECT_EQ(std::vector<std::string>(
                  {"[GameMgr]Restart", "[GameMgr]Quit", "[Application]OnApplicationQuit"}),
              Log().Texts());
}

TEST_F(GameMgrTest, RestartAndQuitWithoutAnApplicationOnlyLog) {
    // Set explicitly, because the pointer is static and an earlier test in the same process may
    // have filled it.
    QuorelCore::App::currApplication = nullptr;
    GameMgr::Instance()->Restart();
    GameMgr::Instance()->Quit();
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    EXPECT_EQ(std::vector<std::string>({"[GameMgr]Restart", "[GameMgr]Quit"}), Log().Texts());
}

}  // namespace
