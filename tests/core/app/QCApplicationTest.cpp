/*
 * Checks how QCApplication turns engine events into messages, shuts the framework down and
 * restarts the game. Listeners on two buses and the disposal hooks write into one shared journal,
 * so the order of events can be compared as a list of strings. Losing focus, pausing, key presses
 * and quitting go out at once through AppDispatcher, while regained focus and resuming wait in
 * MainThreadDispatcher for the next frame. The quit test follows the disposal of modules and
 * managers, and the restart test follows which objects survive.
 */
#include "core/app/QCApplication.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppObjConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/mgr/BaseMgr.h"
#include "core/mgr/GlobalMgr.h"
#include "core/module/ModuleMgr.h"
#include "core/module/RecordingModules.h"
#include "core/msg/AppMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "core/time/DateTimeMgr.h"
#include "engine/app/Application.h"
#include "engine/input/InputTypes.h"

namespace {

using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;
using QuorelCore::AppObjConst;
using QuorelCore::MainThreadDispatcher;
using QuorelCore::MainThreadMsg;
using QuorelCore::Payload;

// Lives at file scope because the NotingMgr singletons have no link to the fixture. It therefore
// outlives a single test and is emptied in the fixture's constructor.
BrixelTest::Journal journal;

// A manager that notes its two disposal phases in the journal.
template <int N>
class NotingMgr : public QuorelCore::BaseMgr<NotingMgr<N>> {
  public:
    // N makes each instantiation a class of its own, with its own singleton, and the number in the
    // text tells their entries apart.
    void DisposeBefore() override {
        journal.push_back("Mgr" + std::to_string(N) + ".DisposeBefore");
    }
    void Dispose() override {
        // The base disposal runs first, so the entry means that the manager's disposal has
        // finished.
        QuorelCore::BaseMgr<NotingMgr<N>>::Dispose();
        journal.push_back("Mgr" + std::to_string(N) + ".Dispose");
    }
};

// An application object that counts its Enable runs instead of starting a game.
class CountingApplication : public QuorelCore::QCApplication {
  public:
    // Replaces the base version without calling it, so the restart test can count the calls
    // without a game starting.
    void Enable() override { ++enables; }
    int enables = 0;
};

class QCApplicationTest : public BrixelTest::EngineSingletonFixture {
  protected:
    QCApplicationTest() {
        // Entries from an earlier test would break the comparisons of the whole journal below.
        journal.clear();
        frame = Engine::SceneObject::Create(AppObjConst::QuorelFrameGoName);
        AppObjConst::QuorelFrameGo = frame;
        // The singleton root is placed under the frame, so the restart test can show that it goes
        // while the frame around it stays.
        Root()->SetParent(frame);
        Engine::SceneObject* go =
            Engine::SceneObject::Create(AppObjConst::ApplicationGoName, frame);
        app = go->AddComponent<CountingApplication>();
        // These are the messages expected without delay; the two in the next loop are expected
        // through the queue. The prefix given to Hear() keeps the buses apart in the journal.
        for (uint32_t id : {AppMsg::App_Focus_False, AppMsg::App_Pause_True, AppMsg::App_Quit,
                            AppMsg::KeyCode_Home, AppMsg::KeyCode_Escape}) {
            AppDispatcher::Instance()->AddListener(id, Hear("App", id));
        }
        for (uint32_t id : {MainThreadMsg::App_Focus_True, MainThreadMsg::App_Pause_False}) {
            MainThreadDispatcher::Instance()->AddListener(id, Hear("Queued", id));
        }
    }

    AppDispatcher::ListenerType Hear(const std::string& bus, uint32_t id) {
        // The bus name and id are captured by value, because the listener is called long after
        // this function has returned.
        return AppDispatcher::ListenerType::FromFunction([this, bus, id](const Payload& payload) {
            std::string text = bus + ":" + std::to_string(id);
            // The pointer form of any_cast gives null when the payload holds no bool, so such
            // messages are noted without a suffix instead of throwing.
            if (const bool* flag = std::any_cast<bool>(&payload)) {
                text += *flag ? ":true" : ":false";
            }
            journal.push_back(text);
        });
    }
    // App() and Queued() must build exactly the text that Hear() writes. App(id, ":false") gives
    // "App:", the id and ":false"; without a flag there is no suffix.
    static std::string App(uint32_t id, const char* flag = "") {
        return "App:" + std::to_string(id) + flag;
    }
    static std::string Queued(uint32_t id, const char* flag) {
        return "Queued:" + std::to_string(id) + flag;
    }

