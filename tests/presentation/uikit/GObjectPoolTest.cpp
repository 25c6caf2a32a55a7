/*
 * Checks the life of pooled scene objects, from the first clone through release and reuse to
 * destruction, for a single pool and for a set of pools keyed by template path. Get moves an
 * object under one root and Release moves it under another, switched off. The tests follow this
 * through parents, active flags, the pool's counts and a journal written by its callbacks.
 * Destroying an object takes effect only after a frame, so a frame runs before such results are
 * checked.
 */
#include "presentation/uikit/GObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "presentation/resources/DynamicAssetLoader.h"
#include "presentation/uikit/GObjectsPool.h"
#include "support/EngineFixture.h"

namespace {

using Engine::SceneObject;
using QuorelCore::GObjectPool;
using QuorelCore::GObjectsPool;

// Two object templates in the resource folder, a release root and a get root, and a journal of
// the pool callbacks.
class GObjectPoolTest : public BrixelTest::EngineFixture {
  protected:
    GObjectPoolTest() {
        WriteResource("Prefab/Spark.json", R"({"name": "Spark"})");
        WriteResource("Prefab/Star.json", R"({"name": "Star"})");
        releaseRoot = SceneObject::Create("Released");
        getRoot = SceneObject::Create("Taken");
    }

    // Sets the source and roots first and the callbacks second, both before any Get. The get
    // callback notes whether the object was active at that moment, which is how the tests see its
    // place in the order of steps.
    void InitPool(GObjectPool& pool) {
        pool.Init(loader, "Prefab/Spark", releaseRoot, getRoot);
        pool.InitCallBack([this](SceneObject*) { journal.push_back("new"); },
                          [this](SceneObject* go) {
                              journal.push_back(go->ActiveSelf() ? "get:active" : "get:inactive");
                          },
                          [this](SceneObject*) { journal.push_back("release"); });
    }
    // Active objects are all minus inactive, so two numbers fix the three counters.
    static void ExpectCounts(const GObjectPool& pool, int all, int inactive) {
        EXPECT_EQ(all, pool.CountAll());
        EXPECT_EQ(inactive, pool.CountInactive());
        EXPECT_EQ(all - inactive, pool.CountActive());
    }

