/*
 * Starts the whole application and follows its start-up chain from the launcher to the running
 * game. Launch boots it and Run lets time pass, while the fixture records captions, percentages,
 * messages and statistics events; where a test compares a whole list, order and repeats count.
 * Without a login reply the chain stops at ConnectLogin and 30 percent, and several tests use that
 * standstill to look at singletons, listeners and logs. GiveLoginReply lets it go on to ShowScene
 * and the game start. Others quit or restart from the waiting state, where leftover listeners,
 * buses or retired objects would show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canvas/CanvasRoot.h"
#include "canvas/GraphicRaycaster.h"
#include "core/app/App.h"
#include "core/app/AppConst.h"
#include "core/app/AppGlobal.h"
#include "core/app/AppObjConst.h"
#include "core/application/ProjectApplication.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/mgr/GlobalMgr.h"
#include "core/mgr/RetiredObjects.h"
#include "core/startup/MainScene.h"
#include "core/startup/MmCanvasRegister.h"
#include "core/startup/StartUpFixture.h"
#include "data/config/ConfigMgr.h"
#include "data/state/PreferencesMgr.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWalk.h"
#include "engine/time/Time.h"
#include "money/model/MmUIToolCtrl.h"
#include "presentation/resources/ABPakConst.h"
#include "presentation/resources/AssetBundleMgr.h"
#include "presentation/resources/ResMgr.h"
#include "presentation/resources/SceneMgr.h"
#include "presentation/resources/VersionMgr.h"
#include "presentation/screens/pages/MmCanvas.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::MainScene;
using ProjectApp::PreferencesMgr;
using QuorelCore::App;
using QuorelCore::AppConst;
using QuorelCore::AppGlobal;
using QuorelCore::ProgressState;

// These go with the percentages 0, 20, 25 and 30, one caption for each.
const std::vector<std::string> CaptionsToLogin = {"VersionUpdate", "AssetsInit",
                                                  "PermanentAssetsInit", "ConnectLogin"};

class StartUpChainTest : public BrixelTest::StartUpFixture {
  protected:
    // Each test body calls Launch itself, so the static flag set here is in place before the
    // application starts.
    void SetUp() override { AppConst::IsConfigRollback = true; }

    // Null when there is no current scene or it is of another class, so callers assert on it
    // first.
    static MainScene* Scene() {
        return dynamic_cast<MainScene*>(QuorelCore::SceneMgr::Instance()->GetCurrScene());
    }
};

TEST_F(StartUpChainTest, WithoutAServerTheChainWaitsAtTheLoginStep) {
    Launch();
    Run(3.0);
    EXPECT_EQ(CaptionsToLogin, captions);
    EXPECT_EQ(std::vector<int32_t>({0, 20, 25, 30}), percents);
    EXPECT_EQ(ProgressState::ConnectLogin, App::GetCurrProgressState());
    // The first entry a full start records here is Ctrl:Login_Succeed, so an empty list means the
    // chain has not passed the login.
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(AppGlobal::IsGameStart);
    EXPECT_EQ(60, Engine::Application::TargetFrameRate());
    EXPECT_EQ(std::vector<std::string>({"init_loading_page"}), statistics);

    // Thirty more seconds must not add a percentage: the step waits for its reply and has no
    // timeout that moves it on.
    Run(30.0);
    EXPECT_EQ(4u, percents.size());
    EXPECT_EQ(ProgressState::ConnectLogin, App::GetCurrProgressState());

    // The quit notification still ends the waiting start-up.
    Runtime().Quit();
    EXPECT_TRUE(QuorelCore::GlobalMgr::Instance()->allMgr.empty());
    EXPECT_TRUE(Log().Has("[Application]OnApplicationQuit"));
    EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
}

// In develop mode the start-up builds the pack rules and copies the version record, and leaves
// the bundle road and the asset updater idle.
TEST_F(StartUpChainTest, TheBundleRoadAndTheUpdaterStayIdleInDevelopMode) {
    // The dictionary is static and may still hold the rules of an earlier start; emptied here, its
    // 17 entries must come from this launch.
    QuorelCore::ABPakConst::PakTypeDic.clear();
    Launch();
    Run(3.0);
    EXPECT_EQ(17u, QuorelCore::ABPakConst::PakTypeDic.size());
    EXPECT_EQ(4u, QuorelCore::ABPakConst::OneSharedPakDic.size());
    const QuorelCore::VersionMgr* version = QuorelCore::VersionMgr::Instance();
    // Checked first, because two empty records would also be equal.
    EXPECT_FALSE(version->AppVersions.empty());
    EXPECT_EQ(version->AppVersions, AppConst::AppVersions);
    EXPECT_EQ(version->IsRelease, AppConst::IsReleaseApp);
    const QuorelCore::AssetBundleMgr* bundles = QuorelCore::AssetBundleMgr::Instance();
    EXPECT_TRUE(bundles->m_abPakList.empty());
    EXPECT_TRUE(bundles->loadedABItemDic.empty());
    // npos means not found: no line may mention the updater, nor the bundle manager's Init.
    for (const std::string& line : Log().Texts()) {
        EXPECT_EQ(std::string::npos, line.find("[VersionUpdateMgr]")) << line;
        EXPECT_EQ(std::string::npos, line.find("[AssetBundleMgr]Init")) << line;
    }
}

TEST_F(StartUpChainTest, TheWorldSpaceRootHangsUnderTheFrameworkRootFromTheStart) {
    Launch();
    Run(1.0);
    Engine::SceneObject* root = QuorelCore::AppObjConst::WorldSpaceGo.Get();
    ASSERT_NE(nullptr, root);
    // The stored reference and a lookup by path must lead to the same object, which settles both
    // its name and its place.
    EXPECT_EQ(root, Engine::SceneObject::Find("[QuorelFrame]/[WorldSpace]"));
}

TEST_F(StartUpChainTest, TheMoneyCanvasIsMadeOnceKeptAcrossScenesAndHoldsThePagesRoot) {
    Launch();
    Run(1.0);
    QuorelCore::MmCanvas* canvas = QuorelCore::MmCanvas::Instance();
    ASSERT_NE(nullptr, canvas);
    Engine::SceneObject* canvasGo = canvas->GetSceneObject();
    EXPECT_EQ(nullptr, canvasGo->Parent());
    EXPECT_TRUE(canvasGo->IsDontDestroyOnLoad());
    EXPECT_NE(nullptr, canvasGo->GetComponent<Canvas::CanvasRoot>());
    EXPECT_EQ(1u, canvasGo->GetComponents<Canvas::GraphicRaycaster>().size());
    ProjectApp::MmUIToolCtrl* tool = ProjectApp::MmUIToolCtrl::Instance();
    ASSERT_NE(nullptr, tool);
    Engine::SceneObject* pagesRoot = tool->MmRootUI();
    ASSERT_NE(nullptr, pagesRoot);
    EXPECT_EQ(canvasGo, pagesRoot->Parent());
    EXPECT_EQ("MmRootUI(Clone)", pagesRoot->Name());
    // A second Create must hand back the canvas that exists. The walk after it would find 2
    // canvases if the call had made another active one.
    EXPECT_EQ(canvasGo, ProjectApp::MmCanvasRegister::Create());
    std::vector<Engine::SceneObject*> canvases;
    Engine::ForEachActiveObject([&canvases](Engine::SceneObject& object) {
        if (object.GetComponent<QuorelCore::MmCanvas>() != nullptr) {
            canvases.push_back(&object);
        }
    });
    EXPECT_EQ(1u, canvases.size());
}

TEST_F(StartUpChainTest, ThePermanentAssetStepCachesEveryRegisteredShaderFromTheResourceFolder) {
    Launch();
    Run(3.0);
    QuorelCore::ResMgr* resources = QuorelCore::ResMgr::Instance();
    ASSERT_EQ(6u, resources->permanentAssetDict.size());
    for (const auto& [path, kind] : resources->permanentAssetDict) {
        EXPECT_EQ(QuorelCore::UAssetType::Shader, kind) << path;
        Engine::ShaderPtr shader = resources->GetInCache<Engine::Shader>(path);
        ASSERT_NE(nullptr, shader) << path;
        // The shader's name is the part after the last slash: Shader/Foo gives Foo. A path without
        // a slash would give itself, as npos + 1 wraps to 0.
        EXPECT_EQ(path.substr(path.rfind('/') + 1), shader->name);
    }
    // Six entries in the whole cache mean the step left nothing else in it.
    EXPECT_EQ(6u, resources->GetCacheAssetsInfo().size());
}

// The queued buses have not been used by the login step; the close at quit must not make them,
// or they would live on past the quit they never hear.
TEST_F(StartUpChainTest, QuitAtTheLoginStepLeavesNoQueuedBusBehind) {
    Launch();
    Run(3.0);
    Runtime().Quit();
    // After the quit Instance has to answer null instead of making the bus.
    EXPECT_EQ(nullptr, QuorelCore::MainThreadDispatcher::Instance());
    EXPECT_EQ(nullptr, QuorelCore::ChannelDispatcher::Instance());
    // A null singleton does not rule out a stray object, so the active objects are searched by
    // name too. Those already marked for destruction do not count.
    bool anyLeft = false;
    Engine::ForEachActiveObject([&anyLeft](Engine::SceneObject& go) {
        anyLeft |= !go.IsDestroying() &&
                   (go.Name() == "MainThreadDispatcher" || go.Name() == "ChannelDispatcher");
    });
    EXPECT_FALSE(anyLeft);
}

TEST_F(StartUpChainTest, ARestartEntersTheStartUpSceneAgainBySwitching) {
    Launch();
    Run(1.0);
    // The first launch writes [GameMgr]InitialMain, so without clearing the log the EXPECT_FALSE
    // below would find that line.
    Log().Clear();
    App::Restart();
    Run(1.0);
    EXPECT_TRUE(Log().Has("[Application]Restart"));
    EXPECT_TRUE(Log().Has("[GameMgr]EnterMain"));
    // A first launch logs Start To Init Main Scene instead; this line shows that the restart went
    // through the scene switch.
    EXPECT_TRUE(Log().Has("[SceneMgr]Switch Scene To 0 Idx"));
    EXPECT_FALSE(Log().Has("[GameMgr]InitialMain"));
    EXPECT_EQ(1, ProjectApp::ProjectApplication::Current()->RestartCount);
    // The chain runs again up to the login step (the buses were cleared with the managers, so
    // the fixture's recorders hear no more).
    EXPECT_TRUE(Log().Has("[MainScene]Init Assets"));
    EXPECT_TRUE(Log().Has("[LoginCtrl]ConnectLogin"));
    EXPECT_EQ(ProgressState::ConnectLogin, App::GetCurrProgressState());
    EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
}

// Each restart retires the old run's singletons, managers and modules; the next restart's Enable
// frees them, so what is kept stays the same however often the game restarts.
TEST_F(StartUpChainTest, RepeatedRestartsKeepTheRetiredObjectsOfOneRunAtMost) {
    Launch();
    Run(1.0);
    // The most kept during each restart: the old run's objects, between its close and Enable.
    std::vector<size_t> peaks;
    for (int restart = 1; restart <= 4; ++restart) {
        App::Restart();
        // The count is read after each of the 60 frames, since it can rise and fall within a
        // restart and a single reading at the end could miss the highest value.
        size_t peak = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Runtime().RunFrames(1);
            peak = std::max(peak, QuorelCore::RetiredObjects::Count());
        }
        // Fatal, because the peak of a restart that did not get back to the login within its 60
        // frames would not compare with the others.
        ASSERT_EQ(restart, ProjectApp::ProjectApplication::Current()->RestartCount);
        ASSERT_EQ(ProgressState::ConnectLogin, App::GetCurrProgressState());
        peaks.push_back(peak);
    }
    // Without this, four peaks of 0 would be equal and pass.
    ASSERT_GT(peaks.front(), 0u);
    // Equal peaks mean that nothing piles up: were the first run's objects never freed, the second
    // peak would already stand above the first.
    for (size_t peak : peaks) {
        EXPECT_EQ(peaks.front(), peak);
    }
    EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
}

// The lines of the launcher, the application, the managers, the scenes and the login, in the
// order a start without a server writes them; the configuration tables, the preference store and
// the settings document write lines of their own between them.
TEST_F(StartUpChainTest, LaunchLogsTheStartUpLinesInOrder) {
    Launch();
    Run(3.0);
    // The coloured launcher line needs a prefix of its own, because it starts with the colour tag
    // and not with the bracket.
    const std::vector<std::string> prefixes = {"[MainLauncher]",    "<color=green>[MainLauncher]",
                                               "[EngineLauncher]",  "[EngineEventSystem]",
                                               "[AppMain]",         "[Application]",
                                               "[PlatformOS]",      "[GlobalMgr]",
                                               "[ModuleMgr]",       "[GameMgr]",
                                               "[SceneMgr]",        "[MainScene]",
                                               "[LoadPipelineMgr]", "[LoginCtrl]"};
    std::vector<std::string> lines;
    for (const std::string& line : Log().Texts()) {
        for (const std::string& prefix : prefixes) {
            // A line counts only if a prefix stands at its very start; the break keeps it from
            // being added twice.
            if (line.rfind(prefix, 0) == 0) {
                lines.push_back(line);
                break;
            }
        }
    }
    // The whole list is compared, so an extra, missing or moved line fails. [PlatformOS]Init is
    // expected twice in a row.
    EXPECT_EQ(std::vector<std::string>({"[MainLauncher]SceneMain",
                                        "<color=green>[MainLauncher]Main</color>",
                                        "[EngineLauncher]Add LogsViewer Reporter",
                                        "[EngineLauncher]Init Time:0",
                                        "[EngineEventSystem]Init",
                                        "[EngineLauncher]Launcher EngineEventSystem",
                                        "[EngineLauncher]ParseAppInfo Time:0",
                                        "[AppMain]Main Time:0",
                                        "[Application]Init vanto",
                                        "[Application]Enable vanto",
                                        "[PlatformOS]Init",
                                        "[PlatformOS]Init",
                                        "[GlobalMgr]StartUp Start",
                                        "[ModuleMgr]InitModule",
                                        "[ModuleMgr]StartUpAllModule",
                                        "[GlobalMgr]StartUp End",
                                        "[Application]StartUpGameMain",
                                        "[GameMgr]InitialMain",
                                        "[SceneMgr]Start To Init Main Scene 0 Idx",
                                        "[MainScene]Start Up App Process",
                                        "[MainScene]Init Assets",
                                        "[LoadPipelineMgr]LoadPermanentAssets",
                                        "[LoadPipelineMgr]AllLoadPermanentComplete",
                                        "[LoginCtrl]ConnectLogin"}),
              lines);
    EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
}

TEST_F(StartUpChainTest, TheLoginReplyWalksTheChainToTheGameStart) {
    Launch();
    Run(1.0);
    // After 1 s the chain is already waiting for the login; the reply then sets off the remaining
    // four steps.
    GiveLoginReply();
    Run(3.0);

    EXPECT_EQ(std::vector<std::string>({"VersionUpdate", "AssetsInit", "PermanentAssetsInit",
                                        "ConnectLogin", "PreferencesInit", "ConfigInit",
                                        "PreloadStart", "ShowScene"}),
              captions);
    // One value for each of the eight captions; the wait for the login lies between 30 and 60.
    EXPECT_EQ(std::vector<int32_t>({0, 20, 25, 30, 60, 70, 80, 100}), percents);
    EXPECT_EQ(std::vector<std::string>({"Ctrl:Login_Succeed", "Ctrl:Preferences_InitComplete",
                                        "App:ConfigInitComplete", "App:LoadingComplete",
                                        "Ctrl:Game_StartReady", "Ctrl:Game_StartBefore",
                                        "Ctrl:Game_Start", "Ctrl:Game_StartLater"}),
              steps);
    EXPECT_EQ(std::vector<bool>({false, true, true}), gameStartSeen);
    EXPECT_TRUE(AppGlobal::IsGameStart);
    EXPECT_EQ(ProgressState::ShowScene, App::GetCurrProgressState());

    EXPECT_TRUE(QuorelCore::ConfigMgr::Instance()->IsParsedLocalConfig());
    EXPECT_TRUE(QuorelCore::ConfigMgr::Instance()->IsParsedClientConfig());

    PreferencesMgr* prefs = PreferencesMgr::Instance();
    EXPECT_EQ(777, prefs->exp());
    // The reply's count, raised by one for this start when the preferences were ready and once
    // more when the lobby's first opening started the game-start pop-ups.
    EXPECT_EQ(6, prefs->gameStartCount());
    EXPECT_EQ(3400, prefs->credit);
    EXPECT_DOUBLE_EQ(12.5, prefs->USD);

    // A first run on this device: the new-user events come beside the ordinary ones.
    EXPECT_TRUE(ProjectApp::ProjectApplication::Current()->IsNewInstall);
    for (const char* event : {"init_loading_page", "init_main_page", "new_user_init_main_page"}) {
        EXPECT_NE(std::find(statistics.begin(), statistics.end(), event), statistics.end())
            << event;
    }
    // The measured time can differ between runs, so an event is matched by how it begins and by
    // containing a space and log. Matching at position 0 keeps the two kinds apart:
    // new_user_loading_time= contains loading_time= but does not start with it.
    auto timed = [this](const std::string& prefix) {
        return std::count_if(statistics.begin(), statistics.end(), [&](const std::string& e) {
            return e.rfind(prefix, 0) == 0 && e.find(" log") != std::string::npos;
        });
    };
    EXPECT_EQ(1, timed("loading_time="));
    EXPECT_EQ(1, timed("new_user_loading_time="));
}

TEST_F(StartUpChainTest, TheGameStartsHalfASecondAfterTheLoadingBarIsFull) {
    Launch();
    Run(1.0);
    GiveLoginReply();
    // -1 stands for not heard yet, which the ASSERT_GE after the run rules out for readyAt. A
    // startAt left at -1 would make the difference negative and fail as well.
    float readyAt = -1;
    float startAt = -1;
    QuorelCore::CtrlDispatcher* ctrl = QuorelCore::CtrlDispatcher::Instance();
    ctrl->AddListener(
        CtrlMsg::Game_StartReady,
        QuorelCore::CtrlDispatcher::ListenerType::FromFunction(
            [&readyAt](const QuorelCore::Payload&) { readyAt = Engine::Time::ScaledTime(); }));
    ctrl->AddListener(CtrlMsg::Game_Start, QuorelCore::CtrlDispatcher::ListenerType::FromFunction(
                                               [&startAt](const QuorelCore::Payload&) {
                                                   startAt = Engine::Time::ScaledTime();
                                               }));
    Run(3.0);
    ASSERT_GE(readyAt, 0.0f);
    // One frame at 60 a second is about 0.0167 s, and 0.0001 s is added for float rounding, so
    // differences from about 0.483 to 0.517 s pass.
    EXPECT_NEAR(0.5f, startAt - readyAt, 1.0f / 60.0f + 1e-4f);
}

TEST_F(StartUpChainTest, BothLoginMessagesAdvanceTheChainOnce) {
    Launch();
    Run(1.0);
    GiveLoginReply();
    // The same handler, OnLoginSucceed, listens for this message too. A second pass through it
    // would add to the eight percentages and could start the game twice.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::WeakNetwork_LoginSucceed);
    Run(3.0);
    EXPECT_EQ(8u, percents.size());
    EXPECT_EQ(1, std::count(steps.begin(), steps.end(), "Ctrl:Game_Start"));
}

// Each step listens from the moment it waits until its message comes, and no longer.
TEST_F(StartUpChainTest, OnlyTheWaitingStepListens) {
    Launch();
    Run(1.0);
    MainScene* scene = Scene();
    ASSERT_NE(nullptr, scene);
    using PL = QuorelCore::Listener<QuorelCore::Payload>;
    QuorelCore::AppDispatcher* app = QuorelCore::AppDispatcher::Instance();
    QuorelCore::CtrlDispatcher* ctrl = QuorelCore::CtrlDispatcher::Instance();
    // One subscription of the chain: whether it is on the app bus or the controller bus, its
    // message, its handler, and whether it is expected while the login is awaited.
    struct Held {
        bool onApp;
        uint32_t msg;
        PL listener;
        bool atLogin;
    };
    using QuorelCore::AppMsg;
    // A listener built again from the same method and scene counts as equal to the one the scene
    // added, so the table can ask for subscriptions it did not make.
    const Held chain[] = {
        {true, AppMsg::System_AssetsInitComplete, PL::Of<&MainScene::OnAssetsInitComplete>(scene),
         false},
        {true, AppMsg::System_PermanentAssetsInitComplete,
         PL::Of<&MainScene::OnPermanentAssetsInitComplete>(scene), false},
        {false, CtrlMsg::Login_Succeed, PL::Of<&MainScene::OnLoginSucceed>(scene), true},
        {false, CtrlMsg::WeakNetwork_LoginSucceed, PL::Of<&MainScene::OnLoginSucceed>(scene), true},
        {false, CtrlMsg::Preferences_InitComplete,
         PL::Of<&MainScene::OnPreferencesInitComplete>(scene), false},
        {true, AppMsg::System_ConfigInitComplete, PL::Of<&MainScene::OnConfigInitComplete>(scene),
         false},
        {true, AppMsg::UI_LoadingUIProgressComplete, PL::Of<&MainScene::OnLoadingComplete>(scene),
         false},
    };
    auto holds = [&](const Held& held) {
        return held.onApp ? app->ContainsListener(held.msg, held.listener)
                          : ctrl->ContainsListener(held.msg, held.listener);
    };
    // At the login just the two rows for OnLoginSucceed may be found: the earlier steps have let
    // go and the later ones have not begun to listen.
    for (const Held& held : chain) {
        EXPECT_EQ(held.atLogin, holds(held)) << held.msg;
    }

    GiveLoginReply();
    Run(3.0);
    ASSERT_TRUE(AppGlobal::IsGameStart);
    // With the game started no row may be found any more, both login messages included.
    for (const Held& held : chain) {
        EXPECT_FALSE(holds(held)) << held.msg;
    }
}

TEST_F(StartUpChainTest, QuitWhileWaitingForTheLoginLeavesNoListenerOfTheChain) {
    Launch();
    Run(1.0);
    MainScene* scene = Scene();
    ASSERT_NE(nullptr, scene);
    // Built while the scene lives; after the quit it serves for comparison and is not called.
    const auto login =
        QuorelCore::Listener<QuorelCore::Payload>::Of<&MainScene::OnLoginSucceed>(scene);
    QuorelCore::CtrlDispatcher* ctrl = QuorelCore::CtrlDispatcher::Instance();
    // Makes sure the listener was there, so that its absence after the quit means it was removed.
    EXPECT_TRUE(ctrl->ContainsListener(CtrlMsg::Login_Succeed, login));

    Runtime().Quit();
    EXPECT_TRUE(QuorelCore::QCApplication::IsAppQuit);
    // ctrl still points at the bus fetched before the quit, the one that held the listener; a bus
    // fetched afterwards could be a different object.
    EXPECT_FALSE(ctrl->ContainsListener(CtrlMsg::Login_Succeed, login));
    EXPECT_FALSE(ctrl->ContainsListener(CtrlMsg::WeakNetwork_LoginSucceed, login));
    // A late login message reaches no scene: the scene and its listeners are gone.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Login_Succeed);
    // Still the four percentages up to the login: the late message moved nothing.
    EXPECT_EQ(4u, percents.size());
    EXPECT_EQ(nullptr, ProjectApp::ProjectApplication::Instance());
}

}  // namespace
