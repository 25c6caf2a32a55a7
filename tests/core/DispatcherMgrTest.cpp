/*
 * Checks that one manager call empties a fixed set of message buses, and what that call does to
 * buses not yet created, to queued messages and during application quit. Watch registers a named
 * listener on a bus and stores a matching dispatch, and DispatchAll replays those dispatches and
 * returns the names heard. Comparing that list before and after clearing shows which buses lost
 * their listeners. Some buses are components in the scene and deliver in a later frame, so the
 * tests run a frame before judging the result.
 */
#include "core/mgr/DispatcherMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EngineSingletonFixture.h"
#include "core/MainLoopOrder.h"
#include "core/app/AppObjConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/DataDispatcher.h"
#include "core/bus/GameDataDispatcher.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/bus/ModelDispatcher.h"
#include "core/bus/NetTimerDispatcher.h"
#include "core/bus/PreferencesDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/ViewDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "engine/app/LogConsole.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace QuorelCore;

class DispatcherMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    // Adds a listener for id on the bus that records `name` when it runs, and a check that
    // dispatches id on it.
    template <class Bus, class Id>
    void Watch(const std::string& name, const Id& id) {
        // Captures the fixture by pointer and the name by copy, since name refers to a caller's
        // temporary.
        Bus::Instance()->AddListener(id, Bus::ListenerType::FromFunction(
                                             [this, name](const auto&) { heard.push_back(name); }));
        dispatches.push_back([id] { Bus::Instance()->Dispatch(id); });
    }

    std::vector<std::string> DispatchAll() {
        // Each replay starts from an empty record, so a second call returns what was heard in that
        // round alone.
        heard.clear();
        for (const auto& dispatch : dispatches) {
            dispatch();
        }
        RunFrames(1);  // the queued buses deliver in the next frame
        return heard;
    }

    std::vector<std::string> heard;
    // Kept in the order of the Watch calls. Each entry hides its bus type and id type, so buses
    // keyed by numbers and by text can share one list.
    std::vector<std::function<void()>> dispatches;
};

TEST_F(DispatcherMgrTest, BusesNeverUsedBeforeAreCreatedAndEmptiedWithoutError) {
    DispatcherMgr::Instance()->ClearAllDispatcher();
    Engine::SceneObject* group = Group(AppObjConst::DispatcherGoName);
    ASSERT_NE(nullptr, group);
    // Created in the order they are cleared.
    ASSERT_EQ(3u, group->ChildCount());
    EXPECT_EQ("ChannelDispatcher", group->GetChild(0)->Name());
    EXPECT_EQ("MainThreadDispatcher", group->GetChild(1)->Name());
    EXPECT_EQ("WSNetDispatcher", group->GetChild(2)->Name());
    EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
}

// Clears the buses when it hears the quit, as the application object's close does; it hears the
// notification before any bus that already exists.
class ClearsBusesAtQuit : public Engine::Component {
  public:
    // Sets this component's place in the main loop, so its quit handler runs ahead of those of the
    // buses.
    int ExecutionOrder() const override { return MainLoopOrder::Application; }
    void OnApplicationQuit() override { DispatcherMgr::Instance()->ClearAllDispatcher(); }
};

TEST_F(DispatcherMgrTest, ABusFirstTouchedDuringTheQuitIsNeverCreated) {
    Engine::SceneObject::Create("Closer")->AddComponent<ClearsBusesAtQuit>();
    // The server-message bus exists before the quit; the other two component buses do not.
    ASSERT_NE(nullptr, WSNetDispatcher::Instance());

    // Closer hears the quit first and clears the buses while the quit is under way. That touches
    // the two missing ones, whose Instance must then give null instead of creating an object in a
    // closing scene.
    Runtime().Quit();
    EXPECT_EQ(nullptr, MainThreadDispatcher::Instance());
    EXPECT_EQ(nullptr, ChannelDispatcher::Instance());
    EXPECT_EQ(nullptr, WSNetDispatcher::Instance());
    EXPECT_TRUE(MainThreadDispatcher::IsAppQuit);
    EXPECT_TRUE(ChannelDispatcher::IsAppQuit);
    Engine::SceneObject* group = Group(AppObjConst::DispatcherGoName);
    ASSERT_NE(nullptr, group);
    ASSERT_EQ(1u, group->ChildCount());
    EXPECT_EQ("WSNetDispatcher", group->GetChild(0)->Name());
    // The existing bus already gives null from Instance, although its object is still in the
    // group, marked for destruction.
    EXPECT_TRUE(group->GetChild(0)->IsDestroying());
    EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
}

TEST_F(DispatcherMgrTest, ClearsTheListedBusesAndSparesTheViewAndChangeBuses) {
    Watch<AppDispatcher>("App", 1u);
    Watch<ChannelDispatcher>("Channel", 1u);
    Watch<CtrlDispatcher>("Ctrl", 1u);
    Watch<DataDispatcher>("Data", std::string("key"));
    Watch<GameDispatcher>("Game", 1u);
    Watch<MainThreadDispatcher>("MainThread", 1u);
    Watch<ModelDispatcher>("Model", 1u);
    Watch<UICtrlDispatcher>("UICtrl", 1u);
    Watch<NetTimerDispatcher>("NetTimer", std::string("key"));
    Watch<ViewDispatcher>("View", 1);
    Watch<PreferencesDispatcher<int32_t>>("Preferences", std::string("Preferences_x"));
    Watch<GameDataDispatcher<>>("GameData", std::string("GameData_data_ver"));
    // Twelve watches give twelve names, which proves that each listener works before the clear.
    // Without this, silence afterwards would show nothing.
    ASSERT_EQ(12u, DispatchAll().size());

    DispatcherMgr::Instance()->ClearAllDispatcher();
    // Nine of the twelve fall silent. The three left answer in the order they were watched.
    EXPECT_EQ(std::vector<std::string>({"View", "Preferences", "GameData"}), DispatchAll());
}

TEST_F(DispatcherMgrTest, ClearingDropsWhatTheQueuedBusesHoldBeforeItIsDelivered) {
    Watch<MainThreadDispatcher>("MainThread", 1u);
    Watch<ChannelDispatcher>("Channel", 1u);
    // These two buses queue the message, so at the time of the clear it has been sent but not
    // delivered.
    MainThreadDispatcher::Instance()->Dispatch(1u);
    ChannelDispatcher::Instance()->Dispatch(1u);
    DispatcherMgr::Instance()->ClearAllDispatcher();
    RunFrames(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(DispatcherMgrTest, DisposeEmptiesTheManagerSlotThenClearsTheBuses) {
    Watch<AppDispatcher>("App", 1u);
    DispatcherMgr* mgr = DispatcherMgr::Instance();
    mgr->Dispose();
    // The slot was emptied, so this call creates a new manager, while mgr still points to the old
    // one.
    EXPECT_NE(mgr, DispatcherMgr::Instance());
    // The App listener is gone although ClearAllDispatcher was not called here: Dispose did the
    // clearing.
    EXPECT_TRUE(DispatchAll().empty());
}

}  // namespace
