/*
 * Checks the resource manager's permanent and dynamic caches, both keyed by path, and the loads
 * that bypass them. The tests reach the manager through its singleton, fill the caches by hand
 * with small text assets, and read them back by type, by key list or as the raw entry. The two
 * caches share no entries, so one path can hold a different asset in each. Error messages are
 * compared word for word through the fixture's log.
 */
#include "presentation/resources/ResMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "presentation/resources/AssetLoader.h"

namespace {

using QuorelCore::AssetRef;
using QuorelCore::ResMgr;

// The first two fields stay empty, since the tests tell assets apart by their content, which is
// read back as text.
AssetRef Text(const std::string& content) {
    return AssetRef(std::make_shared<const Engine::TextAsset>(Engine::TextAsset{"", "", content}));
}

class ResMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    // Fetches the instance at each use, so a call made after Dispose() goes to whatever Instance()
    // returns by then.
    static ResMgr& Mgr() { return *ResMgr::Instance(); }
};

TEST_F(ResMgrTest, AStoreUnderATakenPathKeepsTheFirstAssetInEitherCache) {
    AssetRef first = Text("first");
    Mgr().AddCache("Prefab/Block", first);
    Mgr().AddCache("Prefab/Block", Text("second"));
    // The order is reversed for this cache: the text "dynamic" goes in before the asset called
    // first. The same rule in both caches therefore shows that the earlier store wins, whichever
    // asset it is.
    Mgr().AddDynamicCache("Prefab/Block", Text("dynamic"));
    Mgr().AddDynamicCache("Prefab/Block", first);

    EXPECT_EQ("first", Mgr().GetInCache<Engine::TextAsset>("Prefab/Block")->text);
    EXPECT_EQ("dynamic", Mgr().GetInDynamicCache<Engine::TextAsset>("Prefab/Block")->text);
}

TEST_F(ResMgrTest, PathsAreComparedAsExactCaseSensitiveText) {
    Mgr().AddCache("Prefab/Block", Text("a"));
    // The near misses differ by case, a trailing space, an extension and a missing last part, so
    // folding, trimming or prefix matching in the lookup would show up here.
    for (const char* other : {"prefab/block", "Prefab/Block ", "Prefab/Block.json", "Prefab"}) {
        EXPECT_FALSE(Mgr().HasCache(other)) << other;
    }
    EXPECT_TRUE(Mgr().HasCache(std::string("Prefab/") + "Block"));
}

TEST_F(ResMgrTest, AnEntryOfAnotherTypeReadsAsNull) {
    Mgr().AddCache("Shader/UiKit-Image", Text("source"));
    // A read as the wrong type gives null but leaves the entry in place, as the next read shows.
    EXPECT_EQ(nullptr, Mgr().GetInCache<Engine::Shader>("Shader/UiKit-Image"));
    EXPECT_NE(nullptr, Mgr().GetInCache<Engine::TextAsset>("Shader/UiKit-Image"));
}

TEST_F(ResMgrTest, DeletingAnUnheldPathLogsOnceAndChangesNothing) {
    struct Case {
        bool dynamic;
        const char* line;
    };
    for (const Case& c : {Case{false, "[ResMgr]Del Cache Asset Is Null:Audio/x"},
                          Case{true, "[ResMgr]Del Dynamic Asset Cache Is Null:Audio/x"}}) {
        Log().Clear();
        // On the second pass these paths are already taken, so the adds change nothing and each
        // key list still has one entry.
        Mgr().AddCache("Audio/y", Text("kept"));
        Mgr().AddDynamicCache("Audio/y", Text("kept"));
        c.dynamic ? Mgr().DelDynamicCache("Audio/x") : Mgr().DelCache("Audio/x");
        EXPECT_EQ(std::vector<std::string>{c.line}, Log().Texts(Engine::LogType::Error));
        EXPECT_EQ(std::vector<std::string>{"Audio/y"}, Mgr().GetCacheAssetsInfo());
        EXPECT_EQ(std::vector<std::string>{"Audio/y"}, Mgr().GetDynamicAssetsCacheInfo());
    }
}

TEST_F(ResMgrTest, DeletingAHeldPathRemovesOnlyThatEntry) {
    Mgr().AddCache("a", Text("1"));
    Mgr().AddCache("b", Text("2"));
    Mgr().DelCache("a");
    EXPECT_EQ(std::vector<std::string>{"b"}, Mgr().GetCacheAssetsInfo());
    EXPECT_EQ(0u, Log().Count());
}

