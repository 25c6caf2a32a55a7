/*
 * Checks how a bus with integer ids delivers calls to listeners that take different argument
 * lists. A test registers listeners built from a Probe or a lambda, dispatches an id with
 * arguments, then compares the texts gathered in calls and the captured log. One error rule runs
 * through the tests: a lone listener's exception reaches the caller, while among several listeners
 * it is logged and the others still run. The bus is a singleton that outlives a test, so the
 * fixture disposes it at the end to keep listeners out of the next test.
 */
#include "util/facilities/BaseGenericDispatcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/pool/ListPool.h"
#include "support/LogCapture.h"
#include "util/facilities/GenericListener.h"
#include "util/text/TextFormat.h"

namespace {

using QuorelCore::BaseGenericDispatcher;
using QuorelCore::GenericListener;
using QuorelCore::ListenerShapeMismatch;
using Calls = std::vector<std::string>;
using QuorelCore::TextFormat;

// Each class passes itself as the template argument and so gets an Instance() of its own. OtherBus
// serves to show that disposing TestBus leaves other buses alone.
class TestBus : public BaseGenericDispatcher<TestBus> {};
class OtherBus : public BaseGenericDispatcher<OtherBus> {};

constexpr int32_t kId = 3;
constexpr int32_t kOtherId = -4;

// Handlers of every shape; listeners made from one probe twice compare equal.
struct Probe {
    std::string name;
    // Not owned: it points at the fixture's calls, so a probe must not be called once the test
    // object is gone.
    Calls* calls = nullptr;

    void None() { calls->push_back(name + "()"); }
    void Int(int32_t a) { calls->push_back(TextFormat::Of("{0}({1})", name, a)); }
    // Same signature as Int, with a star in the output. Shape and target are equal, so removal has
    // to tell the two apart by the method itself.
    void OtherInt(int32_t a) { calls->push_back(TextFormat::Of("{0}*({1})", name, a)); }
    void Two(int32_t a, const std::string& b) {
        calls->push_back(TextFormat::Of("{0}({1},{2})", name, a, b));
    }
    // A const handler, so the listener factory has to accept const member functions as well. The
    // bool is spelled out by hand: 7, 8, true gives "p(7,8,true)".
    void Three(int32_t a, int64_t b, bool c) const {
        calls->push_back(TextFormat::Of("{0}({1},{2},{3})", name, a, b, c ? "true" : "false"));
    }
    // The char is turned into a one-letter string before formatting, so 'y' is expected as the
    // letter y.
    void Four(double a, float b, const std::string& c, char d) {
        calls->push_back(TextFormat::Of("{0}({1},{2},{3},{4})", name, a, b, c, std::string(1, d)));
    }
};

class BaseGenericDispatcherTest : public ::testing::Test {
  protected:
    // Goes through Instance() and not through bus, because a test may have replaced the singleton
    // while bus still refers to the old one. The body runs before the members are destroyed, so
    // the listeners are dropped while the probes they point at still exist.
    ~BaseGenericDispatcherTest() override { TestBus::Instance()->Dispose(); }

    // Probes sit behind unique_ptr so that their addresses stay fixed when the vector grows.
    // Listeners are made from those addresses, and a test may hold one reference across a second
    // MakeProbe.
    Probe& MakeProbe(std::string name) {
        probes.push_back(std::make_unique<Probe>(Probe{std::move(name), &calls}));
        return *probes.back();
    }
    // Records its name before it throws, so calls shows that the listener was reached even though
    // it failed.
    GenericListener Throwing(std::string name) {
        return GenericListener::FromFunction([this, name]() {
            calls.push_back(name);
            throw std::runtime_error(name + " failed");
        });
    }

