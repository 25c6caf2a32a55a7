/*
 * Exercises asset loaders against the two caches of the resource manager, the permanent one and
 * the dynamic one. A load takes a path without its extension, notes that path in the loader, and
 * hands the result back as a return value or through a callback, at once or a frame later. Plain
 * loads of an AssetLoader leave nothing cached, a DynamicAssetLoader keeps its synchronous loads
 * in the dynamic cache, and GetCache fills the permanent one for both. The recorded paths are what
 * ClearCache later works from, so many tests check the record and the cache side by side.
 */
#include "presentation/resources/AssetLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presentation/resources/DynamicAssetLoader.h"
#include "presentation/resources/DynamicAssetLoaderComponent.h"
#include "presentation/resources/ResMgr.h"
#include "support/EngineFixture.h"

namespace BrixelTest {
namespace {

using QuorelCore::AssetLoader;
using QuorelCore::AssetRef;
using QuorelCore::DynamicAssetLoader;
using QuorelCore::ResMgr;
using QuorelCore::UAssetType;

class AssetLoaderTest : public EngineFixture {
  protected:
    // The prefab's name comes from the JSON, not from the file name, and copies made from it are
    // called "Block(Clone)".
    void WriteBlock() const { WriteResource("Prefab/Block.json", R"({"name": "Block"})"); }
    static ResMgr& Mgr() { return *ResMgr::Instance(); }
    // Called as Paths({"a", "b"}), the parentheses shield the comma from the test macros; a bare
    // braced vector with two elements would be split into two macro arguments.
    static std::vector<std::string> Paths(std::initializer_list<const char*> paths) {
        return std::vector<std::string>(paths.begin(), paths.end());
    }
};

TEST_F(AssetLoaderTest, HandsTheTextAssetToTheCallbackBeforeReturningAndRecordsItsPath) {
    WriteResource("Data/Config/Local_Config.bytes", "abc=");
    AssetLoader loader;
    std::optional<std::string> text;

    // The last argument asks for a synchronous load, so the callback has run by the next statement
    // and no frame has to pass. It also makes it valid to capture a local by reference.
    loader.LoadTextAsset(
        "Data/Config/Local_Config",
        [&text](std::shared_ptr<const Engine::TextAsset> asset) { text = asset->text; }, true);

    EXPECT_EQ("abc=", text);
    EXPECT_EQ(std::vector<std::string>{"Data/Config/Local_Config"}, loader.LoadedPaths());
    // Dispose empties the record of paths as well.
    loader.Dispose();
    EXPECT_TRUE(loader.LoadedPaths().empty());
}

TEST_F(AssetLoaderTest, MissingAssetIsLoggedAndTheCallbackGetsNull) {
    AssetLoader loader;
    int calls = 0;

    loader.LoadTextAsset(
        "Data/Config/Absent",
        [&calls](std::shared_ptr<const Engine::TextAsset> asset) {
            // Counting matters here: if the callback never ran, the null check inside it would be
            // skipped and the test would pass without it.
            ++calls;
            EXPECT_EQ(nullptr, asset);
        },
        true);

    EXPECT_EQ(1, calls);
    // The path is recorded as the load starts, found or not.
    EXPECT_EQ(std::vector<std::string>{"Data/Config/Absent"}, loader.LoadedPaths());
    EXPECT_EQ(std::vector<std::string>{"[ResourcesLoader]Load Asset Is Null:Data/Config/Absent"},
              Log().Texts(Engine::LogType::Error));
}

TEST_F(AssetLoaderTest, GetCacheSceneObjectLoadsOnceAndHandsOutDistinctCopies) {
    WriteBlock();
    AssetLoader loader;
    Engine::SceneObject* a = loader.GetCacheSceneObject("Prefab/Block");
    // A changed file is not read again: the cached template serves.
    WriteResource("Prefab/Block.json", R"({"name": "Changed"})");
    // The second call gets its own copy made from the same template. Had the file been read again,
    // the copy would be named "Changed(Clone)" and the path would be recorded twice.
    Engine::SceneObject* b = loader.GetCacheSceneObject("Prefab/Block");
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_NE(a, b);
    EXPECT_EQ("Block(Clone)", b->Name());
    EXPECT_EQ(Paths({"Prefab/Block"}), loader.LoadedPaths());
}

TEST_F(AssetLoaderTest, PlainSynchronousLoadsCacheNothingAndRecordEachLoad) {
    WriteBlock();
    AssetLoader loader;
    auto first = loader.SyncLoadTemplate("Prefab/Block");
    auto second = loader.SyncLoadTemplate("Prefab/Block");
    ASSERT_NE(nullptr, first);
    // Both pointers are still held, so two different addresses mean two separate templates, not
    // one address used again.
    EXPECT_NE(first, second);
    EXPECT_EQ(Paths({"Prefab/Block", "Prefab/Block"}), loader.LoadedPaths());
    EXPECT_FALSE(Mgr().HasCache("Prefab/Block"));
    EXPECT_FALSE(Mgr().HasDynamicCache("Prefab/Block"));
}

// Contrast with the plain loader above: the second call returns the very same template, and the
// path is recorded once because only the first call loads.
TEST_F(AssetLoaderTest, ADynamicLoaderKeepsItsSynchronousLoadsInTheDynamicCache) {
    WriteBlock();
    DynamicAssetLoader loader;
    auto first = loader.SyncLoadTemplate("Prefab/Block");
    auto second = loader.SyncLoadTemplate("Prefab/Block");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Paths({"Prefab/Block"}), loader.LoadedPaths());
    EXPECT_EQ(first, Mgr().GetInDynamicCache<Engine::ObjectTemplate>("Prefab/Block"));
    EXPECT_FALSE(Mgr().HasCache("Prefab/Block"));
}

TEST_F(AssetLoaderTest, ADynamicSceneObjectLoadKeepsTheTemplateAndHandsOutCopies) {
    WriteBlock();
    DynamicAssetLoader loader;
    Engine::SceneObject* made = loader.SyncLoadSceneObject("Prefab/Block");
    ASSERT_NE(nullptr, made);
    EXPECT_NE(nullptr, Mgr().GetInDynamicCache<Engine::ObjectTemplate>("Prefab/Block"));
}

// A dynamic loader finds the template in whichever cache holds it: the first round fills only the
// permanent cache, the second only the dynamic one. Each callback still receives a copy of its
// own, never the shared template.
TEST_F(AssetLoaderTest, ACachedTemplateGoesToASceneObjectCallbackAsANewCopyEachTime) {
    auto made = std::make_shared<Engine::ObjectTemplate>();
    made->name = "Cached";
    std::shared_ptr<const Engine::ObjectTemplate> objectTemplate = made;
    for (bool dynamic : {false, true}) {
        // Drops what the previous round cached, so that the second round cannot be served from the
        // permanent entry of the first.
        ResMgr::Instance()->Dispose();
        dynamic ? Mgr().AddDynamicCache("Prefab/Block", objectTemplate)
                : Mgr().AddCache("Prefab/Block", objectTemplate);
        DynamicAssetLoader loader;
        std::vector<Engine::SceneObject*> copies;
        for (int i = 0; i < 2; ++i) {
            // The load is asked for asynchronously, yet a cached template is delivered inside the
            // call: the copies are counted below without a frame being run.
            loader.LoadSceneObject(
                "Prefab/Block",
                [&copies](Engine::SceneObject* object) { copies.push_back(object); }, false);
        }
        ASSERT_EQ(2u, copies.size()) << dynamic;
        ASSERT_NE(nullptr, copies[0]);
        EXPECT_NE(copies[0], copies[1]);
        EXPECT_EQ("Cached(Clone)", copies[1]->Name());
        // Paths are recorded for loads only; being served from a cache adds none.
        EXPECT_TRUE(loader.LoadedPaths().empty());
    }
}

// When both caches hold the path, the kind of loader decides: the global one answers from the
// permanent cache, the screen's one from the dynamic cache, and the callback form follows the same
// choice.
TEST_F(AssetLoaderTest, APathInBothCachesIsServedFromEachLoadersOwnCache) {
    auto permanent = std::make_shared<const Engine::TextAsset>(Engine::TextAsset{"", "", "p"});
    auto dynamic = std::make_shared<const Engine::TextAsset>(Engine::TextAsset{"", "", "d"});
    Mgr().AddCache("Data/doc", permanent);
    Mgr().AddDynamicCache("Data/doc", dynamic);
    AssetLoader global;
    DynamicAssetLoader screen;
    EXPECT_EQ(permanent, global.SyncLoadTextAsset("Data/doc"));
    EXPECT_EQ(dynamic, screen.SyncLoadTextAsset("Data/doc"));
    std::shared_ptr<const Engine::TextAsset> viaCallback;
    screen.LoadTextAsset(
        "Data/doc", [&viaCallback](auto asset) { viaCallback = asset; }, false);
    EXPECT_EQ(dynamic, viaCallback);
}

TEST_F(AssetLoaderTest, AnAsynchronousLoadRecordsItsPathAtOnceAndDeliversLater) {
    WriteResource("Data/doc.txt", "later");
    AssetLoader loader;
    std::shared_ptr<const Engine::TextAsset> arrived;
    loader.LoadTextAsset(
        "Data/doc", [&arrived](auto asset) { arrived = asset; }, false);
    // The record is made when the load starts, while the asset itself is still to come; one frame
    // later it has arrived. As with plain synchronous loads, nothing stays in the permanent cache.
    EXPECT_EQ(Paths({"Data/doc"}), loader.LoadedPaths());
    EXPECT_EQ(nullptr, arrived);
    RunFrames(1);
    ASSERT_NE(nullptr, arrived);
    EXPECT_EQ("later", arrived->text);
    EXPECT_FALSE(Mgr().HasCache("Data/doc"));
}

// A failed load leaves an entry without an asset in the cache. The second request finds that entry
// and returns null without loading, hence one error and one recorded path for two calls. This
// holds for both loaders, and in both cases the entry is in the permanent cache.
TEST_F(AssetLoaderTest, AMissingAssetIsTriedOnceThroughTheCache) {
    for (bool dynamic : {false, true}) {
        ResMgr::Instance()->Dispose();
        Log().Clear();
        AssetLoader global;
        DynamicAssetLoader screen;
        // The cast gives both arms of the conditional the same base type, so the reference binds
        // to one of the two loaders instead of to a temporary.
        QuorelCore::BaseAssetLoader& loader =
            dynamic ? static_cast<QuorelCore::BaseAssetLoader&>(screen) : global;
        EXPECT_EQ(nullptr, loader.GetCacheSceneObject("Prefab/Missing"));
        EXPECT_EQ(nullptr,
                  loader.GetCache<Engine::ObjectTemplate>("Prefab/Missing", UAssetType::Template));
        EXPECT_EQ(1u, Log().Texts(Engine::LogType::Error).size()) << dynamic;
        EXPECT_TRUE(Mgr().HasCache("Prefab/Missing"));
        EXPECT_EQ(Paths({"Prefab/Missing"}), loader.LoadedPaths());
    }
}

// The loader records two paths, but only Prefab/Block went through GetCache and is cached.
// ClearCache therefore removes that one and logs an error for Data/doc. "Other" survives because
// this loader never recorded it, and the record itself is kept.
TEST_F(AssetLoaderTest, ClearCacheRemovesRecordedPathsAndLogsThoseItCannotFind) {
    WriteBlock();
    WriteResource("Data/doc.txt", "text");
    AssetLoader loader;
    loader.GetCache("Prefab/Block", UAssetType::Template);
    loader.SyncLoadTextAsset("Data/doc");
    Mgr().AddCache("Other", AssetRef());

    loader.ClearCache();
    EXPECT_EQ(std::vector<std::string>{"Other"}, Mgr().GetCacheAssetsInfo());
    EXPECT_EQ(std::vector<std::string>{"[ResMgr]Del Cache Asset Is Null:Data/doc"},
              Log().Texts(Engine::LogType::Error));
    EXPECT_EQ(Paths({"Prefab/Block", "Data/doc"}), loader.LoadedPaths());
}

TEST_F(AssetLoaderTest, ReleaseForgetsThePathsOnlySoALaterClearCacheRemovesNothing) {
    WriteBlock();
    AssetLoader loader;
    // Releasing a loader that has recorded nothing is allowed and logs nothing.
    loader.Release();
    loader.GetCache("Prefab/Block", UAssetType::Template);
    // After this the cached template has no recorded path in the loader, so ClearCache below has
    // nothing to look up: the entry stays and no error is logged.
    loader.Release();
    EXPECT_TRUE(loader.LoadedPaths().empty());
    loader.ClearCache();
    EXPECT_TRUE(Mgr().HasCache("Prefab/Block"));
    EXPECT_EQ(0u, Log().Texts(Engine::LogType::Error).size());
}

TEST_F(AssetLoaderTest, AKindWithoutALoadNeverCallsBackAndLoadsNothing) {
    // The file exists, so an empty result below is due to the kind alone and not to a missing
    // asset.
    WriteResource("Data/doc.txt", "text");
    // The list includes -1 to cover a value below the valid kinds. Such a request is dropped
    // silently: no callback, no recorded path and no log line. Code that waits for the callback
    // has to rule these kinds out itself.
    for (int kind : {0, 5, 8, 11, 12, 13, 14, -1}) {
        AssetLoader loader;
        int calls = 0;
        for (bool sync : {true, false}) {
            loader.LoadTypeAsset(
                "Data/doc", static_cast<UAssetType>(kind), [&calls](const AssetRef&) { ++calls; },
                sync);
        }
        RunFrames(1);
        EXPECT_EQ(0, calls) << kind;
        EXPECT_TRUE(loader.SyncLoadTypeAsset("Data/doc", static_cast<UAssetType>(kind)).IsNull());
        EXPECT_TRUE(loader.LoadedPaths().empty()) << kind;
    }
    EXPECT_EQ(0u, Log().Count());
}

// Through the general callback a SceneObject request yields the template too, unlike
// LoadSceneObject, which hands out a copy.
TEST_F(AssetLoaderTest, AnObjectCallbackOfATemplateKindGetsTheTemplate) {
    WriteBlock();
    for (UAssetType kind : {UAssetType::Template, UAssetType::SceneObject}) {
        AssetLoader loader;
        AssetRef arrived;
        loader.LoadTypeAsset(
            "Prefab/Block", kind, [&arrived](const AssetRef& asset) { arrived = asset; }, true);
        EXPECT_TRUE(arrived.Is<Engine::ObjectTemplate>());
    }
}

TEST_F(AssetLoaderTest, ALoaderDestroyedWithItsObjectForgetsItsPaths) {
    // The test keeps its own share of the loader, so it can still be inspected once the component
    // is gone.
    auto loader = std::make_shared<DynamicAssetLoader>();
    loader->AddLoadedPath("Prefab/Block");
    Engine::SceneObject* holder = Engine::SceneObject::Create("Holder");
    holder->AddComponent<QuorelCore::DynamicAssetLoaderComponent>()->Set(loader);
    Engine::Object::DestroyImmediate(holder);
    EXPECT_TRUE(loader->LoadedPaths().empty());
}

// Disposal is final for the record: a later path is dropped with one error instead of being
// stored.
TEST_F(AssetLoaderTest, ADisposedLoaderRefusesToRecordAPath) {
    AssetLoader loader;
    loader.Dispose();
    loader.AddLoadedPath("Prefab/Block");
    EXPECT_TRUE(loader.LoadedPaths().empty());
    EXPECT_EQ(1u, Log().Texts(Engine::LogType::Error).size());
}

}  // namespace
}  // namespace BrixelTest
