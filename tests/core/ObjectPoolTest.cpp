/*
 * Checks who owns a pooled object and how the pool counts it. Get hands out a unique_ptr and
 * Release takes it back by move, so tests keep the raw address to recognise an object they no
 * longer own. The earlier tests each make a pool of their own, while the list and dictionary pools
 * are reached through static calls and may already hold objects from elsewhere.
 */
#include "core/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pool/DictionaryPool.h"
#include "core/pool/ListPool.h"
#include "support/LogCapture.h"

namespace {

using QuorelCore::DictionaryPool;
using QuorelCore::ListPool;
using QuorelCore::ObjectPool;

// Compared as a whole with the logged text, so any change of wording in the pool has to be made
// here too.
const char* const kDoubleRelease =
    "[ObjectPool]Error: Trying to destroy object that is already released to pool!";

struct Item {
    int value = 0;
};

// The field order matters: expected values are written as all, active, inactive, and CountsOf
// fills them in that order.
struct Counts {
    int32_t all, active, inactive;
    bool operator==(const Counts&) const = default;
};

template <class T>
Counts CountsOf(const ObjectPool<T>& pool) {
    return {pool.CountAll(), pool.CountActive(), pool.CountInactive()};
}

class ObjectPoolTest : public ::testing::Test {
  protected:
    BrixelTest::LogCapture log;
};

TEST_F(ObjectPoolTest, GivenBackObjectIsReusedWithoutCreatingAnother) {
    int created = 0;
    ObjectPool<Item> pool([&](Item&) { ++created; }, nullptr, nullptr);
    EXPECT_EQ((Counts{0, 0, 0}), CountsOf(pool));

    auto first = pool.Get();
    Item* address = first.get();
    EXPECT_EQ((Counts{1, 1, 0}), CountsOf(pool));

    pool.Release(std::move(first));
    EXPECT_EQ((Counts{1, 0, 1}), CountsOf(pool));

    auto again = pool.Get();
    // The same address together with one creation proves reuse; an equal value alone would not.
    EXPECT_EQ(address, again.get());
    EXPECT_EQ(1, created);
    EXPECT_EQ((Counts{1, 1, 0}), CountsOf(pool));
}

// The pool works as a stack: a then b go in, so b comes out first and a second.
TEST_F(ObjectPoolTest, SecondGetAfterTwoReleasesYieldsTheFirstReleased) {
    ObjectPool<Item> pool;
    auto a = pool.Get();
    auto b = pool.Get();
    Item* addressA = a.get();
    Item* addressB = b.get();
    pool.Release(std::move(a));
    pool.Release(std::move(b));
    auto first = pool.Get();
    auto second = pool.Get();
    EXPECT_EQ(addressB, first.get());
    EXPECT_EQ(addressA, second.get());
    EXPECT_EQ(2, pool.CountAll());
}

// The creation callback runs before the hand-out one. The release callback sees the object as its
// holder left it, value 7, and resets it to 0, which is why the reused object reads 0.
TEST_F(ObjectPoolTest, CallbacksRunOnCreationHandOutAndGiveBack) {
    std::vector<std::string> calls;
    ObjectPool<Item> pool([&](Item& i) { calls.push_back("new " + std::to_string(i.value)); },
                          [&](Item& i) { calls.push_back("get " + std::to_string(i.value)); },
                          [&](Item& i) {
                              calls.push_back("release " + std::to_string(i.value));
                              i.value = 0;
                          });
    auto item = pool.Get();
    item->value = 7;
    pool.Release(std::move(item));
    auto reused = pool.Get();
    EXPECT_EQ(0, reused->value);
    EXPECT_EQ((std::vector<std::string>{"new 0", "get 0", "release 7", "get 0"}), calls);
}

TEST_F(ObjectPoolTest, ClearDropsRestingObjectsWhichStillCountAsHandedOut) {
    ObjectPool<Item> pool;
    auto a = pool.Get();
    auto b = pool.Get();
    pool.Release(std::move(a));
    pool.Release(std::move(b));
    pool.Clear();
    // Clear does not lower the total, and the active count is the total less the resting ones: 2 -
    // 0 = 2.
    EXPECT_EQ((Counts{2, 2, 0}), CountsOf(pool));
    // Nothing is resting, so this creates a third object.
    pool.Get();
    EXPECT_EQ(3, pool.CountAll());
}

// The same object given back twice in a row is reported and kept once, so two
// later holders never share it.
TEST_F(ObjectPoolTest, DoubleReleaseOfTheTopIsLoggedAndNotStoredTwice) {
    int released = 0;
    // This two-argument form takes no creation callback; the second argument is the one run on
    // release.
    ObjectPool<Item> pool(nullptr, [&](Item&) { ++released; });
    auto item = pool.Get();
    Item* address = item.get();
    pool.Release(std::move(item));
    // Builds a second owner for an object the pool already holds. The pool has to let go of it
    // without deleting the object, or its resting entry would dangle.
    pool.Release(std::unique_ptr<Item>(address));

    EXPECT_EQ((std::vector<std::string>{kDoubleRelease}), log.Texts(Engine::LogType::Error));
    // The repeat is turned away before the release callback runs.
    EXPECT_EQ(1, released);
    EXPECT_EQ(1, pool.CountInactive());
    auto first = pool.Get();
    auto second = pool.Get();
    EXPECT_EQ(address, first.get());
    EXPECT_NE(first.get(), second.get());
}

TEST_F(ObjectPoolTest, ReleaseOfNothingIsIgnored) {
    ObjectPool<Item> pool;
    pool.Release(nullptr);
    EXPECT_EQ(0, pool.CountInactive());
    EXPECT_NE(nullptr, pool.Get());
}

TEST_F(ObjectPoolTest, DisposeDropsRestingObjectsAndCallbacks) {
    int released = 0;
    ObjectPool<Item> pool(nullptr, [&](Item&) { ++released; });
    pool.Release(pool.Get());
    pool.Dispose();
    EXPECT_EQ(0, pool.CountInactive());
    // The callback is gone after Dispose, so the count stays at the 1 from the earlier release.
    pool.Release(std::make_unique<Item>());
    EXPECT_EQ(1, released);
}

TEST_F(ObjectPoolTest, ListPoolGivesBackTheReleasedListEmptied) {
    auto list = ListPool<int>::Get();
    list->assign({1, 2, 3});
    const int* storage = list->data();
    auto* address = list.get();
    ListPool<int>::Release(std::move(list));

    auto again = ListPool<int>::Get();
    EXPECT_EQ(address, again.get());
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 3u);
    // The list is emptied but keeps its buffer, so refilling it up to the old size needs no
    // allocation.
    EXPECT_EQ(storage, again->data());
}

TEST_F(ObjectPoolTest, ListPoolKeepsAndEmptiesAListMadeElsewhere) {
    auto outsider = std::make_unique<std::vector<std::string>>(2, "x");
    auto* address = outsider.get();
    // The pool is shared, so only the change in its count can be relied on, not the count itself.
    const int32_t before = ListPool<std::string>::s_ListPool().CountInactive();
    ListPool<std::string>::Release(std::move(outsider));
    EXPECT_EQ(before + 1, ListPool<std::string>::s_ListPool().CountInactive());
    auto again = ListPool<std::string>::Get();
    EXPECT_EQ(address, again.get());
    EXPECT_TRUE(again->empty());
}

TEST_F(ObjectPoolTest, DictionaryPoolGivesBackTheReleasedMapEmptied) {
    auto map = DictionaryPool<std::string, int>::Get();
    (*map)["a"] = 1;
    (*map)["b"] = 2;
    auto* address = map.get();
    // The map released last is on top of the shared pool, so the next Get must return it.
    DictionaryPool<std::string, int>::Release(std::move(map));

    auto again = DictionaryPool<std::string, int>::Get();
    EXPECT_EQ(address, again.get());
    EXPECT_TRUE(again->empty());
}

}  // namespace
