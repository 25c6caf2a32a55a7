#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "support/LogCapture.h"
#include "util/facilities/BaseComponentState.h"
#include "util/facilities/BaseStackState.h"
#include "util/facilities/BaseStackStateComponent.h"
#include "util/facilities/FiniteStateMachine.h"
#include "util/facilities/StackMachine.h"
#include "util/facilities/StackMachineComponeent.h"
#include "util/text/TextFormat.h"

namespace {

using QuorelCore::BaseStackState;
using QuorelCore::ChangeStateType;
using QuorelCore::FiniteStateMachine;
using QuorelCore::IState;
using QuorelCore::StackMachine;
using Journal = std::vector<std::string>;

std::string NameOf(const IState* state);

std::string ParamText(const std::any& value) {
    if (!value.has_value()) {
        return "null";
    }
    if (const auto* kind = std::any_cast<ChangeStateType>(&value)) {
        const char* names[] = {"Push", "Pop", "Stop"};
        return names[static_cast<int>(*kind)];
    }
    if (const auto* number = std::any_cast<int>(&value)) {
        return QuorelCore::TextFormat::Of("{0}", *number);
    }
    return "?";
}

// A state of a finite machine that writes every hook into a journal.
class JournalState : public IState {
  public:
    JournalState(std::string name, uint32_t id, Journal& journal)
        : name(std::move(name)), id(id), journal(journal) {}

    uint32_t StateId() const override { return id; }
    void OnEnter(IState* prev, const std::any& p1, const std::any& p2) override {
        Write("Enter", prev, p1, p2);
        if (failOnEnter) {
            throw std::runtime_error("enter failed");
        }
    }
    void OnLeave(IState* next, const std::any& p1, const std::any& p2) override {
        Write("Leave", next, p1, p2);
        if (failOnLeave) {
            throw std::runtime_error("leave failed");
        }
    }
    void OnUpdate() override { journal.push_back(name + ".Update"); }
    void OnFixedTick() override { journal.push_back(name + ".Fixed"); }
    void OnLateTick() override { journal.push_back(name + ".Late"); }

    std::string name;
    uint32_t id;
    Journal& journal;
    bool failOnEnter = false;
    bool failOnLeave = false;

  private:
    void Write(const char* hook, IState* other, const std::any& p1, const std::any& p2) {
        journal.push_back(name + "." + hook + "(" + NameOf(other) + "," + ParamText(p1) + "," +
                          ParamText(p2) + ")");
    }
};

// A stack state that writes its typed hooks into a journal.
class JournalStackState : public BaseStackState {
  public:
    JournalStackState(std::string name, Journal& journal)
        : name(std::move(name)), journal(journal) {}

    void OnUpdate() override { journal.push_back(name + ".Update"); }
    void OnFixedTick() override { journal.push_back(name + ".Fixed"); }
    void OnLateTick() override { journal.push_back(name + ".Late"); }

    std::string name;
    Journal& journal;

  protected:
    void OnEnter(IState* prev, ChangeStateType kind, const std::any& param) override {
        Write("Enter", prev, kind, param);
    }
    void OnLeave(IState* next, ChangeStateType kind, const std::any& param) override {
        Write("Leave", next, kind, param);
    }

  private:
    void Write(const char* hook, IState* other, ChangeStateType kind, const std::any& param) {
        journal.push_back(name + "." + hook + "(" + NameOf(other) + "," + ParamText(kind) + "," +
                          ParamText(param) + ")");
    }
};

std::string NameOf(const IState* state) {
    if (state == nullptr) {
        return "null";
    }
    if (const auto* plain = dynamic_cast<const JournalState*>(state)) {
        return plain->name;
    }
    if (const auto* stacked = dynamic_cast<const JournalStackState*>(state)) {
        return stacked->name;
    }
    return "?";
}

// A machine whose own hooks are journalled too.
class JournalMachine : public FiniteStateMachine {
  public:
    explicit JournalMachine(Journal& journal) : journal(journal) {}
    Journal& journal;

