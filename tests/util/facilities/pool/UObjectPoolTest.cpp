/*
 * Drives UObjectPool through the life of its wrappers: copied from a template, handed out, given
 * back, reused and disposed. Coin overrides the four hooks and writes each call into the journal
 * of the running test, so a test can compare the exact order of calls. Scene state (active flag,
 * parent, whether the object still exists) is checked next to the pool's counts, because the two
 * must change together.
 */
#include "util/facilities/pool/UObjectPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using QuorelCore::UObjectPool;
using ::testing::ElementsAre;

// The pool makes the coins itself, so they have no way to a fixture member; the fixture sets this
// pointer for as long as it lives.
std::vector<std::string>* g_journal = nullptr;

class Coin : public QuorelCore::ReusbleUObject {
  protected:
    void OnNew() override { Note("new"); }
    void OnDispose() override { Note("dispose"); }
    void OnGet() override { Note("get"); }
    void OnRelease() override { Note("release"); }

  private:
    void Note(const char* what) {
        // Hooks that run when no fixture is set are left out of the record.
        if (g_journal != nullptr) {
            g_journal->push_back(what);
        }
    }
};

Engine::ObjectTemplate CoinTemplate() {
    Engine::ObjectTemplate coin;
    coin.name = "Coin";
    Engine::ObjectTemplate shine;
    shine.name = "Shine";
    // The child lets a test see that the whole tree is copied, not just the root.
    coin.children.push_back(shine);
    return coin;
}

class UObjectPoolTest : public BrixelTest::EngineFixture {
  protected:
    UObjectPoolTest() { g_journal = &journal; }
    // Runs before the journal member is destroyed, so a later hook finds null and not a dead
    // vector.
    ~UObjectPoolTest() override { g_journal = nullptr; }

    template <class P>
    static void ExpectCounts(const P& pool, int all, int inactive) {
        EXPECT_EQ(pool.CountAll(), all);
        EXPECT_EQ(pool.CountInactive(), inactive);
        // Every wrapper the pool owns is either at rest or handed out, so the active count follows
        // from the other two.
        EXPECT_EQ(pool.CountActive(), all - inactive);
    }

    std::vector<std::string> journal;
};

TEST_F(UObjectPoolTest, AFreshPoolMakesACopyOfTheTemplateAndActivatesIt) {
    UObjectPool<Coin> pool(CoinTemplate());
    const std::shared_ptr<Coin> coin = pool.Get();
    ASSERT_NE(coin, nullptr);
    ExpectCounts(pool, 1, 0);
    // Creation and hand-out are separate hooks: a new wrapper gets both, a reused one only the
    // second.
    EXPECT_THAT(journal, ElementsAre("new", "get"));
    ASSERT_TRUE(coin->sceneObject);
    EXPECT_EQ(coin->sceneObject->Name(), "Coin(Clone)");
    EXPECT_NE(coin->sceneObject->FindChild("Shine"), nullptr);
    EXPECT_TRUE(coin->sceneObject->ActiveSelf());
    EXPECT_TRUE(coin->IsActive());
    EXPECT_TRUE(pool.Contains(coin));
}

TEST_F(UObjectPoolTest, AWrapperGivenBackIsReusedBeforeANewCopyIsMade) {
    UObjectPool<Coin> pool(CoinTemplate());
    const auto first = pool.Get();
    const auto second = pool.Get();
    pool.Release(first);
    EXPECT_FALSE(first->sceneObject->ActiveSelf());
    EXPECT_FALSE(first->IsActive());
    ExpectCounts(pool, 2, 1);
    EXPECT_EQ(pool.Get(), first);
    ExpectCounts(pool, 2, 0);
    // Three calls of Get but only two of "new": the last one took the wrapper at rest.
    EXPECT_THAT(journal, ElementsAre("new", "get", "new", "get", "release", "get"));
}

TEST_F(UObjectPoolTest, ObjectsMoveBetweenTheReleaseAndGetParents) {
    SceneObject* shelf = SceneObject::Create("Shelf");
    SceneObject* table = SceneObject::Create("Table");
    // The parent for objects at rest comes first, the parent for handed-out ones second.
    UObjectPool<Coin> pool(CoinTemplate(), shelf, table);
    const auto coin = pool.Get();
    EXPECT_EQ(coin->sceneObject->Parent(), table);
    pool.Release(coin);
    EXPECT_EQ(coin->sceneObject->Parent(), shelf);
    EXPECT_FALSE(coin->sceneObject->ActiveSelf());
    // Only one wrapper is at rest, so this Get returns the one that coin already holds and the
    // result can be ignored.
    pool.Get();
    EXPECT_EQ(coin->sceneObject->Parent(), table);
    EXPECT_TRUE(coin->sceneObject->ActiveInHierarchy());
}

