#include "core/bus/BaseDispatcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/GameDataDispatcher.h"
#include "core/bus/Payload.h"
#include "core/bus/PreferencesDispatcher.h"
#include "engine/time/ThrowSite.h"
#include "support/CallRecorder.h"
#include "support/LogCapture.h"

namespace {

using QuorelCore::BaseDispatcher;
using QuorelCore::ListPool;
using QuorelCore::Payload;

class TestBus : public BaseDispatcher<TestBus, uint32_t, Payload> {};
class TextBus : public BaseDispatcher<TextBus, std::string, Payload> {};

using L = TestBus::ListenerType;

constexpr uint32_t kId = 7;
constexpr uint32_t kOtherId = 8;

// A receiver whose member functions are the handlers: listeners made from it
// twice compare equal, as modules make them.
struct Probe {
    std::string name;
    std::vector<std::string>* calls = nullptr;

    void On(const Payload&) { calls->push_back(name); }
    void Other(const Payload&) { calls->push_back(name + "*"); }
};

class BaseDispatcherTest : public ::testing::Test, protected BrixelTest::CallRecorder {
  protected:
    Probe& MakeProbe(std::string name) {
        return probes.emplace_back(Probe{std::move(name), &calls});
    }

    BrixelTest::LogCapture log;
    TestBus bus;
    std::deque<Probe> probes;
};

TEST_F(BaseDispatcherTest, TablesRunPriorityNormalFinallyOnceWhateverTheRegistrationOrder) {
    bus.AddOnceListener(kId, Rec("once1"));
    bus.AddFinallyListener(kId, Rec("finally1"));
    bus.AddListener(kId, Rec("normal1"));
    bus.AddPriorityListener(kId, Rec("priority1"));
    bus.AddListener(kId, Rec("normal2"));
    bus.AddOnceListener(kId, Rec("once2"));
    bus.AddListener(kOtherId, Rec("other"));

    bus.Dispatch(kId, 1);

    EXPECT_EQ((Calls{"priority1", "normal1", "normal2", "finally1", "once1", "once2"}), calls);
}

TEST_F(BaseDispatcherTest, OnceListenerRunsOnlyOnFirstDispatch) {
    bus.AddListener(kId, Rec("normal"));
    bus.AddOnceListener(kId, Rec("once"));

    bus.Dispatch(kId);
    bus.Dispatch(kId);

    EXPECT_EQ((Calls{"normal", "once", "normal"}), calls);
}

TEST_F(BaseDispatcherTest, EqualListenerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Probe& probe = MakeProbe("A");
    bus.AddListener(kId, L::Of<&Probe::On>(&probe));
    bus.AddListener(kId, L::Of<&Probe::On>(&probe));
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"A", "A"}), calls);

    calls.clear();
    bus.RemoveListener(kId, L::Of<&Probe::On>(&probe));
    EXPECT_TRUE(bus.ContainsListener(kId, L::Of<&Probe::On>(&probe)));
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"A"}), calls);
}

// Add, Contains and Remove behave alike on all four tables.
struct TableCase {
    const char* name;
    void (TestBus::*add)(uint32_t, const L&);
    void (TestBus::*remove)(uint32_t, const L&);
    bool (TestBus::*contains)(uint32_t, const L&) const;
};

class TableOpsTest : public BaseDispatcherTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableOpsTest, ListenerMadeAnewFindsAndRemovesTheRegisteredOne) {
    const TableCase& table = GetParam();
    Probe& probe = MakeProbe("A");
    Probe& stranger = MakeProbe("B");
    (bus.*table.add)(kId, L::Of<&Probe::On>(&probe));

    EXPECT_TRUE((bus.*table.contains)(kId, L::Of<&Probe::On>(&probe)));
    EXPECT_FALSE((bus.*table.contains)(kId, L::Of<&Probe::Other>(&probe)));
    EXPECT_FALSE((bus.*table.contains)(kId, L::Of<&Probe::On>(&stranger)));
    EXPECT_FALSE((bus.*table.contains)(kOtherId, L::Of<&Probe::On>(&probe)));