    BrixelTest::LogCapture log;
    TestBus& bus = *TestBus::Instance();
    Calls calls;
    std::vector<std::unique_ptr<Probe>> probes;
};

// Each id has one listener, so a shape mismatch would be thrown out of Dispatch and end the test,
// not just be logged.
TEST_F(BaseGenericDispatcherTest, EachShapeReceivesTheArgumentsOfItsDispatch) {
    Probe& p = MakeProbe("p");
    bus.AddListener(0, GenericListener::Of<&Probe::None>(&p));
    bus.AddListener(1, GenericListener::Of<&Probe::Int>(&p));
    bus.AddListener(2, GenericListener::Of<&Probe::Two>(&p));
    bus.AddListener(3, GenericListener::Of<&Probe::Three>(&p));
    bus.AddListener(4, GenericListener::Of<&Probe::Four>(&p));

    bus.Dispatch(0);
    bus.Dispatch(1, int32_t{5});
    // Here and below the types are written out because deduction would take them from the
    // literals: "six" is a character array and 8 an int, which are other shapes than std::string
    // and int64_t. Two declares const std::string& and is still matched by std::string.
    bus.Dispatch<int32_t, std::string>(2, 6, "six");
    bus.Dispatch<int32_t, int64_t, bool>(3, 7, 8, true);
    bus.Dispatch<double, float, std::string, char>(4, 0.5, 1.5f, "x", 'y');

    EXPECT_EQ((Calls{"p()", "p(5)", "p(6,six)", "p(7,8,true)", "p(0.5,1.5,x,y)"}), calls);
    EXPECT_EQ(0u, log.Count());
}

TEST_F(BaseGenericDispatcherTest, LoneListenerOfAnotherShapeFailsAtTheCaller) {
    Probe& p = MakeProbe("p");
    bus.AddListener(kId, GenericListener::Of<&Probe::Int>(&p));

    EXPECT_THROW(bus.Dispatch(kId), ListenerShapeMismatch);
    // The shape is the exact types: a wider number is another shape.
    EXPECT_THROW(bus.Dispatch<int64_t>(kId, 5), ListenerShapeMismatch);
    EXPECT_THROW((bus.Dispatch<int32_t, int32_t>(kId, 5, 6)), ListenerShapeMismatch);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(0u, log.Count());

    // The failed dispatches leave the listener registered, and the exact shape still reaches it.
    bus.Dispatch(kId, int32_t{5});
    EXPECT_EQ((Calls{"p(5)"}), calls);
}

// A second listener under the id turns throwing into logging. The empty argument list fits None
// only, so Int is reported and "p()" still appears.
TEST_F(BaseGenericDispatcherTest, MismatchAmongSeveralListenersIsLoggedAndTheOthersRun) {
    Probe& p = MakeProbe("p");
    bus.AddListener(kId, GenericListener::Of<&Probe::Int>(&p));
    bus.AddListener(kId, GenericListener::Of<&Probe::None>(&p));

    EXPECT_NO_THROW(bus.Dispatch(kId));

    EXPECT_EQ((Calls{"p()"}), calls);
    // The message spells the type as int although the handler declares int32_t.
    EXPECT_EQ((Calls{"QuorelCore::ListenerShapeMismatch: a listener taking (int) cannot be called "
                     "with the arguments ()"}),
              log.Heads(Engine::LogType::Error));
}

// Listeners under one id are tried in registration order whatever their shape: the int dispatch
// runs Int, fails on Two and goes on to OtherInt.
TEST_F(BaseGenericDispatcherTest, ListenersOfSeveralShapesShareAnId) {
    Probe& p = MakeProbe("p");
    bus.AddListener(kId, GenericListener::Of<&Probe::Int>(&p));
    bus.AddListener(kId, GenericListener::Of<&Probe::Two>(&p));
    bus.AddListener(kId, GenericListener::Of<&Probe::OtherInt>(&p));

    bus.Dispatch(kId, int32_t{1});
    bus.Dispatch<int32_t, std::string>(kId, 2, "b");

    EXPECT_EQ((Calls{"p(1)", "p*(1)", "p(2,b)"}), calls);
    // One mismatch in the first dispatch, two in the second.
    EXPECT_EQ(3u, log.Texts(Engine::LogType::Error).size());
}

TEST_F(BaseGenericDispatcherTest, LoneThrowingListenerPassesItsExceptionToTheCaller) {
    bus.AddListener(kId, Throwing("lone"));
    EXPECT_THROW(bus.Dispatch(kId), std::runtime_error);
    EXPECT_EQ((Calls{"lone"}), calls);
    EXPECT_EQ(0u, log.Count());
}

TEST_F(BaseGenericDispatcherTest, ThrowingListenerAmongSeveralIsLoggedAndTheOthersRun) {
    Probe& p = MakeProbe("p");
    bus.AddListener(kId, Throwing("first"));
    bus.AddListener(kId, GenericListener::Of<&Probe::None>(&p));

    // The thrower stands first in the list, so "p()" in the result proves that the walk went on
    // after the failure.
    EXPECT_NO_THROW(bus.Dispatch(kId));

    EXPECT_EQ((Calls{"first", "p()"}), calls);
    EXPECT_EQ((Calls{"std::runtime_error: first failed"}), log.Heads(Engine::LogType::Error));
}

// Registration does not filter duplicates. Removal compares by value, so a listener built anew
// from the same probe and method matches, and it takes away one entry per call.
TEST_F(BaseGenericDispatcherTest, EqualListenerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Probe& p = MakeProbe("p");
    bus.AddListener(kId, GenericListener::Of<&Probe::Int>(&p));
    bus.AddListener(kId, GenericListener::Of<&Probe::Int>(&p));
    bus.Dispatch(kId, int32_t{1});
    EXPECT_EQ((Calls{"p(1)", "p(1)"}), calls);

    calls.clear();
    bus.RemoveListener(kId, GenericListener::Of<&Probe::Int>(&p));
    bus.Dispatch(kId, int32_t{2});
    EXPECT_EQ((Calls{"p(2)"}), calls);
}

TEST_F(BaseGenericDispatcherTest, RemovingWhatIsNotRegisteredDoesNothing) {
    Probe& p = MakeProbe("p");
    Probe& stranger = MakeProbe("s");
    bus.AddListener(kId, GenericListener::Of<&Probe::Int>(&p));

    // Four near misses: another method of the same probe, the same method of another probe, the
    // right listener under another id, and an unrelated function. The one registered listener must
    // survive them all.
    bus.RemoveListener(kId, GenericListener::Of<&Probe::OtherInt>(&p));
    bus.RemoveListener(kId, GenericListener::Of<&Probe::Int>(&stranger));
    bus.RemoveListener(kOtherId, GenericListener::Of<&Probe::Int>(&p));
    bus.RemoveListener(kId, GenericListener::FromFunction([](int32_t) {}));
    bus.Dispatch(kId, int32_t{1});

    EXPECT_EQ((Calls{"p(1)"}), calls);
    EXPECT_EQ(0u, log.Count());
}

TEST_F(BaseGenericDispatcherTest, DispatchOfAnIdWithoutListenersDoesNothing) {
    Probe& p = MakeProbe("p");
    bus.AddListener(kOtherId, GenericListener::Of<&Probe::None>(&p));
    bus.Dispatch(kId);
    // With no listener under the id there is no shape to compare, so neither argument list can
    // cause a mismatch.
    bus.Dispatch(kId, int32_t{1});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(0u, log.Count());
}

// A dispatch works on the listeners as they stood when it began. In the first one A removes B, yet
// B still runs; in the second only A is left, and its repeated removal does nothing.
TEST_F(BaseGenericDispatcherTest, SiblingRemovedDuringTheDispatchStillRunsButNotNextTime) {
    Probe& b = MakeProbe("B");
    const GenericListener removeB = GenericListener::FromFunction([&] {
        calls.push_back("A");
        bus.RemoveListener(kId, GenericListener::Of<&Probe::None>(&b));
    });
    bus.AddListener(kId, removeB);
    bus.AddListener(kId, GenericListener::Of<&Probe::None>(&b));

    bus.Dispatch(kId);
    bus.Dispatch(kId);

    EXPECT_EQ((Calls{"A", "B()", "A"}), calls);
}

TEST_F(BaseGenericDispatcherTest, ListenerAddedDuringTheDispatchRunsFromTheNext) {
    Probe& p = MakeProbe("p");
    bool added = false;
    bus.AddListener(kId, GenericListener::FromFunction([&] {
                        calls.push_back("adder");
                        // The flag limits the adder to one registration; otherwise every dispatch
                        // would leave one more "p()" listener behind.
                        if (!added) {
                            added = true;
                            bus.AddListener(kId, GenericListener::Of<&Probe::None>(&p));
                        }
                    }));
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"adder"}), calls);
    bus.Dispatch(kId);
    EXPECT_EQ((Calls{"adder", "adder", "p()"}), calls);
}

