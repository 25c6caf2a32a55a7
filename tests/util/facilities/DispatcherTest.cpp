/*
 * Checks a dispatcher that keeps three listener tables per id and runs them in the order priority,
 * normal, once, passing each listener a single Payload. The fixture takes Rec, Throwing and calls
 * from CallRecorder, so a test registers named listeners, dispatches, and compares the names in
 * calling order. Cases that hold for all three tables are written once and run through function
 * pointers for each table. Other tests change the listeners in the middle of a dispatch, or count
 * the lists resting in the shared pool to see when a table gives one back.
 */
#include "util/facilities/Dispatcher.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/bus/Payload.h"
#include "core/pool/ListPool.h"
#include "support/CallRecorder.h"
#include "support/LogCapture.h"

namespace {

using QuorelCore::Dispatcher;
using QuorelCore::Payload;
using Calls = BrixelTest::CallRecorder::Calls;

enum class Msg : int32_t { Open = 1, Close = 2 };
using Bus = Dispatcher<Msg>;
using L = Bus::ListenerType;

// CallRecorder is a base and bus a member, so the recorder is destroyed after the bus and outlives
// the listeners registered there.
class DispatcherTest : public ::testing::Test, protected BrixelTest::CallRecorder {
  protected:
    BrixelTest::LogCapture log;
    Bus bus;
};

// The once listener is registered first and still runs last, and only in the first dispatch: four
// names, then three. Within the normal table the registration order holds.
TEST_F(DispatcherTest, TablesRunPriorityNormalOnceWhateverTheRegistrationOrder) {
    bus.AddOnceListener(Msg::Open, Rec("once"));
    bus.AddListener(Msg::Open, Rec("normal1"));
    bus.AddPriorityListener(Msg::Open, Rec("priority"));
    bus.AddListener(Msg::Open, Rec("normal2"));
    bus.AddListener(Msg::Close, Rec("close"));

    bus.Dispatch(Msg::Open);
    bus.Dispatch(Msg::Open);

    EXPECT_EQ((Calls{"priority", "normal1", "normal2", "once", "priority", "normal1", "normal2"}),
              calls);
}

TEST_F(DispatcherTest, ListenersReceiveTheValueOrNothing) {
    std::vector<Payload> seen;
    bus.AddListener(Msg::Open, L::FromFunction([&](const Payload& p) { seen.push_back(p); }));
    bus.Dispatch(Msg::Open, std::string("shop"));
    bus.Dispatch(Msg::Open);
    // A null pointer counts as no value and gives an empty payload, whereas the 0 below is a value
    // of type int.
    bus.Dispatch(Msg::Open, nullptr);
    bus.Dispatch(Msg::Open, 0);
    ASSERT_EQ(4u, seen.size());
    // any_cast demands the exact stored type, which is why the dispatch above passes a std::string
    // and not a bare literal.
    EXPECT_EQ("shop", std::any_cast<std::string>(seen[0]));
    EXPECT_FALSE(seen[1].has_value());
    EXPECT_FALSE(seen[2].has_value());
    EXPECT_EQ(0, std::any_cast<int>(seen[3]));
}

TEST_F(DispatcherTest, TwoBusesKeepSeparateListeners) {
    Bus other;
    bus.AddListener(Msg::Open, Rec("mine"));
    other.AddListener(Msg::Open, Rec("other"));
    // The two buses use the same id, so a table shared between them would show up at once as extra
    // names in calls.
    other.AddOnceListener(Msg::Open, Rec("other once"));
    bus.Dispatch(Msg::Open);
    EXPECT_EQ((Calls{"mine"}), calls);
    other.Dispatch(Msg::Open);
    EXPECT_EQ((Calls{"mine", "other", "other once"}), calls);
}

// Add and Remove behave alike on the three tables.
struct TableCase {
    // Becomes the suffix of the generated test names, so it must be unique among the cases and
    // made of letters, digits or underscores.
    const char* name;
    // Plain function pointers: the lambdas assigned to them may capture nothing, so the bus and
    // the id come in as arguments.
    void (*add)(Bus&, Msg, const L&);
    void (*remove)(Bus&, Msg, const L&);
};

class DispatcherTableTest : public DispatcherTest,
                            public ::testing::WithParamInterface<TableCase> {};

// The unknown listener and the wrong id change nothing, and the one valid removal takes one of the
// two equal entries. A single "A" is left, for the once table too, because there is just one
// dispatch.
TEST_P(DispatcherTableTest, RemovalTakesTheFirstEqualListenerAndIgnoresTheUnknown) {
    const TableCase& table = GetParam();
    const L a = Rec("A");
    table.add(bus, Msg::Open, a);
    table.add(bus, Msg::Open, a);

    table.remove(bus, Msg::Open, Rec("stranger"));
    table.remove(bus, Msg::Close, a);
    table.remove(bus, Msg::Open, a);
    bus.Dispatch(Msg::Open);

    EXPECT_EQ((Calls{"A"}), calls);
    EXPECT_EQ(0u, log.Count());
}

TEST_P(DispatcherTableTest, RemovalThatEmptiesAListGivesItBackToThePool) {
    const TableCase& table = GetParam();
    const L a = Rec("A");
    table.add(bus, Msg::Open, a);
    // Counted after the add and before the removal, so the expected difference is exactly the one
    // list that the removal empties.
    const int32_t resting = QuorelCore::ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountInactive();
    table.remove(bus, Msg::Open, a);
    EXPECT_EQ(resting + 1, QuorelCore::ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountInactive());
    bus.Dispatch(Msg::Open);
    EXPECT_TRUE(calls.empty());
}

// Each case pairs an add with the remove of the same table; mixing the two would make the removals
// miss and the tests fail.
INSTANTIATE_TEST_SUITE_P(
    AllTables, DispatcherTableTest,
    ::testing::Values(
        TableCase{"Priority", [](Bus& b, Msg id, const L& l) { b.AddPriorityListener(id, l); },
                  [](Bus& b, Msg id, const L& l) { b.RemovePriorityListener(id, l); }},
        TableCase{"Normal", [](Bus& b, Msg id, const L& l) { b.AddListener(id, l); },
                  [](Bus& b, Msg id, const L& l) { b.RemoveListener(id, l); }},
        TableCase{"Once", [](Bus& b, Msg id, const L& l) { b.AddOnceListener(id, l); },
                  [](Bus& b, Msg id, const L& l) { b.RemoveOnceListener(id, l); }}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// Running the once table uses up its list, so the list returns to the pool without any explicit
// removal.
TEST_F(DispatcherTest, ConsumedOnceListGoesBackToThePool) {
    bus.AddOnceListener(Msg::Open, Rec("once"));
    const int32_t resting = QuorelCore::ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountInactive();
    bus.Dispatch(Msg::Open);
    EXPECT_EQ(resting + 1, QuorelCore::ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountInactive());
}

// Two listeners in the normal table mean that the failure is logged and the walk continues,
// through "second" and on to the once table.
TEST_F(DispatcherTest, ExceptionOfOneOfTwoListenersIsLoggedAndTheOthersRun) {
    bus.AddListener(Msg::Open, Throwing("first"));
    bus.AddListener(Msg::Open, Rec("second"));
    bus.AddOnceListener(Msg::Open, Rec("once"));

    EXPECT_NO_THROW(bus.Dispatch(Msg::Open));

    EXPECT_EQ((Calls{"first", "second", "once"}), calls);
    EXPECT_EQ((Calls{"std::runtime_error: first failed"}), log.Heads(Engine::LogType::Error));
}

// Being alone is judged per table: the once listener under the same id does not stop the normal
// table's single listener from throwing to the caller.
TEST_F(DispatcherTest, ExceptionOfALoneListenerStopsTheDispatchAndKeepsTheOnceList) {
    const L thrower = Throwing("lone");
    bus.AddListener(Msg::Open, thrower);
    bus.AddOnceListener(Msg::Open, Rec("once"));

    EXPECT_THROW(bus.Dispatch(Msg::Open), std::runtime_error);
    EXPECT_EQ((Calls{"lone"}), calls);
    EXPECT_EQ(0u, log.Count());

    // The exception left before the turn of the once table, so its listener is still waiting. The
    // next dispatch runs it, and the one after that finds nothing.
    bus.RemoveListener(Msg::Open, thrower);
    bus.Dispatch(Msg::Open);
    bus.Dispatch(Msg::Open);
    EXPECT_EQ((Calls{"lone", "once"}), calls);
}

// The late listener is neither run in the current turn nor kept for the next dispatch. To be heard
// again, a once listener must therefore be registered outside its own turn.
TEST_F(DispatcherTest, OnceListenerAddedDuringTheOnceTurnNeverRuns) {
    bus.AddOnceListener(Msg::Open, Rec("once", [&](const Payload&) {
                            bus.AddOnceListener(Msg::Open, Rec("added during turn"));
                        }));
    bus.Dispatch(Msg::Open);
    bus.Dispatch(Msg::Open);
    EXPECT_EQ((Calls{"once"}), calls);
}

TEST_F(DispatcherTest, SiblingRemovedDuringTheTurnStillRunsButNotNextTime) {
    const L b = Rec("B");
    // A removes its sibling while the table is being walked. The walk still reaches B this time,
    // and the second dispatch finds A alone.
    bus.AddListener(Msg::Open, Rec("A", [&](const Payload&) { bus.RemoveListener(Msg::Open, b); }));
    bus.AddListener(Msg::Open, b);
    bus.Dispatch(Msg::Open);
    bus.Dispatch(Msg::Open);
    EXPECT_EQ((Calls{"A", "B", "A"}), calls);
}

TEST_F(DispatcherTest, DispatchOfAnIdWithoutListenersDoesNothing) {
    bus.AddListener(Msg::Close, Rec("close"));
    bus.Dispatch(Msg::Open, 5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(0u, log.Count());
}

TEST_F(DispatcherTest, ClearDropsEveryListenerAndTheBusStaysUsable) {
    bus.AddPriorityListener(Msg::Open, Rec("priority"));
    bus.AddListener(Msg::Open, Rec("normal"));
    bus.AddOnceListener(Msg::Close, Rec("once"));
    const int32_t resting = QuorelCore::ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountInactive();

    bus.Clear();
    // Unlike a removal that empties a list, Clear leaves the pool count as it was, although three
    // lists were in use: two under Open and one under Close.
    EXPECT_EQ(resting, QuorelCore::ListPool<QuorelCore::ListenerSlot>::s_ListPool().CountInactive());
    bus.Dispatch(Msg::Open);
    bus.Dispatch(Msg::Close);
    EXPECT_TRUE(calls.empty());

    bus.AddListener(Msg::Open, Rec("after"));
    bus.Dispatch(Msg::Open);
    EXPECT_EQ((Calls{"after"}), calls);
}

// All three listeners share one id, so a single dispatch after Dispose covers the three tables.
TEST_F(DispatcherTest, DisposeLeavesNoListener) {
    bus.AddPriorityListener(Msg::Open, Rec("priority"));
    bus.AddListener(Msg::Open, Rec("normal"));
    bus.AddOnceListener(Msg::Open, Rec("once"));
    bus.Dispose();
    bus.Dispatch(Msg::Open);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatcherTest, TextIdsCompareByTheirExactCharacters) {
    Dispatcher<std::string> texts;
    texts.AddListener("Shop", Rec("Shop"));
    // Differs from the registered key in one letter's case and reaches nobody. The literal and the
    // std::string below it are the same key.
    texts.Dispatch("shop");
    texts.Dispatch(std::string("Shop"));
    EXPECT_EQ((Calls{"Shop"}), calls);
}

}  // namespace
