/*
 * Loads assets from real bundle files and follows the reference counts that decide when a bundle
 * may go. Requests enter through the AssetBundleLoader, while the AssetBundleMgr holds the
 * manifest, the loaded bundles and the waiting requests, which the tests inspect directly. An
 * asynchronous request is answered in a later frame, so those tests run frames until the callbacks
 * have filled a list. The last tests use a bare engine harness, for start-up without a manifest
 * and for bundles that begin behind a prefix.
 */
#include "presentation/resources/AssetBundleMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "engine/storage/AssetBundle.h"
#include "engine/storage/AssetBundleManifest.h"
#include "presentation/resources/ABDecryptUtil.h"
#include "presentation/resources/AssetBundleLoader.h"
#include "presentation/resources/PathUtil.h"

namespace {

namespace fs = std::filesystem;
using Engine::AssetBundle;
using QuorelCore::AssetBundleLoader;
using QuorelCore::AssetBundleMgr;

// Makes the parent folders first, as opening a stream does not create them. The temporary stream
// closes at the end of the statement, so the bytes are on disk when the function returns.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Bundles of the resource folder's assets in the platform data folder, with their manifest:
// "prefab/main.bytes" needs "prefab/common.bytes", which needs the static "atlas/common.bytes".
// "broken.bytes" is listed but holds no bundle; "missing.bytes" is listed without a file.
class AssetBundleMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    // The files and the static mark come before InitAssetBundle, which reads the manifest. Its
    // callback runs within the call, hence the check right after it.
    void SetUp() override {
        Bundle("prefab/main.bytes", {{"Prefab/Main/Title.json", R"({"name": "Title"})"},
                                     {"Prefab/Main/Texts.txt", "main texts"}});
        Bundle("prefab/common.bytes", {{"Prefab/Common/Btn.txt", "button"}});
        Bundle("atlas/common.bytes", {{"Atlas/Common/Icons.txt", "icons"}});
        WriteFile(Folder() / "broken.bytes", "not a bundle");
        const std::string manifest =
            Engine::AssetBundleManifest::Write({{"prefab/main.bytes", {"prefab/common.bytes"}},
                                                {"prefab/common.bytes", {"atlas/common.bytes"}},
                                                {"atlas/common.bytes", {}},
                                                {"broken.bytes", {}},
                                                {"missing.bytes", {}}});
        // The manifest is itself an asset in a bundle, which is named after the platform and has
        // no extension.
        WriteFile(Folder() / "Android", AssetBundle::Write({{"AssetBundleManifest", manifest}}));
        Mgr().AddStaticAssetBundle("atlas/common.bytes");
        bool completed = false;
        Mgr().InitAssetBundle(QuorelCore::Action::FromFunction([&] { completed = true; }));
        ASSERT_TRUE(completed);
    }

    static fs::path Folder() { return QuorelCore::PathUtil::PlatformDataPath(); }
    static void Bundle(const std::string& name, const std::vector<AssetBundle::Entry>& entries) {
        WriteFile(Folder() / name, AssetBundle::Write(entries));
    }
    static AssetBundleMgr& Mgr() { return *AssetBundleMgr::Instance(); }
    static AssetBundleLoader& Loader() { return *AssetBundleLoader::Instance(); }
    // Gives -1 for a bundle that is not registered, to tell it from a static one that stays loaded
    // with 0 references.
    static int References(const std::string& name) {
        auto item = Mgr().loadedABItemDic.find(name);
        return item == Mgr().loadedABItemDic.end() ? -1 : item->second->Referenced;
    }
    static bool IsLoaded(const std::string& name) { return Mgr().loadedABItemDic.contains(name); }