TEST_F(BaseGenericDispatcherTest, ListenersReceiveTheCallersArgumentsWithoutCopies) {
    const std::string text = "coins";
    // Addresses are compared, not texts: two copies of "coins" would be equal as strings but would
    // live elsewhere than text.
    std::vector<const std::string*> seen;
    auto remember =
        GenericListener::FromFunction([&](const std::string& s) { seen.push_back(&s); });
    bus.AddListener(kId, remember);
    bus.AddListener(kId, remember);
    bus.Dispatch(kId, text);
    EXPECT_EQ((std::vector<const std::string*>{&text, &text}), seen);
}

TEST_F(BaseGenericDispatcherTest, EmptiedListGoesBackToThePool) {
    using Pool = QuorelCore::ListPool<QuorelCore::ListenerSlot>;
    Probe& p = MakeProbe("p");
    bus.AddListener(kId, GenericListener::Of<&Probe::None>(&p));
    // Measured after the add, which may itself have taken a list from the pool. The pool is shared
    // by the whole process, so only the difference of one has a meaning, not the absolute count.
    const int32_t resting = Pool::s_ListPool().CountInactive();
    bus.RemoveListener(kId, GenericListener::Of<&Probe::None>(&p));
    EXPECT_EQ(resting + 1, Pool::s_ListPool().CountInactive());
}

TEST_F(BaseGenericDispatcherTest, DisposeMakesTheNextInstanceANewBusWithoutTheOldListeners) {
    Probe& p = MakeProbe("p");
    TestBus* old = TestBus::Instance();
    EXPECT_EQ(old, TestBus::Instance());
    old->AddListener(kId, GenericListener::Of<&Probe::None>(&p));
    OtherBus::Instance()->AddListener(kId, GenericListener::Of<&Probe::OtherInt>(&p));

    old->Dispose();
    TestBus* fresh = TestBus::Instance();
    EXPECT_NE(old, fresh);
    fresh->Dispatch(kId);
    // A disposed bus can still be called here and reaches nobody, so a stale pointer does not
    // revive the old listeners.
    old->Dispatch(kId);
    EXPECT_TRUE(calls.empty());

    // Each concrete bus is a singleton of its own.
    OtherBus::Instance()->Dispatch(kId, int32_t{9});
    EXPECT_EQ((Calls{"p*(9)"}), calls);
}

}  // namespace