  protected:
    void OnUpdate() override { journal.push_back("machine.Update"); }
    void OnFixedTick() override { journal.push_back("machine.Fixed"); }
    void OnLateTick() override { journal.push_back("machine.Late"); }
};

template <class Machine>
void JournalSwitches(Machine& machine, Journal& journal) {
    machine.BetweenSwitchStateCallBack = [&journal](IState* from, IState* to, const std::any& p1,
                                                    const std::any& p2) {
        journal.push_back("switch(" + NameOf(from) + "," + NameOf(to) + "," + ParamText(p1) + "," +
                          ParamText(p2) + ")");
    };
}

class FiniteStateMachineTest : public ::testing::Test {
  protected:
    FiniteStateMachineTest() {
        runtime.Start("0_Main");
        machine.RegisterState(&a);
        machine.RegisterState(&b);
        JournalSwitches(machine, journal);
    }

    BrixelTest::LogCapture log;
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Journal journal;
    JournalMachine machine{journal};
    JournalState a{"A", 1, journal};
    JournalState b{"B", 2, journal};
};

TEST_F(FiniteStateMachineTest, RegisterRefusesNullAndDuplicateIdsWithErrors) {
    JournalState twin{"Twin", 2, journal};
    EXPECT_FALSE(machine.RegisterState(nullptr));
    EXPECT_FALSE(machine.RegisterState(&twin));
    EXPECT_EQ(
        log.Texts(Engine::LogType::Error),
        (std::vector<std::string>{"注册状态 不能为空", "这个状态已经注册过了 不能重复注册2"}));
    EXPECT_EQ(machine.GetState(2), &b);
}

TEST_F(FiniteStateMachineTest, SwitchLeavesOldEntersNewThenCallsBack) {
    EXPECT_TRUE(machine.SwitchState(1, 7));
    EXPECT_TRUE(machine.SwitchState(2, 8, 9));
    EXPECT_EQ(journal, (Journal{"A.Enter(null,7,null)", "switch(null,A,7,null)", "A.Leave(B,8,9)",
                                "B.Enter(A,8,9)", "switch(A,B,8,9)"}));
    EXPECT_EQ(machine.CurState(), &b);
    EXPECT_EQ(machine.CurStateId(), 2u);
    EXPECT_TRUE(machine.InState(2));
    EXPECT_FALSE(machine.InState(1));
}

TEST_F(FiniteStateMachineTest, SwitchToCurrentOrUnknownIdIsRefusedWithoutHooks) {
    machine.SwitchState(1);
    journal.clear();
    EXPECT_FALSE(machine.SwitchState(1));
    EXPECT_FALSE(machine.SwitchState(99));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.CurState(), &a);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(FiniteStateMachineTest, RemovingCurrentStateLeavesNoneWithoutLeaveHook) {
    machine.SwitchState(1);
    journal.clear();
    EXPECT_TRUE(machine.RemoveState(1));
    EXPECT_FALSE(machine.RemoveState(1));
    EXPECT_EQ(machine.CurState(), nullptr);
    EXPECT_EQ(machine.CurStateId(), 0u);
    EXPECT_EQ(machine.GetState(1), nullptr);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(machine.SwitchState(2));
    EXPECT_EQ(journal.front(), "B.Enter(null,null,null)");
}

TEST_F(FiniteStateMachineTest, TickAddsScaledFrameTimeAndStepsOnlyTheCurrentState) {
    runtime.RunFrames(1);
    const double frame = Engine::Time::DeltaTime();
    ASSERT_GT(frame, 0);
    machine.Tick();  // no current state: no time, the machine's hook still runs
    EXPECT_EQ(machine.CurrentStateTime(), 0);
    machine.SwitchState(1);
    machine.Tick();
    machine.Tick();
    machine.FixedTick();
    machine.LateTick();
    EXPECT_DOUBLE_EQ(machine.CurrentStateTime(), 2 * frame);
    EXPECT_EQ(journal,
              (Journal{"machine.Update", "A.Enter(null,null,null)", "switch(null,A,null,null)",
                       "A.Update", "machine.Update", "A.Update", "machine.Update", "A.Fixed",
                       "machine.Fixed", "A.Late", "machine.Late"}));
    machine.SwitchState(2);
    EXPECT_EQ(machine.CurrentStateTime(), 0);
}

TEST_F(FiniteStateMachineTest, StopStateLeavesTowardsNullAndKeepsTheTime) {
    runtime.RunFrames(1);
    machine.SwitchState(1);
    machine.Tick();
    const double spent = machine.CurrentStateTime();
    journal.clear();
    machine.StopState(3, 4);
    machine.StopState();  // nothing current: nothing happens
    EXPECT_EQ(journal, (Journal{"A.Leave(null,3,4)"}));
    EXPECT_EQ(machine.CurState(), nullptr);
    EXPECT_EQ(machine.CurrentStateTime(), spent);
}

TEST_F(FiniteStateMachineTest, DisposeStopsTheCurrentStateAndDropsTableAndCallback) {
    machine.SwitchState(1);
    journal.clear();
    machine.Dispose();
    EXPECT_EQ(journal, (Journal{"A.Leave(null,null,null)"}));
    EXPECT_EQ(machine.GetState(2), nullptr);
    EXPECT_FALSE(machine.BetweenSwitchStateCallBack);
}

TEST_F(FiniteStateMachineTest, FailingLeaveHookStopsTheSwitchAndReachesTheCaller) {
    machine.SwitchState(1);
    journal.clear();
    a.failOnLeave = true;
    EXPECT_THROW(machine.SwitchState(2), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"A.Leave(B,null,null)"}));
    EXPECT_EQ(machine.CurState(), &b);  // made current before the old state was left
}