    // Removing what is not registered does nothing and logs nothing.
    (bus.*table.remove)(kId, L::Of<&Probe::On>(&stranger));
    (bus.*table.remove)(kOtherId, L::Of<&Probe::On>(&probe));
    EXPECT_TRUE((bus.*table.contains)(kId, L::Of<&Probe::On>(&probe)));

    (bus.*table.remove)(kId, L::Of<&Probe::On>(&probe));
    EXPECT_FALSE((bus.*table.contains)(kId, L::Of<&Probe::On>(&probe)));
    bus.Dispatch(kId);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(0u, log.Count());
}

TEST_P(TableOpsTest, RemovalThatEmptiesAListGivesItBackToThePool) {
    const TableCase& table = GetParam();
    Probe& probe = MakeProbe("A");
    (bus.*table.add)(kId, L::Of<&Probe::On>(&probe));
    const int32_t resting = ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountInactive();
    (bus.*table.remove)(kId, L::Of<&Probe::On>(&probe));
    EXPECT_EQ(resting + 1, ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountInactive());
}

INSTANTIATE_TEST_SUITE_P(
    AllTables, TableOpsTest,
    ::testing::Values(TableCase{"Priority", &TestBus::AddPriorityListener,
                                &TestBus::RemovePriorityListener,
                                &TestBus::ContainsPriorityListener},
                      TableCase{"Normal", &TestBus::AddListener, &TestBus::RemoveListener,
                                &TestBus::ContainsListener},
                      TableCase{"Finally", &TestBus::AddFinallyListener,
                                &TestBus::RemoveFinallyListener, &TestBus::ContainsFinallyListener},
                      TableCase{"Once", &TestBus::AddOnceListener, &TestBus::RemoveOnceListener,
                                &TestBus::ContainsOnceListener}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(BaseDispatcherTest, ExceptionOfOneOfTwoListenersIsLoggedAndTheOthersRun) {
    bus.AddListener(kId, Throwing("first"));
    bus.AddListener(kId, Rec("second"));
    bus.AddFinallyListener(kId, Rec("finally"));
    bus.AddOnceListener(kId, Rec("once"));

    EXPECT_NO_THROW(bus.Dispatch(kId));

    EXPECT_EQ((Calls{"first", "second", "finally", "once"}), calls);
    EXPECT_EQ((Calls{"std::runtime_error: first failed"}), log.Heads(Engine::LogType::Error));
}

// How a guarded listener's exception is logged: its type and message, then the
// stack of the place that raised it when it came through Engine::Raise, and
// otherwise the frames that caught it.
struct LoggedFailure {
    const char* name;
    std::function<void()> fail;
    std::string head;
    std::string stackTitle;
    std::string firstFrame;  // how the first frame line starts, when that is known
};

class GuardedListenerLogTest : public BaseDispatcherTest,
                               public ::testing::WithParamInterface<LoggedFailure> {};

TEST_P(GuardedListenerLogTest, ErrorLineHasTypeMessageAndStack) {
    const LoggedFailure& failure = GetParam();
    bus.AddListener(kId, L::FromFunction([&](const Payload&) { failure.fail(); }));
    bus.AddListener(kId, Rec("second"));

    EXPECT_NO_THROW(bus.Dispatch(kId));

    EXPECT_EQ((Calls{"second"}), calls);
    const Calls errors = log.Texts(Engine::LogType::Error);
    ASSERT_EQ(1u, errors.size());
    const std::string& text = errors[0];
    const std::size_t title = text.find('\n') + 1;
    const std::size_t frames = text.find('\n', title) + 1;
    ASSERT_NE(0u, title) << text;
    ASSERT_NE(0u, frames) << text;
    EXPECT_EQ(failure.head, text.substr(0, title - 1));
    EXPECT_EQ(failure.stackTitle, text.substr(title, frames - title - 1));
    EXPECT_EQ(0u, text.compare(frames, failure.firstFrame.size(), failure.firstFrame)) << text;
}

}  // namespace

// Named so that the test program exports it and a raised stack can name it.
namespace BusFailureProbe {
[[gnu::noinline]] void RaiseFromListener() {
    Engine::Raise<std::invalid_argument>("raised in a listener");
}
}  // namespace BusFailureProbe

namespace {

INSTANTIATE_TEST_SUITE_P(
    Failures, GuardedListenerLogTest,
    ::testing::Values(LoggedFailure{"Thrown", [] { throw std::runtime_error("thrown"); },
                                    "std::runtime_error: thrown", "Stack where caught:", "  at "},
                      LoggedFailure{
                          "Raised", [] { BusFailureProbe::RaiseFromListener(); },
                          "std::invalid_argument: raised in a listener",
                          "Stack where raised:", "  at BusFailureProbe::RaiseFromListener()+0x"},
                      LoggedFailure{"NotAStdException", [] { throw 42; }, "unknown exception",
                                    "Stack where caught:", "  at "}),
    [](const ::testing::TestParamInfo<LoggedFailure>& info) {
        return std::string(info.param.name);
    });

TEST_F(BaseDispatcherTest, AThrownValueThatIsNoStdExceptionIsLoggedToo) {
    bus.AddListener(kId, L::FromFunction([](const Payload&) { throw 42; }));
    bus.AddListener(kId, Rec("second"));
    bus.AddFinallyListener(kId, Rec("finally"));

    EXPECT_NO_THROW(bus.Dispatch(kId));

    EXPECT_EQ((Calls{"second", "finally"}), calls);
    EXPECT_EQ((Calls{"unknown exception"}), log.Heads(Engine::LogType::Error));
}

TEST_F(BaseDispatcherTest, ExceptionOfALoneListenerLeavesDispatchAndKeepsTheOnceList) {
    L thrower = Throwing("lone");
    bus.AddListener(kId, thrower);
    bus.AddFinallyListener(kId, Rec("finally"));
    L once = Rec("once");
    bus.AddOnceListener(kId, once);

    EXPECT_THROW(bus.Dispatch(kId), std::runtime_error);
    EXPECT_EQ((Calls{"lone"}), calls);
    EXPECT_EQ(0u, log.Count());
    EXPECT_TRUE(bus.ContainsOnceListener(kId, once));

    calls.clear();
    bus.RemoveListener(kId, thrower);
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"finally", "once"}), calls);
}