TEST_F(ResMgrTest, ClearingTheDynamicCacheLeavesThePermanentOne) {
    Mgr().AddCache("a", Text("1"));
    Mgr().AddDynamicCache("b", Text("2"));
    Mgr().ClearDynamicCache();
    EXPECT_TRUE(Mgr().HasCache("a"));
    EXPECT_FALSE(Mgr().HasDynamicCache("b"));
}

TEST_F(ResMgrTest, AnEmptyEntryIsHeldButReadsAsNothing) {
    Mgr().AddCache("Prefab/Missing", AssetRef());
    // Presence is decided by the key and reads by the content, so a null read does not prove that
    // a path is free.
    EXPECT_TRUE(Mgr().HasCache("Prefab/Missing"));
    EXPECT_EQ(nullptr, Mgr().GetInCache<Engine::ObjectTemplate>("Prefab/Missing"));
    EXPECT_EQ(nullptr, Mgr().GetInCacheSceneObject("Prefab/Missing"));
}

TEST_F(ResMgrTest, UnloadFreesNothing) {
    AssetRef asset = Text("held");
    Mgr().AddCache("Data/Config/Local_Config", asset);
    Mgr().Unload("Data/Config/Local_Config");
    Mgr().UnloadNullReferenceAssets();
    Mgr().GCAssets(true);
    // Compares the reference itself, so the entry must still hold the same asset after all three
    // calls, the forced collection included.
    EXPECT_EQ(asset, *Mgr().FindInCache("Data/Config/Local_Config"));
}

TEST_F(ResMgrTest, PlainLoadsNeitherConsultNorFillACache) {
    WriteResource("Data/doc.txt", "on disk");
    // File and cache hold different text for the same path, so reading "on disk" proves that the
    // cache was passed over.
    Mgr().AddCache("Data/doc", Text("cached"));
    EXPECT_EQ("on disk", Mgr().SyncLoadTextAsset("Data/doc")->text);
    EXPECT_EQ(nullptr, Mgr().SyncLoadTextAsset("Data/other"));
    EXPECT_EQ(std::vector<std::string>{"Data/doc"}, Mgr().GetCacheAssetsInfo());
    EXPECT_TRUE(Mgr().GetDynamicAssetsCacheInfo().empty());
}

TEST_F(ResMgrTest, SceneObjectLoadsAreNewCopiesOfTheTemplate) {
    WriteResource("Prefab/Block.json", R"({"name": "Block"})");
    Engine::SceneObject* a = Mgr().SyncLoadSceneObject("Prefab/Block");
    Engine::SceneObject* b = Mgr().SyncLoadSceneObject("Prefab/Block");
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    // Two loads of one path must give two separate objects; the suffix in Block(Clone) marks them
    // as copies.
    EXPECT_NE(a, b);
    EXPECT_EQ("Block(Clone)", a->Name());
}

TEST_F(ResMgrTest, AScreenPackageIsRegisteredOnceAndAMissingOneIsLogged) {
    WriteResource("UI/A000_common.json", R"({"package": "A000_common"})");
    auto first = Mgr().AddUiKitPackage("UI/A000_common");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, Mgr().AddUiKitPackage("UI/A000_common"));
    EXPECT_EQ(first, Mgr().GetUiKitPackage("UI/A000_common"));

    EXPECT_EQ(nullptr, Mgr().AddUiKitPackage("UI/Absent"));
    // The list has exactly one line, so the repeated add and the lookup before it must not have
    // logged an error.
    EXPECT_EQ(std::vector<std::string>{"[ResourcesLoader]Load Asset Is Null:UI/Absent"},
              Log().Texts(Engine::LogType::Error));
}

TEST_F(ResMgrTest, DisposeEmptiesBothCachesAndTheNextManagerStartsEmpty) {
    Mgr().AddCache("a", Text("1"));
    Mgr().AddDynamicCache("b", Text("2"));
    // The loader's list of loaded paths is separate from both caches, so it gets an entry of its
    // own to show that disposal clears it too.
    Mgr().Loader().AddLoadedPath("a");
    Mgr().Dispose();
    EXPECT_FALSE(Mgr().HasCache("a"));
    EXPECT_FALSE(Mgr().HasDynamicCache("b"));
    EXPECT_TRUE(Mgr().Loader().LoadedPaths().empty());
}

}  // namespace
