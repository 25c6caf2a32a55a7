#include "core/bus/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "EngineSingletonFixture.h"
#include "core/app/AppObjConst.h"
#include "core/app/QCApplication.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/mgr/DispatcherMgr.h"
#include "core/mgr/GlobalMgr.h"
#include "core/msg/ChannelMsg.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "core/msg/MsgUtil.h"
#include "engine/app/LogConsole.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace {

using QuorelCore::MainThreadDispatcher;
using QuorelCore::MainThreadMsg;
using QuorelCore::Payload;
using Listener = MainThreadDispatcher::ListenerType;

constexpr uint32_t kA = 1;
constexpr uint32_t kB = 2;
constexpr uint32_t kC = 3;

// The text of a payload: a text, a boxed flag, or "-" for none.
std::string TextOf(const Payload& payload) {
    if (!payload.has_value()) {
        return "-";
    }
    if (const auto* text = std::any_cast<std::string>(&payload)) {
        return *text;
    }
    if (const auto* flag = std::any_cast<bool>(&payload)) {
        return *flag ? "true" : "false";
    }
    return "?";
}

class MainThreadDispatcherTest : public BrixelTest::EngineSingletonFixture {
  protected:
    MainThreadDispatcher* Bus() { return MainThreadDispatcher::Instance(); }

    // A listener that writes "<tag>:<payload>" into `heard`.
    Listener Record(const std::string& tag) {
        return Listener::FromFunction(
            [this, tag](const Payload& payload) { heard.push_back(tag + ":" + TextOf(payload)); });
    }
    static Listener Throw(const std::string& what) {
        return Listener::FromFunction(
            [what](const Payload&) -> void { throw std::runtime_error(what); });
    }

    std::vector<std::string> heard;
};

using Strings = std::vector<std::string>;

TEST_F(MainThreadDispatcherTest, TheBusHangsInTheDispatcherGroupUnderEngineSingleton) {
    Engine::SceneObject* go = Bus()->GetSceneObject();
    EXPECT_EQ("MainThreadDispatcher", go->Name());
    ASSERT_NE(nullptr, Group(QuorelCore::AppObjConst::DispatcherGoName));
    EXPECT_EQ(Group(QuorelCore::AppObjConst::DispatcherGoName), go->Parent());
    EXPECT_EQ(go->Parent(), QuorelCore::AppObjConst::DispatcherGo.Get());
}

TEST_F(MainThreadDispatcherTest, DispatchOnlyQueuesAndTheNextFrameDelivers) {
    Bus()->AddListener(kA, Record("a"));
    Bus()->Dispatch(kA, std::string("x"));
    Bus()->Dispatch(kA);
    EXPECT_TRUE(heard.empty());
    RunFrames(1);
    EXPECT_EQ(Strings({"a:x", "a:-"}), heard);
    RunFrames(1);
    EXPECT_EQ(2u, heard.size());
}