TEST_F(BaseDispatcherTest, DispatchOfAnIdWithoutListenersDoesNothing) {
    bus.AddListener(kOtherId, Rec("other"));
    bus.Dispatch(kId, 5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(0u, log.Count());
}

TEST_F(BaseDispatcherTest, EveryListenerReceivesTheSamePayloadObject) {
    const Payload payload = std::string("coins");
    std::vector<const Payload*> seen;
    auto remember = L::FromFunction([&](const Payload& p) { seen.push_back(&p); });
    bus.AddPriorityListener(kId, remember);
    bus.AddListener(kId, remember);
    bus.AddListener(kId, remember);
    bus.Dispatch(kId, payload);
    EXPECT_EQ((std::vector<const Payload*>{&payload, &payload, &payload}), seen);
}

TEST_F(BaseDispatcherTest, NullptrMeansNoPayloadWhileZeroStaysANumber) {
    std::vector<Payload> seen;
    bus.AddListener(kId, L::FromFunction([&](const Payload& p) { seen.push_back(p); }));
    bus.Dispatch(kId, nullptr);
    bus.Dispatch(kId);
    bus.Dispatch(kId, 0);
    ASSERT_EQ(3u, seen.size());
    EXPECT_FALSE(seen[0].has_value());
    EXPECT_FALSE(seen[1].has_value());
    EXPECT_EQ(0, std::any_cast<int>(seen[2]));
}

// --- Changes made by listeners while a dispatch runs ---

TEST_F(BaseDispatcherTest, FinallyListenerAddedByANormalListenerRunsInTheSameDispatch) {
    bus.AddListener(kId, Rec("normal", [&](const Payload&) {
                        bus.AddFinallyListener(kId, Rec("late finally"));
                    }));
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"normal", "late finally"}), calls);
}