    Engine::SceneObject* frame = nullptr;
    CountingApplication* app = nullptr;
};

TEST_F(QCApplicationTest, FocusLostGoesOutAtOnceWithTheServerTimeAndFocusGainedNextFrame) {
    // Moves the server clock 500 away from the local one, so the focus time checked below can
    // match only if it was taken from the server clock.
    QuorelCore::DateTimeMgr::Instance()->SetServerCurrTimestamp(
        QuorelCore::DateTimeMgr::GetCurrTimestamp() + 500);
    Runtime().SetFocus(false);
    EXPECT_FALSE(app->IsAppFocus);
    EXPECT_EQ(QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimestamp(),
              app->LastFocusFlaseTime);
    // No frame has run since the focus was lost, so the entry proves that the message was sent
    // during the event itself.
    EXPECT_EQ(std::vector<std::string>({App(AppMsg::App_Focus_False, ":false")}), journal);

    Runtime().SetFocus(true);
    EXPECT_TRUE(app->IsAppFocus);
    // The flag has changed already, but the message is still waiting; it reaches the journal in
    // the next frame.
    EXPECT_EQ(1u, journal.size());
    RunFrames(1);
    EXPECT_EQ(Queued(MainThreadMsg::App_Focus_True, ":true"), journal.back());
    EXPECT_TRUE(Log().Has("[Application]OnApplicationFocus:False"));
    EXPECT_TRUE(Log().Has("[Application]OnApplicationFocus:True"));
}

TEST_F(QCApplicationTest, PauseGoesOutAtOnceAndResumeNextFrame) {
    Runtime().SetPause(true);
    EXPECT_TRUE(app->IsAppPause);
    EXPECT_EQ(std::vector<std::string>({App(AppMsg::App_Pause_True, ":true")}), journal);
    Runtime().SetPause(false);
    EXPECT_FALSE(app->IsAppPause);
    // The count is still one: resuming sets the flag now and leaves its message for the frame
    // below.
    EXPECT_EQ(1u, journal.size());
    RunFrames(1);
    EXPECT_EQ(std::vector<std::string>({App(AppMsg::App_Pause_True, ":true"),
                                        Queued(MainThreadMsg::App_Pause_False, ":false")}),
              journal);
}

TEST_F(QCApplicationTest, HomeAndBackKeysBecomeMessagesOnAndroidOnly) {
    Runtime().QueueKeyDown(Engine::KeyCode::Home);
    Runtime().QueueKeyDown(Engine::KeyCode::Escape);
    // Key presses are queued and read when a frame runs, so the journal fills only after this
    // call.
    RunFrames(1);
    EXPECT_EQ(std::vector<std::string>({App(AppMsg::KeyCode_Home), App(AppMsg::KeyCode_Escape)}),
              journal);
    EXPECT_EQ(
        std::vector<std::string>({"[Application]OnClickAppHome", "[Application]OnClickAppEscape"}),
        Log().Texts());

    journal.clear();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Linux);
    // Home is still held from the first half. It is released and a frame runs, so that the next
    // press counts as a new one and the empty journal is due to the platform.
    Runtime().QueueKeyUp(Engine::KeyCode::Home);
    RunFrames(1);
    Runtime().QueueKeyDown(Engine::KeyCode::Home);
    RunFrames(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(QCApplicationTest, QuitSendsAppQuitThenDisposesModulesThenManagersInTwoPasses) {
    auto* modules = QuorelCore::ModuleMgr::Instance();
    // The order of adding matters: the test expects both disposal passes to visit Mgr1 before
    // Mgr2.
    QuorelCore::GlobalMgr::Instance()->AddMgr(modules);
    QuorelCore::GlobalMgr::Instance()->AddMgr(NotingMgr<1>::Instance());
    QuorelCore::GlobalMgr::Instance()->AddMgr(NotingMgr<2>::Instance());
    modules->AddModel("Model", std::make_unique<BrixelTest::RecordingModel>(journal));
    modules->Init();
    // Drops what the model noted during Init(), so that the first entry below belongs to the quit.
    journal.clear();

    Runtime().Quit();
    EXPECT_TRUE(QuorelCore::QCApplication::IsAppQuit);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(App(AppMsg::App_Quit), journal.front());
    // The last four entries are compared as one block. Both managers must finish DisposeBefore
    // before either one's Dispose starts, so the passes run across the managers and not manager by
    // manager.
    std::vector<std::string> tail(journal.end() - 4, journal.end());
    EXPECT_EQ(std::vector<std::string>(
                  {"Mgr1.DisposeBefore", "Mgr2.DisposeBefore", "Mgr1.Dispose", "Mgr2.Dispose"}),
              tail);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Model.OnDispose"), journal.end());
    // Positions in the journal stand for time, so a smaller iterator means an earlier event: the
    // model is disposed before the first manager pass begins.
    EXPECT_LT(std::find(journal.begin(), journal.end(), "Model.OnDispose"),
              std::find(journal.begin(), journal.end(), "Mgr1.DisposeBefore"));
    EXPECT_TRUE(QuorelCore::GlobalMgr::Instance()->allMgr.empty());
    EXPECT_TRUE(Log().Has("[Application]OnApplicationQuit"));
}

TEST_F(QCApplicationTest, RestartKeepsTheFrameworkAndClearsTheGame) {
    Engine::SceneObject* game = Engine::SceneObject::Create("[GamePlay]");
    Engine::SceneObject* child = Engine::SceneObject::Create("Board", game);
    Engine::SceneObject* tween = Engine::SceneObject::Create(AppObjConst::TweenGoName);
    Engine::SceneObject* launcher = Engine::SceneObject::Create(AppObjConst::LauncherGoName, frame);
    // The references report null once their object is destroyed. The raw pointers would dangle
    // after the restart and must not be used for these checks.
    Engine::Ref<Engine::SceneObject> gameRef(game), childRef(child), rootRef(Root());

    EXPECT_TRUE(QuorelCore::QCApplication::IsCanDestroyObj(game));
    EXPECT_TRUE(QuorelCore::QCApplication::IsCanDestroyObj(child));
    // These objects are kept for different reasons of place: launcher and application sit under
    // the frame, while the tween object is a scene root and is still refused.
    for (Engine::SceneObject* kept : {frame, launcher, tween, app->GetSceneObject(), Root()}) {
        EXPECT_FALSE(QuorelCore::QCApplication::IsCanDestroyObj(kept)) << kept->Name();
    }

    // The qualified name calls the base version directly, whatever a derived class might override.
    app->QCApplication::Restart();
    EXPECT_TRUE(app->IsRestart);
    EXPECT_EQ(1, app->RestartCount);
    EXPECT_EQ(0, app->enables);
    // The restart takes two frames. After the first one the game objects are gone but Enable() has
    // not run; the second one calls it once.
    RunFrames(1);
    EXPECT_TRUE(gameRef.IsNull());
    EXPECT_TRUE(childRef.IsNull());
    // The singleton root goes as well, although IsCanDestroyObj() refused it above. That answer
    // alone does not mean an object survives a restart.
    EXPECT_TRUE(rootRef.IsNull());
    EXPECT_NE(nullptr, frame->FindChild(AppObjConst::LauncherGoName));
    EXPECT_NE(nullptr, app->GetSceneObject());
    EXPECT_EQ(0, app->enables);
    RunFrames(1);
    EXPECT_EQ(1, app->enables);
    EXPECT_EQ(std::vector<std::string>({"[Application]Restart"}), Log().Texts());
}

}  // namespace
