/*
 * Exercises managers and singletons reached through a per-class Instance slot: creation on first
 * use, New on creation, and Dispose, which empties the slot while the old object stays usable.
 * Small subclasses expose what cannot be seen from outside, such as how often New ran or whether
 * the slot was already empty when an overriding Dispose went on. The slots and newCount are
 * static, so state carries over between tests that share a process.
 */
#include "core/mgr/BaseMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "core/bus/AppDispatcher.h"
#include "core/bus/Payload.h"
#include "core/mgr/Singleton.h"

namespace {

class CountingMgr : public QuorelCore::BaseMgr<CountingMgr> {
  public:
    void New() override { ++newCount; }
    // Static, so it counts across instances and keeps its total when one manager replaces another.
    static inline int newCount = 0;
};

// Drops its own table after the base Dispose, which has already emptied the slot: the manager
// must still be alive for that.
class TableMgr : public QuorelCore::BaseMgr<TableMgr> {
  public:
    std::map<std::string, int> table{{"a", 1}, {"b", 2}};
    bool baseDisposedFirst = false;

    void Dispose() override {
        BaseMgr<TableMgr>::Dispose();
        // With the slot empty, Instance() creates a second TableMgr here, which differs from this.
        // Had the base left the slot filled, it would return this and the flag would stay false.
        baseDisposedFirst = Instance() != this;
        table.clear();
    }
};

constexpr uint32_t kPauseId = 900201;

// Listens in Init through the base's set, and counts what it hears.
class ListeningMgr : public QuorelCore::BaseMgr<ListeningMgr> {
  public:
    int heard = 0;

    void Init() override {
        BaseMgr<ListeningMgr>::Init();
        listeners.Add<&ListeningMgr::OnPause>(QuorelCore::AppDispatcher::Instance(), kPauseId,
                                              this);
    }
    void OnPause(const QuorelCore::Payload&) { ++heard; }
};

class PlainSingleton : public QuorelCore::Singleton<PlainSingleton> {
  public:
    int value = 0;
};

TEST(BaseMgrTest, InstanceCreatesTheManagerOnceAndCallsNewOnce) {
    CountingMgr* first = CountingMgr::Instance();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, CountingMgr::Instance());
    // Nothing resets newCount, so this holds as long as no earlier test in the process has
    // disposed a CountingMgr.
    EXPECT_EQ(1, CountingMgr::newCount);
}

TEST(BaseMgrTest, AfterDisposeInstanceCreatesAFreshManagerAndCallsNewAgain) {
    CountingMgr* first = CountingMgr::Instance();
    first->Dispose();
    CountingMgr* second = CountingMgr::Instance();
    EXPECT_NE(first, second);
    EXPECT_EQ(2, CountingMgr::newCount);
    // A disposed manager is retired, not freed: a module that cached it can still reach it.
    first->Init();
}

TEST(BaseMgrTest, AnOverridingDisposeRunsOnAfterTheBaseEmptiedTheSlot) {
    TableMgr* mgr = TableMgr::Instance();
    mgr->Dispose();
    EXPECT_TRUE(mgr->baseDisposedFirst);
    EXPECT_TRUE(mgr->table.empty());
}

TEST(BaseMgrTest, DisposingAManagerThatIsNoLongerTheInstanceLeavesTheInstanceAlone) {
    CountingMgr* first = CountingMgr::Instance();
    first->Dispose();
    CountingMgr* second = CountingMgr::Instance();
    // The slot now holds second. Dispose must compare before emptying it, or this late call would
    // throw away a manager in use.
    first->Dispose();
    EXPECT_EQ(second, CountingMgr::Instance());
}

TEST(BaseMgrTest, DisposeRemovesTheListenersTheManagerAddedInInit) {
    ListeningMgr* mgr = ListeningMgr::Instance();
    mgr->Init();
    QuorelCore::AppDispatcher* bus = QuorelCore::AppDispatcher::Instance();
    int other = 0;
    bus->AddListener(kPauseId, QuorelCore::AppDispatcher::ListenerType::FromFunction(
                                   [&other](const QuorelCore::Payload&) { ++other; }));
    bus->Dispatch(kPauseId);

    mgr->Dispose();
    bus->Dispatch(kPauseId);
    // Of the two dispatches so far, the manager heard the one before its Dispose, while the lambda
    // heard both.
    EXPECT_EQ(1, mgr->heard);
    EXPECT_EQ(2, other);

    // A manager disposed without Init has nothing to remove.
    ListeningMgr::Instance()->Dispose();
    bus->Dispatch(kPauseId);
    EXPECT_EQ(3, other);
}

TEST(SingletonTest, InstanceCreatesOnceAndDisposeMakesTheNextOneFresh) {
    PlainSingleton* first = PlainSingleton::Instance();
    first->value = 7;
    EXPECT_EQ(first, PlainSingleton::Instance());
    first->Dispose();
    PlainSingleton* second = PlainSingleton::Instance();
    EXPECT_NE(first, second);
    EXPECT_EQ(0, second->value);
    // The retired object keeps its own state: its 7 is neither reset nor shared with the new
    // instance.
    EXPECT_EQ(7, first->value);
}

}  // namespace