TEST_F(BaseDispatcherTest, NormalListenerAddedDuringTheNormalTurnRunsFromTheNextDispatch) {
    bool added = false;
    bus.AddListener(kId, Rec("first", [&](const Payload&) {
                        if (!added) {
                            added = true;
                            bus.AddListener(kId, Rec("second"));
                        }
                    }));
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"first"}), calls);
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"first", "first", "second"}), calls);
}

TEST_F(BaseDispatcherTest, ListenerRemovedFromALaterTableDoesNotRun) {
    L finallyListener = Rec("finally");
    bus.AddFinallyListener(kId, finallyListener);
    bus.AddListener(kId, Rec("normal", [&](const Payload&) {
                        bus.RemoveFinallyListener(kId, finallyListener);
                    }));
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"normal"}), calls);
}

TEST_F(BaseDispatcherTest, SiblingRemovedDuringTheTurnStillRunsButNotNextTime) {
    L b = Rec("B");
    bus.AddListener(kId, Rec("A", [&](const Payload&) { bus.RemoveListener(kId, b); }));
    bus.AddListener(kId, b);
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"A", "B"}), calls);
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"A", "B", "A"}), calls);
}

TEST_F(BaseDispatcherTest, OnceListenerAddedDuringTheOnceTurnNeverRuns) {
    bus.AddOnceListener(kId, Rec("once", [&](const Payload&) {
                            bus.AddOnceListener(kId, Rec("added during turn"));
                        }));
    bus.Dispatch(kId);
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"once"}), calls);
    EXPECT_EQ(0u, log.Count());
}

TEST_F(BaseDispatcherTest, NestedDispatchRunsAllTablesBeforeTheOuterGoesOn) {
    int depth = 0;
    bus.AddPriorityListener(kId, Rec("priority"));
    bus.AddListener(kId, Rec("normal", [&](const Payload&) {
                        if (depth++ == 0) {
                            bus.Dispatch(kId);
                        }
                    }));
    bus.AddFinallyListener(kId, Rec("finally"));
    bus.AddOnceListener(kId, Rec("once"));

    bus.Dispatch(kId);

    EXPECT_EQ((Calls{"priority", "normal", "priority", "normal", "finally", "once", "finally"}),
              calls);
}

// The lone listener's list is let go while the listener runs, and a nested add
// starts a new one.
TEST_F(BaseDispatcherTest, LoneListenerMayRemoveItselfAndAddAnother) {
    L self;
    const std::string tail(64, 'x');
    self = L::FromFunction([&, tail](const Payload&) {
        bus.RemoveListener(kId, self);
        bus.AddListener(kId, Rec("replacement"));
        calls.push_back("self saw " + std::to_string(tail.size()));
    });
    bus.AddListener(kId, self);

    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"self saw 64"}), calls);
    EXPECT_FALSE(bus.ContainsListener(kId, self));

    self = L();
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"self saw 64", "replacement"}), calls);
}

// The bus is the only owner of this listener's state: clearing it while the
// listener runs must not free what the listener still reads (AddressSanitizer
// reports it otherwise).
TEST_F(BaseDispatcherTest, LoneListenerMayClearTheBusWhileItRuns) {
    const std::string tail(64, 'z');
    bus.AddListener(kId, L::FromFunction([this, tail](const Payload&) {
                        bus.Clear();
                        bus.AddListener(kId, Rec("replacement"));
                        calls.push_back("saw " + tail.substr(0, 3));
                    }));
    bus.Dispatch(kId);
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"saw zzz", "replacement"}), calls);
}