TEST_F(UObjectPoolTest, WithoutAGetParentCopiesGoUnderTheTemplateRoot) {
    SceneObject* home = SceneObject::Create("Home");
    // Both parents are null here, which leaves the fourth argument to decide where copies go.
    UObjectPool<Coin> pool(CoinTemplate(), nullptr, nullptr, home);
    EXPECT_EQ(pool.Get()->sceneObject->Parent(), home);
}

TEST_F(UObjectPoolTest, ClearNotActiveDestroysOnlyTheWrappersAtRest) {
    UObjectPool<Coin> pool(CoinTemplate());
    const auto a = pool.Get();
    const auto b = pool.Get();
    const auto c = pool.Get();
    pool.Release(a);
    pool.Release(c);
    // Drops the entries of the set-up so that only the calls made by ClearNotActive are compared.
    journal.clear();
    pool.ClearNotActive();
    // Three were made and two were at rest, so one is left and it is still handed out.
    ExpectCounts(pool, 1, 0);
    EXPECT_THAT(journal, ElementsAre("dispose", "dispose"));
    EXPECT_FALSE(pool.Contains(a));
    EXPECT_TRUE(pool.Contains(b));
    // The object references are read after a full frame, which leaves room for destruction that is
    // put off within the frame.
    RunFrames(1);
    EXPECT_FALSE(a->sceneObject);
    EXPECT_FALSE(c->sceneObject);
    EXPECT_TRUE(b->sceneObject);
}

TEST_F(UObjectPoolTest, ClearDestroysEveryObjectAndHolderKeepsAValidWrapper) {
    UObjectPool<Coin> pool(CoinTemplate());
    const auto held = pool.Get();
    // Leaves one wrapper at rest beside the held one, so Clear meets both kinds.
    pool.Release(pool.Get());
    pool.Clear();
    ExpectCounts(pool, 0, 0);
    RunFrames(1);
    EXPECT_TRUE(Runtime().GetScene().Roots().empty());
    // The holder's wrapper outlives the pool's claim; giving it back is ignored.
    EXPECT_FALSE(held->sceneObject);
    pool.Release(held);
    ExpectCounts(pool, 0, 0);
}

TEST_F(UObjectPoolTest, ReleaseAllTakesBackEveryHandedOutWrapper) {
    UObjectPool<Coin> pool(CoinTemplate());
    const auto a = pool.Get();
    const auto b = pool.Get();
    pool.Release(a);
    journal.clear();
    pool.ReleaseAll();
    ExpectCounts(pool, 2, 2);
    // The wrapper given back earlier must not get the hook a second time, hence one entry and not
    // two.
    EXPECT_THAT(journal, ElementsAre("release"));
    EXPECT_FALSE(b->sceneObject->ActiveSelf());
}

TEST_F(UObjectPoolTest, GivingBackTwiceOrGivingBackAStrangerLeavesTheCountsRight) {
    UObjectPool<Coin> pool(CoinTemplate());
    UObjectPool<Coin> other(CoinTemplate());
    const auto coin = pool.Get();
    pool.Release(coin);
    pool.Release(coin);
    // This wrapper belongs to the other pool. Taking it in would raise the counts and later hand
    // out an object this pool never made.
    pool.Release(other.Get());
    pool.Release(nullptr);
    ExpectCounts(pool, 1, 1);
    EXPECT_EQ(pool.Get(), coin);
    ExpectCounts(pool, 1, 0);
    // A second Get must not hand the same wrapper out again.
    EXPECT_NE(pool.Get(), coin);
    ExpectCounts(pool, 2, 0);
}

TEST_F(UObjectPoolTest, AWrapperWhoseObjectWasDestroyedElsewhereIsDroppedAtTheNextGet) {
    UObjectPool<Coin> pool(CoinTemplate());
    const auto lost = pool.Get();
    const auto resting = pool.Get();
    pool.Release(resting);
    // One object is destroyed while handed out and the other while at rest, as the pool has to
    // notice both cases.
    Engine::Object::DestroyImmediate(lost->sceneObject.Get());
    Engine::Object::DestroyImmediate(resting->sceneObject.Get());
    journal.clear();
    const auto fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->sceneObject);
    ExpectCounts(pool, 1, 0);
    // Get first disposes of both dead wrappers and then, with nothing left at rest, makes a new
    // one. This is also why the total is 1 and not 3.
    EXPECT_THAT(journal, ElementsAre("dispose", "dispose", "new", "get"));
}

TEST_F(UObjectPoolTest, ADisposedPoolHandsOutNothing) {
    UObjectPool<Coin> pool(CoinTemplate());
    pool.Get();
    pool.Dispose();
    ExpectCounts(pool, 0, 0);
    // Callers get null and no exception, so code that may outlive the pool has to check the
    // result.
    EXPECT_EQ(pool.Get(), nullptr);
    ExpectCounts(pool, 0, 0);
}

}  // namespace