// A stack machine whose own hooks are journalled too.
class JournalStackMachine : public StackMachine<JournalStackState> {
  public:
    Journal* journal = nullptr;

  protected:
    void OnUpdate() override { journal->push_back("machine.Update"); }
    void OnLateTick() override { journal->push_back("machine.Late"); }
    void OnFixedTick() override { journal->push_back("machine.Fixed"); }
};

class StackMachineTest : public ::testing::Test {
  protected:
    StackMachineTest() {
        runtime.Start("0_Main");
        machine.journal = &journal;
        machine.BetweenSwitchState = [this](IState* from, IState* to, const std::any& p1,
                                            const std::any& p2) {
            journal.push_back("switch(" + NameOf(from) + "," + NameOf(to) + "," + ParamText(p1) +
                              "," + ParamText(p2) + ")");
        };
    }
    void PushQuietly(std::initializer_list<JournalStackState*> states) {
        for (auto* state : states) {
            machine.Push(state);
        }
        journal.clear();
    }

    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Journal journal;
    JournalStackMachine machine;
    JournalStackState a{"A", journal};
    JournalStackState b{"B", journal};
    JournalStackState c{"C", journal};
};

TEST_F(StackMachineTest, PushCoversTheTopAndEntersTheNewState) {
    PushQuietly({&a});
    runtime.RunFrames(1);
    machine.Tick();
    EXPECT_EQ(journal, (Journal{"A.Update", "machine.Update"}));
    ASSERT_GT(machine.CurrentStateTime(), 0);
    journal.clear();
    machine.Push(&b, 5);
    EXPECT_EQ(journal, (Journal{"A.Leave(B,Push,5)", "switch(A,B,Push,5)", "B.Enter(A,Push,5)"}));
    EXPECT_EQ(machine.CurrentStateTime(), 0);
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(machine.UnderState(), &a);
    EXPECT_EQ(machine.StateNum(), 2);
    EXPECT_EQ(machine.GetState(0), &a);
    EXPECT_EQ(machine.GetState(2), nullptr);
    EXPECT_EQ(machine.GetState(-1), nullptr);
    EXPECT_EQ(a.StateId(), 0u);
}

TEST_F(StackMachineTest, PushOfNullFailsAndChangesNothing) {
    PushQuietly({&a});
    try {
        machine.Push(nullptr);
        FAIL() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "压入堆栈的状态不能是空状态");
    }
    EXPECT_EQ(machine.StateNum(), 1);
    EXPECT_TRUE(journal.empty());
}

struct PopCase {
    int count;
    int before;  // states pushed first: A, B, C
    Journal calls;
    int after;
};

void PrintTo(const PopCase& pop, std::ostream* os) {
    *os << "Pop(" << pop.count << ") of " << pop.before;
}

class StackMachinePopTest : public StackMachineTest,
                            public ::testing::WithParamInterface<PopCase> {};