TEST_F(BaseDispatcherTest, ListenerMayEmptyItsTableAndRefillItDuringTheTurn) {
    L a;
    L b = Rec("B");
    const std::string tail(64, 'y');
    a = L::FromFunction([&, tail](const Payload&) {
        bus.RemoveListener(kId, a);
        bus.RemoveListener(kId, b);
        bus.AddListener(kId, Rec("C"));
        calls.push_back("A saw " + std::to_string(tail.size()));
    });
    bus.AddListener(kId, a);
    bus.AddListener(kId, b);

    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"A saw 64", "B"}), calls);
    a = L();
    b = L();
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"A saw 64", "B", "C"}), calls);
}

TEST_F(BaseDispatcherTest, ClearFromInsideAListenerStopsTheLaterTables) {
    const std::string tail(64, 'w');
    bus.AddListener(kId, L::FromFunction([this, tail](const Payload&) {
                        bus.Clear();
                        calls.push_back("clears " + tail.substr(0, 1));
                    }));
    bus.AddListener(kId, Rec("sibling"));
    bus.AddFinallyListener(kId, Rec("finally"));
    bus.AddOnceListener(kId, Rec("once"));
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"clears w", "sibling"}), calls);
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"clears w", "sibling"}), calls);
}

// --- What a turn borrows from the list pool ---

TEST_F(BaseDispatcherTest, ATurnThatChangesNothingBorrowsNoList) {
    for (const char* name : {"a", "b", "c"}) {
        bus.AddListener(kId, Rec(name));
    }
    bus.AddListener(kOtherId, Rec("other"));
    bus.Dispatch(kId);
    const auto& pool = ListPool<QuorelCore::ListenerSlot>::s_ListPool();
    const int32_t all = pool.CountAll();
    const int32_t resting = pool.CountInactive();
    bus.Dispatch(kId);
    bus.Dispatch(kOtherId);
    EXPECT_EQ(all, pool.CountAll());
    EXPECT_EQ(resting, pool.CountInactive());
}

// A change made while the turn runs goes to a pooled copy; the list the turn
// was reading goes back to the pool when it ends, so nothing stays borrowed.
TEST_F(BaseDispatcherTest, ListsChangedDuringATurnGoBackToThePoolAfterIt) {
    const auto& pool = ListPool<QuorelCore::ListenerSlot>::s_ListPool();
    L b = Rec("B");
    bus.AddListener(kId, Rec("A", [&](const Payload&) {
                        bus.RemoveListener(kId, b);
                        bus.AddListener(kId, Rec("C"));
                    }));
    bus.AddListener(kId, b);
    const int32_t active = pool.CountActive();

    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"A", "B"}), calls);
    EXPECT_EQ(active, pool.CountActive());

    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"A", "B", "A", "C"}), calls);
    EXPECT_EQ(active, pool.CountActive());
}

TEST_F(BaseDispatcherTest, NestedTurnsOfOneListKeepTheirOwnSetsWhenAnInnerListenerChangesIt) {
    int depth = 0;
    L c = Rec("C");
    bus.AddListener(kId, Rec("A", [&](const Payload&) {
                        if (depth++ == 0) {
                            bus.Dispatch(kId);
                        }
                    }));
    bus.AddListener(kId, Rec("B", [&](const Payload&) { bus.RemoveListener(kId, c); }));
    bus.AddListener(kId, c);
    const int32_t active = ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountActive();

    bus.Dispatch(kId);
    // The inner turn removes C and still runs it; so does the outer one.
    EXPECT_EQ((Calls{"A", "A", "B", "C", "B", "C"}), calls);
    EXPECT_EQ(active, ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountActive());
    calls.clear();
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"A", "B"}), calls);
}

TEST_F(BaseDispatcherTest, ClearDuringATurnStillGivesNoListBack) {
    bus.AddListener(kId, Rec("clears", [&](const Payload&) { bus.Clear(); }));
    bus.AddListener(kId, Rec("sibling"));
    bus.AddFinallyListener(kId, Rec("finally"));
    const int32_t resting = ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountInactive();
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"clears", "sibling"}), calls);
    EXPECT_EQ(resting, ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountInactive());
}

