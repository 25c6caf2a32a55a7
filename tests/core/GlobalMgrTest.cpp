/*
 * Checks the registry that drives other managers through their phases: Init and StartUp on the way
 * up, DisposeBefore and Dispose on the way down. The test managers write each phase into one
 * shared journal, so the order across managers can be compared as a single list. Each phase runs
 * through all managers in the order they were registered before the next phase begins. The fixture
 * also journals the bus message that announces the end of start-up. Plain managers and a scene
 * component manager are mixed, since both kinds go through the same registry.
 */
#include "core/mgr/GlobalMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineSingletonFixture.h"
#include "core/app/AppObjConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/mgr/BaseComponentMgr.h"
#include "core/mgr/BaseMgr.h"
#include "core/msg/AppMsg.h"

namespace {

using QuorelCore::AppObjConst;
using QuorelCore::GlobalMgr;

// Outside the fixture because the managers, which know nothing of the test, write to it. The
// fixture's constructor clears it for each test.
std::vector<std::string> journal;

// Writes every phase into the journal as "<name>.<phase>".
template <class Base>
class Journaling : public Base {
  public:
    void Init() override { journal.push_back(Name() + ".Init"); }
    void StartUp() override { journal.push_back(Name() + ".StartUp"); }
    void DisposeBefore() override { journal.push_back(Name() + ".DisposeBefore"); }
    void Dispose() override {
        // The entry is written after the base has finished, so "<name>.Dispose" marks a completed
        // Dispose.
        Base::Dispose();
        journal.push_back(Name() + ".Dispose");
    }
    // Supplied by the concrete manager. It is virtual so that the phases above can be written once
    // for both kinds of base.
    virtual std::string Name() const = 0;
};

class FirstMgr : public Journaling<QuorelCore::BaseMgr<FirstMgr>> {
    std::string Name() const override { return "First"; }
};
class SecondMgr : public Journaling<QuorelCore::BaseMgr<SecondMgr>> {
    std::string Name() const override { return "Second"; }
};
class ComponentMgr : public Journaling<QuorelCore::BaseComponentMgr<ComponentMgr>> {
    std::string Name() const override { return "Component"; }
};

// Registers SecondMgr while its own Init runs.
class RegisteringMgr : public Journaling<QuorelCore::BaseMgr<RegisteringMgr>> {
    std::string Name() const override { return "Registering"; }
    void Init() override {
        Journaling::Init();
        // Adds to the registry's list while StartUp is still walking through it for Init, so the
        // walk must cope with a list that grows.
        GlobalMgr::Instance()->AddMgr(SecondMgr::Instance());
    }
};

class GlobalMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    GlobalMgrTest() {
        journal.clear();
        QuorelCore::AppDispatcher::Instance()->AddListener(
            QuorelCore::AppMsg::System_ManagerStartUpComplete,
            QuorelCore::AppDispatcher::ListenerType::FromFunction(
                [](const QuorelCore::Payload&) { journal.push_back("StartUpComplete"); }));
    }
    // The registry outlives the engine, whose component managers go with it.
    ~GlobalMgrTest() override {
        QuorelCore::AppDispatcher::Instance()->Clear();
        GlobalMgr::Instance()->Dispose();
    }

    // The component manager sits between the two plain ones, so the expected lists show that order
    // follows registration and not the kind of manager.
    static void RegisterThree() {
        GlobalMgr* global = GlobalMgr::Instance();
        global->AddMgr(FirstMgr::Instance());
        global->AddMgr(ComponentMgr::Instance());
        global->AddMgr(SecondMgr::Instance());
    }
};

TEST_F(GlobalMgrTest, StartUpRunsEveryInitThenEveryStartUpThenModulesThenCompleteOnce) {
    RegisterThree();
    GlobalMgr::Instance()->StartUp();
    EXPECT_EQ(
        std::vector<std::string>({"First.Init", "Component.Init", "Second.Init", "First.StartUp",
                                  "Component.StartUp", "Second.StartUp", "StartUpComplete"}),
        journal);
    // The module start-up line lies between the registry's start and end lines.
    EXPECT_EQ(std::vector<std::string>({"[GlobalMgr]StartUp Start", "[ModuleMgr]StartUpAllModule",
                                        "[GlobalMgr]StartUp End"}),
              Log().Texts());
}

TEST_F(GlobalMgrTest, RegisteringTheSameManagerTwiceKeepsOneEntryAndItsPhasesRunOnce) {
    GlobalMgr* global = GlobalMgr::Instance();
    global->AddMgr(FirstMgr::Instance());
    global->AddMgr(FirstMgr::Instance());
    // A null manager is ignored: the list still holds the single entry for First.
    global->AddMgr(nullptr);
    ASSERT_EQ(1u, global->allMgr.size());
    global->StartUp();
    EXPECT_EQ(std::vector<std::string>({"First.Init", "First.StartUp", "StartUpComplete"}),
              journal);
}

TEST_F(GlobalMgrTest, AManagerRegisteredDuringAPhaseTakesPartInIt) {
    GlobalMgr::Instance()->AddMgr(RegisteringMgr::Instance());
    GlobalMgr::Instance()->StartUp();
    // Second joins during Registering's Init, gets its own Init in the same pass, and is then
    // present for the whole StartUp pass.
    EXPECT_EQ(std::vector<std::string>({"Registering.Init", "Second.Init", "Registering.StartUp",
                                        "Second.StartUp", "StartUpComplete"}),
              journal);
}

TEST_F(GlobalMgrTest, DisposeAllRunsEveryDisposeBeforeFirstThenRemovesTheGroupAndTheList) {
    RegisterThree();
    // Held as engine references, which read as null once the object is destroyed. Raw pointers
    // could not be checked after that.
    Engine::Ref<ComponentMgr> component = ComponentMgr::Instance();
    Engine::Ref<Engine::SceneObject> group = AppObjConst::ComponentMgrGo;
    FirstMgr* first = FirstMgr::Instance();
    // Empties the journal so that the comparison below covers nothing but the disposal phases.
    journal.clear();

    GlobalMgr::Instance()->DisposeAllMgr();
    // No manager is disposed until all have had DisposeBefore, so in that phase each can still
    // count on the others.
    EXPECT_EQ(std::vector<std::string>({"First.DisposeBefore", "Component.DisposeBefore",
                                        "Second.DisposeBefore", "First.Dispose",
                                        "Component.Dispose", "Second.Dispose"}),
              journal);
    EXPECT_TRUE(GlobalMgr::Instance()->allMgr.empty());
    EXPECT_NE(first, FirstMgr::Instance());  // the plain managers' Dispose emptied their slots

    // The group's destruction is checked after a frame has run, when the group, its component and
    // the lookup by name must all give null.
    RunFrames(1);
    EXPECT_EQ(nullptr, group.Get());
    EXPECT_EQ(nullptr, component.Get());
    EXPECT_EQ(nullptr, Group(AppObjConst::ComponentMgrGoName));
}

TEST_F(GlobalMgrTest, DisposeDropsTheRegistryAndTheNextUseStartsEmpty) {
    RegisterThree();
    GlobalMgr* old = GlobalMgr::Instance();
    // The old registry stays reachable after this, so its emptied list can still be read.
    old->Dispose();
    EXPECT_TRUE(old->allMgr.empty());
    GlobalMgr* fresh = GlobalMgr::Instance();
    // The next Instance call makes another registry, and none of the three managers carry over
    // into it.
    EXPECT_NE(old, fresh);
    EXPECT_TRUE(fresh->allMgr.empty());
}

}  // namespace