TEST_P(StackMachinePopTest, PopLeavesTopDownThenUncoversTheNextState) {
    const PopCase& pop = GetParam();
    JournalStackState* all[] = {&a, &b, &c};
    for (int i = 0; i < pop.before; ++i) {
        machine.Push(all[i]);
    }
    journal.clear();
    machine.Pop(pop.count, 6);
    EXPECT_EQ(journal, pop.calls);
    EXPECT_EQ(machine.StateNum(), pop.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StackMachinePopTest,
    ::testing::Values(PopCase{2,
                              3,
                              {"C.Leave(A,Pop,6)", "B.Leave(A,Pop,6)", "A.Enter(B,Pop,6)",
                               "switch(B,A,Pop,6)"},
                              1},
                      PopCase{1, 1, {"A.Leave(null,Pop,6)", "switch(A,null,Pop,6)"}, 0},
                      PopCase{0, 2, {"B.Enter(null,Pop,6)", "switch(null,B,Pop,6)"}, 2},
                      PopCase{3,
                              3,
                              {"C.Leave(null,Pop,6)", "B.Leave(null,Pop,6)", "A.Leave(null,Pop,6)",
                               "switch(A,null,Pop,6)"},
                              0}),
    [](const ::testing::TestParamInfo<PopCase>& info) {
        return QuorelCore::TextFormat::Of("Pop{0}Of{1}", info.param.count, info.param.before);
    });

TEST_F(StackMachineTest, PopOfMoreThanTheStackOrANegativeCountFailsAndChangesNothing) {
    PushQuietly({&a, &b});
    for (int count : {3, -1}) {
        try {
            machine.Pop(count);
            FAIL() << "no failure for " << count;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "要弹出的个数超出总个数");
        }
    }
    EXPECT_EQ(machine.StateNum(), 2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(StackMachineTest, OnlyTheTopIsSteppedAndPopKeepsTheTime) {
    runtime.RunFrames(1);
    PushQuietly({&a, &b});
    machine.Tick();
    machine.LateTick();
    machine.FixedTick();
    EXPECT_EQ(journal, (Journal{"B.Update", "machine.Update", "B.Late", "machine.Late", "B.Fixed",
                                "machine.Fixed"}));
    const double spent = machine.CurrentStateTime();
    EXPECT_GT(spent, 0);
    machine.Pop();
    EXPECT_EQ(machine.CurrentStateTime(), spent);
}

TEST_F(StackMachineTest, DisposeStopsOnlyTheTopState) {
    PushQuietly({&a, &b});
    machine.Dispose();
    EXPECT_EQ(journal, (Journal{"B.Leave(null,Stop,null)"}));
    EXPECT_EQ(machine.StateNum(), 0);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.UnderState(), nullptr);
}

TEST_F(StackMachineTest, StackStateWithoutAChangeKindRefusesTheCall) {
    IState& state = a;
    EXPECT_THROW(state.OnEnter(nullptr, 1, 2), std::bad_any_cast);
    EXPECT_TRUE(journal.empty());
}

}  // namespace

namespace {

using QuorelCore::BaseComponentState;
using QuorelCore::BaseStackStateComponent;
using QuorelCore::IStackState;
using QuorelCore::StackMachineComponeent;
using StackStateEventAction = QuorelCore::StackStateEvent::Action;

// A stack state component journalling its typed hooks and per-frame steps.
class JournalStateComponent : public BaseStackStateComponent {
  public:
    std::string name;
    Journal* journal = nullptr;

    void OnUpdate() override { journal->push_back(name + ".Update"); }
    void OnFixedTick() override { journal->push_back(name + ".Fixed"); }
    void OnLateTick() override { journal->push_back(name + ".Late"); }

  protected:
    void OnEnter(IState* prev, ChangeStateType kind, const std::any&) override {
        journal->push_back(name + ".Enter(" + Named(prev) + "," + ParamText(kind) + ")");
    }
    void OnLeave(IState* next, ChangeStateType kind, const std::any&) override {
        journal->push_back(name + ".Leave(" + Named(next) + "," + ParamText(kind) + ")");
    }