    // Sleeping between frames gives the loading real time to finish. After 2000 frames it gives up
    // without a failure of its own, so the checks that follow have to notice the missing answer.
    void RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(AssetBundleMgrTest, TheManifestListsEveryBundleInLowerCase) {
    EXPECT_EQ((std::vector<std::string>{"prefab/main.bytes", "prefab/common.bytes",
                                        "atlas/common.bytes", "broken.bytes", "missing.bytes"}),
              Mgr().m_abPakList);
    EXPECT_EQ(QuorelCore::PathUtil::PlatformDataPath(), Mgr().m_abLoadPath);
    EXPECT_TRUE(Log().Has("[AssetBundleMgr]Init AssetBundle"));
    // Names are compared in lower case, so any spelling finds the entry; an unknown name gives an
    // empty result and a log line.
    EXPECT_EQ("prefab/main.bytes", Mgr().GetCheckABName("Prefab/MAIN.bytes"));
    EXPECT_EQ(std::nullopt, Mgr().GetCheckABName("Prefab/Other.bytes"));
    EXPECT_TRUE(Log().Has("[AssetBundleMgr]GetCheckABPakName Error:Prefab/Other.bytes"));
}

TEST_F(AssetBundleMgrTest, TwoRequestsBeforeTheLoadOpenEachBundleOnceAndAnswerInOrder) {
    // The counter runs on across tests, so only the difference from here says how many files this
    // test opened.
    const int opened = AssetBundle::OpenedFiles();
    std::vector<std::string> answers;
    // The last argument chooses a synchronous load; false queues the request. The two requests
    // spell the same bundle differently and must still share one load.
    Loader().LoadTextAsset(
        "Prefab/Main.bytes", "Prefab/Main/Texts",
        [&](auto text) { answers.push_back(text ? "1:" + text->text : "1:null"); }, false);
    Loader().LoadTemplate(
        "prefab/main.bytes", "prefab/main/title",
        [&](auto title) { answers.push_back(title ? "2:" + title->name : "2:null"); }, false);
    EXPECT_TRUE(answers.empty()) << "an asynchronous load answers in a later frame";
    RunUntil([&] { return answers.size() == 2; });
    EXPECT_EQ((std::vector<std::string>{"1:main texts", "2:Title"}), answers);
    EXPECT_EQ(opened + 3, AssetBundle::OpenedFiles()) << "main, common and atlas, once each";
    // main holds every bundle it needs, directly or not; common holds atlas once more.
    EXPECT_EQ(2, References("prefab/main.bytes"));
    // Main was requested twice but took its dependencies once, so common has 1 reference. Atlas
    // has 2, one from main and one from common.
    EXPECT_EQ(1, References("prefab/common.bytes"));
    EXPECT_EQ(2, References("atlas/common.bytes"));
    // No request and no dependency wait may be left behind once the answers are out.
    EXPECT_TRUE(Mgr().loadReqDic.empty());
    EXPECT_TRUE(Mgr().loadDepABReqList.empty());
}

TEST_F(AssetBundleMgrTest, ARequestJoiningWhileTheBundleIsServedIsAnsweredToo) {
    std::vector<std::string> answers;
    Loader().LoadTextAsset(
        "prefab/common.bytes", "Prefab/Common/Btn",
        [&](auto text) {
            answers.push_back(text->text);
            if (answers.size() == 1) {
                // This request is made from inside the callback of the first, while the bundle's
                // waiting requests are being answered. It must neither be lost nor disturb that
                // round, and it adds a second reference.
                Loader().LoadTextAsset(
                    "prefab/common.bytes", "Prefab/Common/Btn",
                    [&](auto again) { answers.push_back("again " + again->text); }, false);
            }
        },
        false);
    RunUntil([&] { return answers.size() == 2; });
    EXPECT_EQ((std::vector<std::string>{"button", "again button"}), answers);
    EXPECT_EQ(2, References("prefab/common.bytes"));
}

// Unloading a bundle releases one reference of each dependency recorded for it; a dependency
// goes with its last reference unless it is static.
TEST_F(AssetBundleMgrTest, UnloadingReleasesDependenciesButKeepsStaticBundles) {
    // Loading main gives common 1 reference and atlas 2. The direct load of common then raises
    // common to 2, but atlas stays at 2 because common was already loaded and takes its dependency
    // only once.
    ASSERT_NE(nullptr, Loader().SyncLoadTextAsset("prefab/main.bytes", "Prefab/Main/Texts"));
    ASSERT_NE(nullptr, Loader().SyncLoadTextAsset("prefab/common.bytes", "Prefab/Common/Btn"));
    EXPECT_EQ(1, References("prefab/main.bytes"));
    EXPECT_EQ(2, References("prefab/common.bytes"));
    EXPECT_EQ(2, References("atlas/common.bytes"));

    // Main gives back one reference on each bundle recorded for it: common goes from 2 to 1 and
    // atlas from 2 to 1.
    Mgr().UnloadAsset("prefab/main.bytes", false);
    EXPECT_FALSE(IsLoaded("prefab/main.bytes"));
    EXPECT_EQ(1, References("prefab/common.bytes"));
    EXPECT_EQ(1, References("atlas/common.bytes"));

    Mgr().UnloadAsset("prefab/common.bytes", false);
    EXPECT_FALSE(IsLoaded("prefab/common.bytes"));
    EXPECT_EQ(0, References("atlas/common.bytes")) << "static: stays at 0 references";
    // The sweep looks for bundles with 0 references, which atlas now has; its static mark alone
    // keeps it.
    Mgr().UnloadNullReferenceAB();
    EXPECT_TRUE(IsLoaded("atlas/common.bytes"));
    EXPECT_TRUE(Mgr().dependencieDic.empty());

    // Unloading everything takes the static bundles too.
    Mgr().UnloadAllLoadedAB();
    EXPECT_FALSE(IsLoaded("atlas/common.bytes"));
    EXPECT_TRUE(Log().Has("[AssetBundleMgr]UnloadAllLoadedAB"));
}

TEST_F(AssetBundleMgrTest, TheSweepUnloadsUnreferencedBundlesUnlessARequestWaitsForOne) {
    ASSERT_NE(nullptr, Loader().SyncLoadTextAsset("prefab/common.bytes", "Prefab/Common/Btn"));
    // Drops the count to 0 by hand, so that the waiting request below is the one thing that can
    // hold the bundle.
    Mgr().loadedABItemDic["prefab/common.bytes"]->RemoveReferenced();
    std::string answer;
    Loader().LoadTextAsset(
        "prefab/common.bytes", "Prefab/Common/Btn", [&](auto text) { answer = text->text; }, false);
    Mgr().UnloadNullReferenceAB();
    EXPECT_TRUE(IsLoaded("prefab/common.bytes")) << "a request waits for it";
    RunUntil([&] { return !answer.empty(); });
    EXPECT_EQ("button", answer);

    // Answering the request took a new reference, so it is dropped again. With nobody waiting, the
    // sweep now removes common, which releases atlas to 0.
    Mgr().loadedABItemDic["prefab/common.bytes"]->RemoveReferenced();
    Mgr().UnloadNullReferenceAB();
    EXPECT_FALSE(IsLoaded("prefab/common.bytes"));
    EXPECT_EQ(0, References("atlas/common.bytes"));
    EXPECT_TRUE(IsLoaded("atlas/common.bytes"));
    EXPECT_TRUE(Mgr().unloadABItems.empty());
}

TEST_F(AssetBundleMgrTest, MissingNamesAssetsAndFilesAnswerWithNoAssetAndALog) {
    std::vector<std::string> answers;
    auto record = [&](auto text) { answers.push_back(text ? text->text : "null"); };
    // Five requests, each with its own outcome: an unknown bundle, an unknown asset, a file that
    // is no bundle, a listed file that does not exist, and a synchronous load of an asset that is
    // there. Each callback must be answered, with null where nothing was found, or a caller would
    // wait for ever.
    Loader().LoadTextAsset("nope.bytes", "x", record, false);
    Loader().LoadTextAsset("prefab/common.bytes", "Prefab/Common/None", record, false);
    Loader().LoadTextAsset("broken.bytes", "anything", record, false);
    Loader().LoadTextAsset("missing.bytes", "anything", record, false);
    Loader().LoadTextAsset("prefab/common.bytes", "Prefab/Common/Btn", record, true);
    // The unknown name answers first and the synchronous request second, though it was made last.
    // The three asynchronous ones follow in later frames.
    RunUntil([&] { return answers.size() == 5; });
    EXPECT_EQ((std::vector<std::string>{"null", "button", "null", "null", "null"}), answers)
        << "the unknown name and the synchronous request answer within the call";
    EXPECT_TRUE(Log().Has("[AssetBundleMgr]GetCheckABPakName Error:nope.bytes"));
    EXPECT_TRUE(Log().Has(
        "[AssetBundleLoader]Loaded Asset Is Null:prefab/common.bytes->Prefab/Common/None"));
    EXPECT_TRUE(Log().Has("[AssetBundleLoader]Loaded Asset Is Null:broken.bytes->anything"));
    EXPECT_TRUE(IsLoaded("broken.bytes")) << "registered without a bundle";
    // A file that could not be opened still has an entry, so code that finds a name in the
    // dictionary must expect a null bundle.
    EXPECT_EQ(nullptr, Mgr().loadedABItemDic["missing.bytes"]->GetAssetBundle());
}

TEST_F(AssetBundleMgrTest, DisposeUnloadsEverythingAndKeepsTheLoadPath) {
    ASSERT_NE(nullptr, Loader().SyncLoadTextAsset("prefab/main.bytes", "Prefab/Main/Texts"));
    // Keeps the pointer, so that the checks below look at the disposed manager itself and do not
    // ask Instance() again.
    AssetBundleMgr* disposed = &Mgr();
    // A shared copy keeps the bundle object alive after the manager has let go of it, so that its
    // unloaded state can still be read.
    const std::shared_ptr<AssetBundle> bundle =
        disposed->loadedABItemDic.at("prefab/main.bytes")->assetBundle;
    disposed->Dispose();
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_TRUE(disposed->loadedABItemDic.empty());
    EXPECT_TRUE(disposed->m_abPakList.empty());
    EXPECT_TRUE(disposed->staticAssetBundleList.empty());
    EXPECT_TRUE(disposed->dependencieDic.empty());
    EXPECT_EQ(QuorelCore::PathUtil::PlatformDataPath(), disposed->m_abLoadPath);
    EXPECT_TRUE(Log().Has("[AssetBundleMgr]UnloadAllLoadedAB"));
}

TEST_F(AssetBundleMgrTest, ABundleOpenedForOneCallIsNotRegistered) {
    // The bundle serves this one call: the text can be read afterwards, but no entry and no
    // reference count remain.
    auto asset = Loader().SyncLoadAssetFormAB("prefab/main.bytes", "Prefab/Main/Texts",
                                              QuorelCore::UAssetType::TextAsset);
    ASSERT_TRUE(asset);
    EXPECT_EQ("main texts", asset.As<Engine::TextAsset>()->text);
    EXPECT_TRUE(Mgr().loadedABItemDic.empty());
}

TEST(AssetBundleManifestMissingTest, WithoutAManifestNoBundleIsKnownAndStartUpGoesOn) {
    // The bare harness writes no bundle files, so there is no manifest to find. The callback must
    // run all the same, or whatever waits for start-up would hang.
    BrixelTest::EngineHarness engine;
    bool completed = false;
    AssetBundleMgr::Instance()->InitAssetBundle(
        QuorelCore::Action::FromFunction([&] { completed = true; }));
    EXPECT_TRUE(completed);
    EXPECT_TRUE(AssetBundleMgr::Instance()->m_abPakList.empty());
    EXPECT_TRUE(engine.Log().HasContaining("[AssetBundleMgr]Init AssetBundleManifest Error: "));
}

TEST(ABDecryptUtilTest, PrefixedBundlesOpenAtTheirPrefixLength) {
    BrixelTest::EngineHarness engine;
    using QuorelCore::ABDecryptUtil;
    const std::string bundle = AssetBundle::Write({{"Texture/Bg.txt", "bg"}});
    // The prefix is mere filler of the key's length, because opening depends on how long the key
    // is and not on what it says.
    WriteFile(ABDecryptUtil::outputPath() + "bg.bytes",
              std::string(ABDecryptUtil::DefaultEncryptKey.size(), 'x') + bundle);
    WriteFile(ABDecryptUtil::outputPath() + "keyed.bytes", std::string(3, 'x') + bundle);
    const std::string map = R"({"abDict": {"a": "b"}, "pathMapDict": {"Texture/Bg": "bg"}})";
    // The map is a JSON asset in a bundle of its own, behind a prefix of fixed length.
    WriteFile(ABDecryptUtil::mapJsonPath(),
              std::string(ABDecryptUtil::MapPrefixBytes, 'm') +
                  AssetBundle::Write({{std::string(ABDecryptUtil::MapAssetName), map}}));

    auto opened = ABDecryptUtil::LoadOffsetAssetBundle("bg.bytes");
    ASSERT_NE(nullptr, opened);
    EXPECT_EQ("bg", *opened->FindEntry("texture/bg"));
    // This key is one character of three UTF-8 bytes, which matches the three bytes written ahead
    // of the bundle. The two-byte key "ab" points one byte too early, where no bundle begins, and
    // gives null.
    EXPECT_NE(nullptr, ABDecryptUtil::LoadOffsetAssetBundle("keyed.bytes", "\xE4\xB8\xAD"))
        << "a key's length counts its UTF-8 bytes";
    EXPECT_EQ(nullptr, ABDecryptUtil::LoadOffsetAssetBundle("keyed.bytes", "ab"));
    // The offset can also be passed as a number together with the full path.
    EXPECT_NE(nullptr, ABDecryptUtil::LoadOffsetAssetBundleByPath(
                           ABDecryptUtil::outputPath() + "keyed.bytes", std::uint64_t{3}));
    // The plain loader starts at byte 0, meets the prefix and finds no bundle.
    EXPECT_EQ(nullptr, AssetBundle::LoadFromFile(ABDecryptUtil::outputPath() + "bg.bytes"));

    std::optional<QuorelCore::ABDecryptMap> decrypted = ABDecryptUtil::GetABDecryptMap();
    ASSERT_TRUE(decrypted.has_value());
    EXPECT_EQ("bg", decrypted->pathMapDict.at("Texture/Bg"));
    EXPECT_EQ("b", decrypted->abDict.at("a"));
}

}  // namespace