    QuorelCore::DynamicAssetLoader loader;
    SceneObject* releaseRoot = nullptr;
    SceneObject* getRoot = nullptr;
    std::vector<std::string> journal;
};

TEST_F(GObjectPoolTest, ReleasedObjectIsTakenAgainBeforeANewCloneIsMade) {
    GObjectPool pool;
    InitPool(pool);

    SceneObject* first = pool.Get();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(getRoot, first->Parent());
    EXPECT_TRUE(first->ActiveSelf());
    pool.Release(first);
    EXPECT_EQ(releaseRoot, first->Parent());
    EXPECT_FALSE(first->ActiveSelf());
    ExpectCounts(pool, 1, 1);

    // The released object comes back first; only the next Get, with nothing left to reuse, makes a
    // second clone.
    EXPECT_EQ(first, pool.Get());
    SceneObject* second = pool.Get();
    EXPECT_NE(first, second);
    // The journal below has "get:active" for new clones, which are active from the start, and
    // "get:inactive" for the reused one.
    ExpectCounts(pool, 2, 0);
    // On-get runs before the object is switched on again.
    EXPECT_EQ((std::vector<std::string>{"new", "get:active", "release", "get:inactive", "new",
                                        "get:active"}),
              journal);
}

TEST_F(GObjectPoolTest, ObjectDestroyedWhileReleasedIsForgottenAndReplaced) {
    GObjectPool pool;
    InitPool(pool);
    SceneObject* gone = pool.Get();
    pool.Release(gone);
    // Destroys the object behind the pool's back while it is waiting for reuse.
    Engine::Object::Destroy(gone);
    RunFrames(1);

    SceneObject* fresh = pool.Get();
    ASSERT_NE(nullptr, fresh);
    EXPECT_TRUE(fresh->ActiveSelf());
    // The dead object has left the total as well: two were made, but only the fresh one counts.
    ExpectCounts(pool, 1, 0);
    EXPECT_TRUE(pool.Contains(fresh));
}

TEST_F(GObjectPoolTest, ReleaseOfAForeignOrAlreadyReleasedObjectChangesNothing) {
    GObjectPool pool;
    InitPool(pool);
    SceneObject* taken = pool.Get();
    SceneObject* foreign = SceneObject::Create("Foreign");

    // Neither an object the pool did not make nor null may be moved, switched off or journalled.
    pool.Release(foreign);
    pool.Release(nullptr);
    EXPECT_TRUE(foreign->ActiveSelf());
    EXPECT_EQ(nullptr, foreign->Parent());
    pool.Release(taken);
    // The second release of the same object must not store it twice, or two later Get calls would
    // hand out one object.
    pool.Release(taken);
    ExpectCounts(pool, 1, 1);
    EXPECT_EQ(1, std::count(journal.begin(), journal.end(), "release"));
}

TEST_F(GObjectPoolTest, ReleaseAllThenClearNotActiveDestroysTheReleasedOnly) {
    GObjectPool pool;
    InitPool(pool);
    // Refs are used because these objects are destroyed during the test and must still be testable
    // for null.
    Engine::Ref<SceneObject> a = pool.Get();
    Engine::Ref<SceneObject> b = pool.Get();
    Engine::Ref<SceneObject> c = pool.Get();
    Engine::Object::Destroy(c.Get());
    RunFrames(1);

    pool.ReleaseAll();
    // Three were made and `c` was destroyed while taken, so two remain.
    ExpectCounts(pool, 2, 2);
    SceneObject* kept = pool.Get();
    pool.ClearNotActive();
    RunFrames(1);
    ExpectCounts(pool, 1, 0);
    EXPECT_TRUE(pool.Contains(kept));
    // Which of the two Get hands back is left open, so the check only asks that exactly one of
    // them is gone.
    EXPECT_EQ(1, static_cast<int>(a.IsNull()) + static_cast<int>(b.IsNull()));

    // Unlike ClearNotActive, this also destroys the object still in use.
    pool.Clear();
    RunFrames(1);
    ExpectCounts(pool, 0, 0);
    EXPECT_TRUE(a.IsNull());
    EXPECT_TRUE(b.IsNull());
}

TEST_F(GObjectPoolTest, PoolWithoutTemplateGivesNothingAndLogs) {
    GObjectPool pool;
    pool.Init(loader, "Prefab/Missing", releaseRoot, getRoot);
    // A missing template shows up as a null result and a log entry, so callers have to test what
    // Get returns.
    EXPECT_EQ(nullptr, pool.Get());
    ExpectCounts(pool, 0, 0);
    EXPECT_TRUE(Log().HasHead("[GObjectPool]Init No Template Prefab/Missing"));
}

TEST_F(GObjectPoolTest, PoolsArePerTemplatePathAndReleaseFindsTheOwner) {
    GObjectsPool pools;
    pools.InitLoader(&loader);
    pools.InitRoot(releaseRoot, getRoot);
    int made = 0;
    // The get and release callbacks may be left null. `made` counts across all pools, as one set
    // of callbacks serves them all.
    pools.InitCallBack([&made](SceneObject*) { ++made; }, nullptr, nullptr);

    SceneObject* spark = pools.Get("Prefab/Spark");
    SceneObject* star = pools.Get("Prefab/Star");
    ASSERT_NE(nullptr, spark);
    ASSERT_NE(nullptr, star);
    EXPECT_EQ("Spark(Clone)", spark->Name());
    EXPECT_EQ("Star(Clone)", star->Name());
    EXPECT_EQ(2, made);
    EXPECT_EQ(2, pools.CountActive());

    // Only the object is given, so the owning pool has to be found from it.
    pools.Release(star);
    EXPECT_EQ(1, pools.FindPool("Prefab/Star")->CountInactive());
    EXPECT_EQ(0, pools.FindPool("Prefab/Spark")->CountInactive());
    // The wrong path's pool does not hold it: nothing happens.
    pools.Release("Prefab/Star", spark);
    pools.Release("Prefab/None", spark);
    EXPECT_TRUE(spark->ActiveSelf());
    SceneObject* stranger = SceneObject::Create("Stranger");
    pools.Release(stranger);
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_EQ(1, pools.CountInactive());

    // Clearing by path removes the pool itself, not just its objects, so FindPool gives null and
    // only the spark is still counted.
    pools.ClearPool("Prefab/Star");
    EXPECT_EQ(nullptr, pools.FindPool("Prefab/Star"));
    EXPECT_EQ(1, pools.CountAll());
    pools.Clear();
    EXPECT_EQ(nullptr, pools.FindPool("Prefab/Spark"));
    EXPECT_EQ(0, pools.CountAll());
}

}  // namespace