  public:
    static std::string Named(const IState* state) {
        const auto* component = dynamic_cast<const JournalStateComponent*>(state);
        return component ? component->name : (state ? "?" : "null");
    }
};

// Listens to the events of state components.
struct EventWatcher {
    Journal* journal;
    void OnStackEvent(IStackState* other, ChangeStateType kind, const std::any& param) {
        journal->push_back("event(" + JournalStateComponent::Named(other) + "," + ParamText(kind) +
                           "," + ParamText(param) + ")");
    }
    void OnStateEvent(IState* other, const std::any& p1, const std::any& p2) {
        const std::string id = other ? QuorelCore::TextFormat::Of("{0}", other->StateId()) : "null";
        journal->push_back("state-event(" + id + "," + ParamText(p1) + "," + ParamText(p2) + ")");
    }
};

class StackMachineComponentTest : public ::testing::Test {
  protected:
    StackMachineComponentTest() {
        runtime.Start("0_Main");
        host = Engine::SceneObject::Create("machine");
        machine = host->AddComponent<StackMachineComponeent<JournalStateComponent>>();
        a = MakeState("A");
        b = MakeState("B");
    }
    JournalStateComponent* MakeState(std::string name) {
        auto* state = Engine::SceneObject::Create(name)->AddComponent<JournalStateComponent>();
        state->name = std::move(name);
        state->journal = &journal;
        return state;
    }

    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Journal journal;
    Engine::SceneObject* host = nullptr;
    StackMachineComponeent<JournalStateComponent>* machine = nullptr;
    JournalStateComponent* a = nullptr;
    JournalStateComponent* b = nullptr;
};

TEST_F(StackMachineComponentTest, TheEngineStepsTheTopStateEachFrame) {
    machine->Push(a);
    machine->Push(b);
    journal.clear();
    runtime.RunFrames(1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "B.Update"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "B.Late"), journal.end());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Update"), 0);
    EXPECT_GT(machine->CurrentStateTime(), 0);
}

TEST_F(StackMachineComponentTest, ADestroyedStateComponentCountsAsNone) {
    machine->Push(a);
    machine->Push(b);
    Engine::Object::DestroyImmediate(b->GetSceneObject());
    journal.clear();
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_EQ(machine->StateNum(), 2);
    machine->Pop(1);
    EXPECT_EQ(journal, (Journal{"A.Enter(null,Pop)"}));
    Engine::Ref<JournalStateComponent> gone = MakeState("C");
    Engine::Object::DestroyImmediate(gone->GetSceneObject());
    EXPECT_THROW(machine->Push(gone), std::invalid_argument);
    EXPECT_EQ(machine->StateNum(), 1);
}

TEST_F(StackMachineComponentTest, DestroyingTheMachineStopsTheTopState) {
    machine->Push(a);
    machine->Push(b);
    journal.clear();
    Engine::Object::DestroyImmediate(host);
    EXPECT_EQ(journal, (Journal{"B.Leave(null,Stop)"}));
}

TEST_F(StackMachineComponentTest, StateEventsRunBeforeTheTypedHooks) {
    EventWatcher watcher{&journal};
    auto listener = StackStateEventAction::Of<&EventWatcher::OnStackEvent>(&watcher);
    b->OnLeaveEvent().Remove(listener);  // no event yet: nothing happens
    b->OnEentEvent().Add(listener);
    b->OnLeaveEvent().Add(listener);
    machine->Push(a);
    machine->Push(b, 4);
    machine->Pop(1, 5);
    b->OnEentEvent().Remove(StackStateEventAction::Of<&EventWatcher::OnStackEvent>(&watcher));
    machine->Push(b);
    EXPECT_EQ(journal, (Journal{"A.Enter(null,Push)", "A.Leave(B,Push)", "event(A,Push,4)",
                                "B.Enter(A,Push)", "event(A,Pop,5)", "B.Leave(A,Pop)",
                                "A.Enter(B,Pop)", "A.Leave(B,Push)", "B.Enter(A,Push)"}));
}

// A component state of a finite machine.
class NumberedComponentState : public BaseComponentState {
  public:
    uint32_t id = 0;
    uint32_t StateId() const override { return id; }
    void OnUpdate() override {}
    void OnFixedTick() override {}
    void OnLateTick() override {}
};

TEST_F(StackMachineComponentTest, ComponentStateForwardsEnterAndLeaveToItsEvents) {
    auto* one = host->AddComponent<NumberedComponentState>();
    auto* two = host->AddComponent<NumberedComponentState>();
    one->id = 1;
    two->id = 2;
    EventWatcher watcher{&journal};
    using Action = QuorelCore::StateEvent::Action;
    one->onLeave().Add(Action::Of<&EventWatcher::OnStateEvent>(&watcher));
    two->onEnter().Add(Action::Of<&EventWatcher::OnStateEvent>(&watcher));
    FiniteStateMachine fsm;
    fsm.RegisterState(one);
    fsm.RegisterState(two);
    fsm.SwitchState(1, 1);
    fsm.SwitchState(2, 2, 3);
    EXPECT_EQ(journal, (Journal{"state-event(2,2,3)", "state-event(1,2,3)"}));
}

}  // namespace