TEST_F(MainThreadDispatcherTest, AMessageWithoutListenerIsDroppedEvenIfOneIsAddedBeforeTheFrame) {
    Bus()->Dispatch(kA, std::string("early"));
    Bus()->AddListener(kA, Record("a"));
    RunFrames(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(0u, Log().Count());
}

TEST_F(MainThreadDispatcherTest, TheTablesAreConsultedAgainAtDelivery) {
    const Listener first = Record("first");
    Bus()->AddListener(kA, first);
    Bus()->Dispatch(kA, std::string("1"));
    Bus()->RemoveListener(kA, first);
    RunFrames(1);
    EXPECT_TRUE(heard.empty());

    Bus()->AddListener(kA, first);
    Bus()->Dispatch(kA, std::string("2"));
    Bus()->RemoveListener(kA, first);
    Bus()->AddPriorityListener(kA, Record("later"));
    RunFrames(1);
    EXPECT_EQ(Strings({"later:2"}), heard);
}

TEST_F(MainThreadDispatcherTest, PriorityThenNormalThenOnceAndOnceOnlyForTheFirstMessage) {
    Bus()->AddOnceListener(kA, Record("once"));
    Bus()->AddListener(kA, Record("normal"));
    Bus()->AddPriorityListener(kA, Record("priority"));
    Bus()->Dispatch(kA, std::string("1"));
    Bus()->Dispatch(kA, std::string("2"));
    RunFrames(1);
    EXPECT_EQ(Strings({"priority:1", "normal:1", "once:1", "priority:2", "normal:2"}), heard);
}

TEST_F(MainThreadDispatcherTest, AnIdWithOnlyAOnceListenerIsDroppedAfterItsFirstDelivery) {
    Bus()->AddOnceListener(kA, Record("once"));
    Bus()->Dispatch(kA, std::string("1"));
    RunFrames(1);
    Bus()->Dispatch(kA, std::string("2"));  // no listener any more
    Bus()->AddListener(kA, Record("normal"));
    RunFrames(1);
    EXPECT_EQ(Strings({"once:1"}), heard);
}

TEST_F(MainThreadDispatcherTest,
       WhatListenersQueueDuringTheDrainArrivesInTheSameDrainAfterTheRest) {
    Bus()->AddListener(kA, Listener::FromFunction([this](const Payload& payload) {
                           heard.push_back("a:" + TextOf(payload));
                           Bus()->Dispatch(kC, std::string("from a"));
                       }));
    Bus()->AddListener(kB, Record("b"));
    Bus()->AddListener(kC, Record("c"));
    Bus()->Dispatch(kA, std::string("1"));
    Bus()->Dispatch(kB, std::string("2"));
    RunFrames(1);
    EXPECT_EQ(Strings({"a:1", "b:2", "c:from a"}), heard);
}

TEST_F(MainThreadDispatcherTest, ListenersMayChangeTheTablesOrClearTheBusWhileTheyRun) {
    const Listener self = Record("self");
    Bus()->AddListener(kA, Listener::FromFunction([this, self](const Payload&) {
                           Bus()->RemoveListener(kA, self);
                           Bus()->AddListener(kB, Record("added"));
                       }));
    Bus()->AddListener(kA, self);
    Bus()->AddListener(kC, Listener::FromFunction([this](const Payload&) { Bus()->Clear(); }));
    Bus()->Dispatch(kA, std::string("1"));  // both of kA's listeners run: a copy is delivered
    Bus()->Dispatch(kC);
    Bus()->Dispatch(kA, std::string("2"));  // cleared before its turn
    RunFrames(1);
    EXPECT_EQ(Strings({"self:1"}), heard);

    Bus()->AddListener(kA, Record("fresh"));
    Bus()->Dispatch(kA, std::string("3"));
    RunFrames(1);
    EXPECT_EQ(Strings({"self:1", "fresh:3"}), heard);
}

TEST_F(MainThreadDispatcherTest, ClearDropsTheQueuedMessagesAndTheListeners) {
    Bus()->AddListener(kA, Record("a"));
    Bus()->Dispatch(kA, std::string("1"));
    Bus()->Clear();
    Bus()->AddListener(kB, Record("b"));
    Bus()->Dispatch(kA, std::string("2"));  // kA has no listener any more
    RunFrames(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_NE(nullptr, MainThreadDispatcher::Instance());
}

TEST_F(MainThreadDispatcherTest, WorkerAndMainThreadMessagesOfOneFrameArriveInQueueOrder) {
    Bus()->AddListener(kA, Record("a"));
    Bus()->Dispatch(kA, std::string("main 1"));
    MainThreadDispatcher* bus = Bus();
    std::thread worker([bus] {
        bus->Dispatch(kA, std::string("worker 1"));
        bus->Dispatch(kA, std::string("worker 2"));
    });
    worker.join();
    Bus()->Dispatch(kA, std::string("main 2"));
    RunFrames(1);
    EXPECT_EQ(Strings({"a:main 1", "a:worker 1", "a:worker 2", "a:main 2"}), heard);
}

TEST_F(MainThreadDispatcherTest, WithSeveralListenersAThrowingOneIsLoggedAndTheRestRun) {
    Bus()->AddListener(kA, Throw("boom"));
    Bus()->AddListener(kA, Record("after"));
    Bus()->AddListener(kB, Record("b"));
    Bus()->Dispatch(kA, std::string("1"));
    Bus()->Dispatch(kB, std::string("2"));
    RunFrames(1);
    EXPECT_EQ(Strings({"after:1", "b:2"}), heard);
    EXPECT_EQ(Strings({"std::runtime_error: boom"}), Log().Heads(Engine::LogType::Error));
}

TEST_F(MainThreadDispatcherTest, ALoneListenersExceptionEndsTheFrameAndTheRestArriveInTheNext) {
    Bus()->AddPriorityListener(kA, Throw("lone"));
    Bus()->AddListener(kA, Record("a normal"));  // another table: still a lone listener
    Bus()->AddListener(kB, Record("b"));
    Bus()->Dispatch(kA, std::string("1"));
    Bus()->Dispatch(kB, std::string("2"));
    Bus()->Dispatch(kB, std::string("3"));

    RunFrames(1);
    // The engine's frame callback caught and logged it; the message's later tables were skipped.
    EXPECT_EQ(Strings({"std::runtime_error: lone"}), Log().Heads(Engine::LogType::Error));
    EXPECT_TRUE(heard.empty());

    RunFrames(1);
    EXPECT_EQ(Strings({"b:2", "b:3"}), heard);
    EXPECT_EQ(1u, Log().Heads(Engine::LogType::Error).size());
}

// Stands in for the application object: regaining focus posts on the queued bus.
class FocusPoster : public Engine::Component {
  public:
    void OnApplicationFocus(bool hasFocus) override {
        if (hasFocus) {
            MainThreadDispatcher::Instance()->Dispatch(MainThreadMsg::App_Focus_True, true);
        }
    }
};

TEST_F(MainThreadDispatcherTest, FocusRegainedReachesListenersInTheNextFrameNotInTheCallback) {
    Engine::SceneObject::Create("poster")->AddComponent<FocusPoster>();
    Bus()->AddListener(MainThreadMsg::App_Focus_True, Record("focus"));
    Runtime().SetFocus(true);
    EXPECT_TRUE(heard.empty());
    RunFrames(1);
    EXPECT_EQ(Strings({"focus:true"}), heard);
}

// Records its Update into a shared journal.
class UpdateProbe : public Engine::Component {
  public:
    explicit UpdateProbe(std::vector<std::string>* journal) : journal_(journal) {}
    void Update() override { journal_->push_back("other"); }

  private:
    std::vector<std::string>* journal_;
};

class ProbeApplication : public QuorelCore::QCApplication {
  public:
    explicit ProbeApplication(std::vector<std::string>* journal) : journal_(journal) {}
    void Update() override { journal_->push_back("application"); }
    void Restart() override {}

  private:
    std::vector<std::string>* journal_;
};

TEST_F(MainThreadDispatcherTest, TheBusDeliversRightAfterTheApplicationObjectRuns) {
    // Created in the opposite order to the one they must run in.
    Engine::SceneObject::Create("other")->AddComponent<UpdateProbe>(&heard);
    Bus()->AddListener(kA, Record("bus"));
    Engine::SceneObject::Create("[Application]")->AddComponent<ProbeApplication>(&heard);
    Bus()->Dispatch(kA);
    RunFrames(1);
    EXPECT_EQ(Strings({"application", "bus:-", "other"}), heard);
}

TEST_F(MainThreadDispatcherTest, DestroyingTheBusDropsItsQueueAndTablesAndTheNextUseIsANewBus) {
    Engine::Ref<MainThreadDispatcher> old = Bus();
    old->AddListener(kA, Record("old"));
    old->Dispatch(kA);
    Engine::Object::DestroyImmediate(old->GetSceneObject());
    ASSERT_EQ(nullptr, old.Get());
    RunFrames(1);
    EXPECT_TRUE(heard.empty());

    Bus()->Dispatch(kA);  // the new bus has no listener for it
    Bus()->AddListener(kB, Record("new"));
    Bus()->Dispatch(kB);
    RunFrames(1);
    EXPECT_EQ(Strings({"new:-"}), heard);
}

TEST_F(MainThreadDispatcherTest, MsgUtilSendsTheQueuedClassesOnTheirQueuedBuses) {
    using QuorelCore::ChannelDispatcher;
    using QuorelCore::ChannelRawMsg;
    Bus()->AddListener(MainThreadMsg::App_Pause_False, Record("main"));
    ChannelDispatcher::Instance()->AddListener(ChannelRawMsg::OnAccountKitMobile, Record("raw"));
    ChannelDispatcher::Instance()->AddListener(ProjectApp::ChannelMsg::OnHandlePurchase,
                                               Record("game"));

    QuorelCore::MsgUtil::Dispatch("MainThreadMsg.App_Pause_False");
    QuorelCore::MsgUtil::Dispatch("ChannelRawMsg", ChannelRawMsg::OnAccountKitMobile);
    QuorelCore::MsgUtil::Dispatch(QuorelCore::MsgUtil::ChannelMsgType,
                                  ProjectApp::ChannelMsg::OnHandlePurchase);
    // On the main-thread bus, the native-callback ids mean nothing, and the other way round.
    QuorelCore::MsgUtil::Dispatch("ChannelRawMsg", MainThreadMsg::App_Pause_False);
    EXPECT_TRUE(heard.empty());
    RunFrames(1);
    EXPECT_EQ(Strings({"main:-", "raw:-", "game:-"}), heard);
}

TEST_F(MainThreadDispatcherTest, TheTwoQueuedBusesAreSeparateComponents) {
    using QuorelCore::ChannelDispatcher;
    ChannelDispatcher* channel = ChannelDispatcher::Instance();
    EXPECT_EQ("ChannelDispatcher", channel->GetSceneObject()->Name());
    EXPECT_EQ(Bus()->GetSceneObject()->Parent(), channel->GetSceneObject()->Parent());
    channel->AddListener(kA, Record("channel"));
    Bus()->Dispatch(kA);  // no listener on this bus
    RunFrames(1);
    EXPECT_TRUE(heard.empty());
}

// Last in the file: after it the quitting types create nothing more in this process.
// The application object's quit, as far as the buses go: every manager is disposed, the
// dispatcher manager clearing the buses.
class QuittingApplication : public QuorelCore::QCApplication {
  public:
    void Restart() override {}
    void OnApplicationQuit() override { QuorelCore::GlobalMgr::Instance()->DisposeAllMgr(); }
};

TEST_F(MainThreadDispatcherTest, AMessagePostedAfterQuitIsDroppedWithoutError) {
    Engine::SceneObject::Create("[Application]")->AddComponent<QuittingApplication>();
    QuorelCore::GlobalMgr::Instance()->AddMgr(QuorelCore::DispatcherMgr::Instance());
    MainThreadDispatcher* bus = Bus();
    bus->AddListener(MainThreadMsg::App_Pause_False, Record("resume"));

    Runtime().Quit();
    EXPECT_EQ(nullptr, MainThreadDispatcher::Instance());
    QuorelCore::MsgUtil::Dispatch("MainThreadMsg.App_Pause_False");
    // A thread that kept the bus posts into the cleared bus.
    std::thread worker([bus] { bus->Dispatch(MainThreadMsg::App_Pause_False, false); });
    worker.join();
    bus->Update();  // even a delivery finds nothing queued

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(nullptr, MainThreadDispatcher::Instance());
    size_t mainThreadBuses = 0;
    for (Engine::SceneObject* go : Group(QuorelCore::AppObjConst::DispatcherGoName)->Children()) {
        mainThreadBuses += go->Name() == "MainThreadDispatcher" ? 1 : 0;
    }
    EXPECT_EQ(1u, mainThreadBuses);
    EXPECT_TRUE(Log().Heads(Engine::LogType::Error).empty());
}

}  // namespace
