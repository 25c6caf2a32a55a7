/*
 * Checks the badge bus on its own: creating badges, telling listeners, handling their failures,
 * and restoring marks from the preference store. The first fixture records deliveries as "name:id"
 * in one vector shared by its listeners, so the order across them is visible. The second writes a
 * record before it asks for the bus, because the record is read when the bus is made. Both dispose
 * the bus at the end so that the next test starts with a new one.
 */
#include "core/bus/RedDotDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/prefs/PrefsUtil.h"
#include "engine/app/LogConsole.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::RedDotData;
using QuorelCore::RedDotDispatcher;
using Listener = RedDotDispatcher::ListenerType;

// The bus reads the preference store when it is made, so it waits for the test's store.
class RedDotDispatcherTest : public BrixelTest::EngineFixture {
  protected:
    ~RedDotDispatcherTest() override { bus->Dispose(); }

    // The name is captured by value, since the caller's string may be a temporary that is gone
    // when the listener runs.
    Listener Recorder(const std::string& name) {
        return Listener::FromFunction([this, name](const RedDotData& redDot) {
            heard.push_back(name + ":" + std::to_string(redDot.msgId));
        });
    }
    static Listener Thrower() {
        return Listener::FromFunction(
            [](const RedDotData&) { throw std::runtime_error("badge listener failed"); });
    }

    RedDotDispatcher* bus = RedDotDispatcher::Instance();
    std::vector<std::string> heard;
};

TEST_F(RedDotDispatcherTest, GetRedDotMakesOneUnmarkedBadgePerId) {
    RedDotData* badge = bus->GetRedDot(7);
    ASSERT_NE(nullptr, badge);
    EXPECT_EQ(7u, badge->msgId);
    EXPECT_FALSE(badge->isRed);
    // Repeated requests return the same badge, so a mark set through one pointer is seen through
    // the other.
    EXPECT_EQ(badge, bus->GetRedDot(7));
    EXPECT_NE(badge, bus->GetRedDot(8));
}

TEST_F(RedDotDispatcherTest, DispatchOfAnIdTellsItsListenersOnlyWhenTheIdHasABadge) {
    bus->AddListener(5, Recorder("a"));
    bus->AddListener(6, Recorder("b"));
    bus->Dispatch(5u);
    EXPECT_TRUE(heard.empty());
    // Called only for its effect: it creates the badge, after which the same dispatch reaches the
    // listener.
    bus->GetRedDot(5);
    bus->Dispatch(5u);
    EXPECT_EQ(std::vector<std::string>({"a:5"}), heard);
}

// With a single listener nothing is caught on the way; this differs from the case of several
// listeners in the next test.
TEST_F(RedDotDispatcherTest, ALoneListenersExceptionReachesTheCaller) {
    bus->GetRedDot(5);
    bus->AddListener(5, Thrower());
    EXPECT_THROW(bus->Dispatch(5u), std::runtime_error);
}

TEST_F(RedDotDispatcherTest, WithSeveralListenersEachFailureIsLoggedAndTheRestStillRun) {
    bus->GetRedDot(5);
    bus->AddListener(5, Recorder("a"));
    bus->AddListener(5, Thrower());
    // Placed after the thrower, so "c:5" in the record proves that the round went on past the
    // failure.
    bus->AddListener(5, Recorder("c"));
    EXPECT_NO_THROW(bus->Dispatch(5u));
    EXPECT_EQ(std::vector<std::string>({"a:5", "c:5"}), heard);
    EXPECT_EQ(1u, Log().Texts(Engine::LogType::Error).size());
}

TEST_F(RedDotDispatcherTest, RemovedListenersHearNothing) {
    // Kept in a variable so that the very same listener is given to both the add and the remove
    // call.
    const Listener a = Recorder("a");
    bus->GetRedDot(5);
    bus->AddListener(5, a);
    bus->AddListener(5, Recorder("b"));
    bus->RemoveListener(5, a);
    bus->Dispatch(5u);
    EXPECT_EQ(std::vector<std::string>({"b:5"}), heard);
}

TEST_F(RedDotDispatcherTest, ClearForgetsTheListenersAndKeepsTheBadges) {
    RedDotData* badge = bus->GetRedDot(5);
    badge->isRed = true;
    bus->AddListener(5, Recorder("a"));
    bus->Clear();
    // The badge still exists, so silence here can only come from the missing listeners.
    bus->Dispatch(5u);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(badge, bus->GetRedDot(5));
    EXPECT_TRUE(badge->isRed);
}

// A bus made in a test that stored `text` under the record key, as a restart finds it.
class RedDotRestoreTest : public BrixelTest::EngineFixture {
  protected:
    // The text has to be stored before Instance() is called, and no bus may be alive from before,
    // or the new text would go unread.
    RedDotDispatcher* Restart(const std::string& text) {
        Prefs().SetString(RedDotDispatcher::RecordsKey, text);
        return RedDotDispatcher::Instance();
    }
    // Goes through Instance() because this fixture holds no pointer; if a test has already
    // disposed its bus, this obtains another one and disposes that.
    ~RedDotRestoreTest() override { RedDotDispatcher::Instance()->Dispose(); }
};

TEST_F(RedDotRestoreTest, StoredIdsAreMarkedBeforeAnyoneAsks) {
    RedDotDispatcher* bus = Restart("[5,9]");
    EXPECT_EQ(std::vector<uint32_t>({5, 9}), bus->BeforeRedDotRecords());
    EXPECT_TRUE(bus->GetRedDot(5)->isRed);
    EXPECT_TRUE(bus->GetRedDot(9)->isRed);
    EXPECT_FALSE(bus->GetRedDot(6)->isRed);
}

TEST_F(RedDotRestoreTest, UnreadableRecordRestoresNothing) {
    // An object instead of a list, a list cut short, a negative number where ids are unsigned, and
    // a plain string. Each has to give an empty record without throwing.
    for (const char* text : {"{\"a\":1}", "[1,", "[-3]", "\"5\""}) {
        RedDotDispatcher* bus = Restart(text);
        EXPECT_TRUE(bus->BeforeRedDotRecords().empty()) << text;
        EXPECT_FALSE(bus->GetRedDot(1)->isRed) << text;
        // Ends this round's bus so that the next Restart makes one that reads the next text.
        bus->Dispose();
    }
}

}  // namespace