// Ids close together are indexed and ids far apart are hashed; either way an
// id reaches only its own listeners, and removal leaves the others alone.
TEST_F(BaseDispatcherTest, IdsCloseTogetherAndFarApartEachReachOnlyTheirListeners) {
    const uint32_t ids[] = {7, 8, 19921129, 0, 1030, 300000, 4294967295u, 6};
    for (uint32_t id : ids) {
        bus.AddListener(id, Rec(std::to_string(id)));
    }
    for (uint32_t id : ids) {
        calls.clear();
        bus.Dispatch(id);
        EXPECT_EQ(Calls{std::to_string(id)}, calls);
    }
    calls.clear();
    bus.Dispatch(9);
    bus.Dispatch(19921130);
    EXPECT_TRUE(calls.empty());
    L far = Rec("far");
    bus.AddListener(300000, far);
    bus.RemoveListener(300000, far);
    bus.Dispatch(300000);
    bus.Dispatch(7);
    EXPECT_EQ((Calls{"300000", "7"}), calls);
}

// --- Lists, clearing and the singleton ---

TEST_F(BaseDispatcherTest, ClearDropsListsWithoutGivingThemBack) {
    bus.AddListener(kId, Rec("a"));
    bus.AddOnceListener(kOtherId, Rec("b"));
    const int32_t resting = ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountInactive();
    bus.Clear();
    EXPECT_EQ(resting, ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountInactive());
    bus.Dispatch(kId);
    bus.Dispatch(kOtherId);
    EXPECT_TRUE(calls.empty());
}

TEST_F(BaseDispatcherTest, InstanceIsOneBusPerConcreteClassThatClearKeeps) {
    auto* app = QuorelCore::AppDispatcher::Instance();
    EXPECT_EQ(app, QuorelCore::AppDispatcher::Instance());
    app->AddListener(1, Rec("app"));
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(1);
    EXPECT_TRUE(calls.empty());
    app->Clear();
    EXPECT_EQ(app, QuorelCore::AppDispatcher::Instance());
}

TEST_F(BaseDispatcherTest, DisposeMakesTheNextInstanceANewEmptyBus) {
    auto* old = QuorelCore::AppDispatcher::Instance();
    old->AddListener(1, Rec("old"));
    old->Dispose();
    auto* fresh = QuorelCore::AppDispatcher::Instance();
    EXPECT_NE(old, fresh);
    fresh->Dispatch(1);
    old->Dispatch(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(BaseDispatcherTest, TextIdsMatchByExactCharacters) {
    TextBus text;
    text.AddListener("Preferences_coin", Rec("coin"));
    text.Dispatch(std::string("Preferences_coin"));
    text.Dispatch(std::string_view("Preferences_coin"));
    text.Dispatch("preferences_coin");
    text.Dispatch("Preferences_coin ");
    EXPECT_EQ((Calls{"coin", "coin"}), calls);
}

TEST_F(BaseDispatcherTest, TypedChangeBusHandsItsChangeValueToListeners) {
    using Bus = QuorelCore::PreferencesDispatcher<int64_t>;
    Bus* prefs = Bus::Instance();
    std::vector<std::pair<int64_t, int64_t>> seen;
    prefs->AddListener("Preferences_data_ver",
                       Bus::ListenerType::FromFunction([&](const auto& change) {
                           seen.emplace_back(change.oldValue, change.newValue);
                       }));
    prefs->changeValue = {4, 5};
    prefs->Dispatch("Preferences_data_ver", prefs->changeValue);
    EXPECT_EQ((std::vector<std::pair<int64_t, int64_t>>{{4, 5}}), seen);

    // The untyped bus of the same family carries no change value.
    using Untyped = QuorelCore::GameDataDispatcher<>;
    bool ran = false;
    Untyped::Instance()->AddListener(
        "GameData_data_ver",
        Untyped::ListenerType::FromFunction([&](const Payload& p) { ran = !p.has_value(); }));
    Untyped::Instance()->Dispatch("GameData_data_ver");
    EXPECT_TRUE(ran);
}

}  // namespace
