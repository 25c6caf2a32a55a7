/*
 * Round-trips bundles and manifests through their own writers and readers, with gtest cases for
 * the accepted forms and for the refused ones. Bundle bytes come from AssetBundle::Write and go
 * back in through memory, a file at an offset, or an asynchronous file open; a refused input shows
 * up as a null bundle. Manifest text is either written from a list of bundles or spelled as raw
 * JSON, and a refusal shows up as an empty optional. The bundle cases share one constant list of
 * entries, and the file cases each work in a temporary folder of their own.
 */
#include "engine/storage/AssetBundle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/AssetBundleManifest.h"
#include "support/MainThreadPump.h"
#include "support/TempFolder.h"

namespace {

using Engine::AssetBundle;
using Engine::AssetBundleManifest;

// The names mix upper and lower case so that the lower-casing is visible, and the last entry has
// no bytes, so that an empty asset can be told apart from a missing one: FindEntry gives a pointer
// to an empty string for the first and null for the second.
const std::vector<AssetBundle::Entry> kEntries = {{"Data/Config/Texts.json", "{\"a\":1}"},
                                                  {"prefab/common/btn.json", "{\"name\":\"B\"}"},
                                                  {"Audio/empty.wav", ""}};

TEST(AssetBundleTest, WrittenEntriesAreFoundByNameCaseInsensitivelyOrWithoutExtension) {
    auto bundle = AssetBundle::LoadFromMemory(AssetBundle::Write(kEntries));
    ASSERT_NE(nullptr, bundle);
    // The names come back in lower case but in the order they were written, not sorted.
    EXPECT_EQ((std::vector<std::string>{"data/config/texts.json", "prefab/common/btn.json",
                                        "audio/empty.wav"}),
              bundle->GetAllAssetNames());
    const std::vector<std::pair<std::string, std::string>> found = {
        {"data/config/texts.json", "{\"a\":1}"},
        {"Data/Config/Texts", "{\"a\":1}"},
        {"PREFAB/COMMON/BTN", "{\"name\":\"B\"}"},
        {"audio/empty", ""}};
    for (const auto& [name, bytes] : found) {
        const std::string* entry = bundle->FindEntry(name);
        ASSERT_NE(nullptr, entry) << name;
        EXPECT_EQ(bytes, *entry) << name;
    }
    // None of these may match loosely: a file name without its folder, a folder alone, a known
    // name with another extension, and the empty name.
    for (const char* missing : {"texts", "data/config", "data/config/texts.txt", ""}) {
        EXPECT_EQ(nullptr, bundle->FindEntry(missing)) << missing;
    }
    // The shared pointer stays valid after the unload; the bundle object just answers every one of
    // these lookups with null, even for a name it held before.
    bundle->Unload(true);
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_EQ(nullptr, bundle->FindEntry("audio/empty"));
}

TEST(AssetBundleTest, APrefixedFileOpensOnlyAtItsPrefixLength) {
    BrixelTest::TempFolder temp;
    // The bundle starts at byte 23, so offset 22 still lands on the last 'p' and the read must
    // fail there instead of searching forward for the start.
    const std::string prefix(23, 'p');
    temp.Write("pre.bytes", prefix + AssetBundle::Write(kEntries));
    const auto path = temp / "pre.bytes";
    const int opened = AssetBundle::OpenedFiles();
    EXPECT_EQ(nullptr, AssetBundle::LoadFromFile(path));
    EXPECT_EQ(nullptr, AssetBundle::LoadFromFile(path, 22));
    auto bundle = AssetBundle::LoadFromFile(path, 23);
    ASSERT_NE(nullptr, bundle);
    EXPECT_NE(nullptr, bundle->FindEntry("audio/empty"));
    EXPECT_EQ(nullptr, AssetBundle::LoadFromFile(path, 10000)) << "an offset past the end";
    // Four opens raise the count by three. One succeeded, so the counter also includes opens that
    // found no valid bundle, and one of the four calls is not counted.
    EXPECT_EQ(opened + 3, AssetBundle::OpenedFiles());
}

// Each fault of a bundle file opens as none, never as a part of it.
TEST(AssetBundleTest, TruncatedForeignAndInconsistentBytesOpenAsNone) {
    const std::string good = AssetBundle::Write(kEntries);
    // Each of these copies differs from the good bytes only in the field under test, so a refusal
    // can't come from anything else.
    std::string wrongVersion = good;
    wrongVersion[4] = 2;
    std::string hugeCount = good;
    // Four bytes of 0xFF read as an unsigned 32-bit count give 4294967295, while only three
    // entries follow.
    hugeCount[5] = hugeCount[6] = hugeCount[7] = hugeCount[8] = '\xff';
    // The last two cases show that Write does not reject such lists itself; the check sits in the
    // load. "a.txt" and "A.TXT" collide because names are compared in lower case.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"foreign", "PK\x03\x04 this is a zip"},
        {"truncated", good.substr(0, good.size() - 1)},
        {"trailing bytes", good + "x"},
        {"wrong version", wrongVersion},
        {"huge count", hugeCount},
        {"repeated name", AssetBundle::Write({{"a.txt", "1"}, {"A.TXT", "2"}})},
        {"empty name", AssetBundle::Write({{"", "1"}})},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_EQ(nullptr, AssetBundle::LoadFromMemory(bytes)) << name;
    }
    BrixelTest::TempFolder temp;
    EXPECT_EQ(nullptr, AssetBundle::LoadFromFile(temp / "missing.bytes"));
    // A path that exists but is a folder has to give null as well, just like a missing file.
    EXPECT_EQ(nullptr, AssetBundle::LoadFromFile(temp.Path()));
}

TEST(AssetBundleTest, AnAsynchronousOpenDeliversOnTheMainThread) {
    BrixelTest::TempFolder temp;
    temp.Write("b.bytes", AssetBundle::Write(kEntries));
    // The outer optional tells "the callback has not run" from "the callback ran with null". The
    // pump condition tests only the outer one, so the failed open also ends the wait.
    std::optional<std::shared_ptr<AssetBundle>> opened;
    std::optional<std::shared_ptr<AssetBundle>> missing;
    AssetBundle::LoadFromFileAsync(temp / "b.bytes", 0, [&](auto bundle) { opened = bundle; });
    AssetBundle::LoadFromFileAsync(temp / "none.bytes", 0, [&](auto bundle) { missing = bundle; });
    ASSERT_TRUE(BrixelTest::PumpUntil([&] { return opened && missing; }));
    ASSERT_NE(nullptr, *opened);
    EXPECT_NE(nullptr, (*opened)->FindEntry("prefab/common/btn"));
    EXPECT_EQ(nullptr, *missing);
}

// Following main's list gives common, then atlas, then staticshared, which needs nothing and so
// comes out first; atlas and common follow as the calls return. The later mentions of staticshared
// add nothing, and main itself is not in its own list.
TEST(AssetBundleManifestTest, AllDependenciesComeEachOnceWithTheirOwnFirst) {
    const std::string text = AssetBundleManifest::Write(
        {{"Prefab/Main.bytes", {"prefab/common.bytes", "shared/staticshared.bytes"}},
         {"prefab/common.bytes", {"atlas/common.bytes", "shared/staticshared.bytes"}},
         {"atlas/common.bytes", {"shared/staticshared.bytes"}},
         {"shared/staticshared.bytes", {}}});
    std::optional<AssetBundleManifest> manifest = AssetBundleManifest::Parse(text);
    ASSERT_TRUE(manifest.has_value());
    EXPECT_EQ((std::vector<std::string>{"prefab/main.bytes", "prefab/common.bytes",
                                        "atlas/common.bytes", "shared/staticshared.bytes"}),
              manifest->GetAllAssetBundles());
    EXPECT_EQ((std::vector<std::string>{"shared/staticshared.bytes", "atlas/common.bytes",
                                        "prefab/common.bytes"}),
              manifest->GetAllDependencies("prefab/main.bytes"));
    // The direct list keeps the order it was written in and does not include atlas, which main
    // reaches only through common.
    EXPECT_EQ((std::vector<std::string>{"prefab/common.bytes", "shared/staticshared.bytes"}),
              manifest->GetDirectDependencies("prefab/main.bytes"));
    EXPECT_TRUE(manifest->GetAllDependencies("shared/staticshared.bytes").empty());
    // An unknown bundle gives the same empty list as one without dependencies, so this call can't
    // be used to check that a bundle exists.
    EXPECT_TRUE(manifest->GetAllDependencies("unknown.bytes").empty());
}

TEST(AssetBundleManifestTest, ManifestsNoLoadOrderCouldSatisfyAreRefused) {
    // The last five rows are well-formed JSON of the right shape that still can't be used: "b" is
    // never declared, "A" equals "a" once lower-cased, and in the cycle a needs b, b needs c and c
    // needs a, so none of them could load first.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "{bundles"},
        {"no bundles", R"({"other": {}})"},
        {"dependencies not a list", R"({"bundles": {"a": "b"}})"},
        {"dependency not a text", R"({"bundles": {"a": [1]}})"},
        {"unknown dependency", R"({"bundles": {"a": ["b"]}})"},
        {"repeated bundle", R"({"bundles": {"a": [], "A": []}})"},
        {"self dependency", R"({"bundles": {"a": ["a"]}})"},
        {"cycle", R"({"bundles": {"a": ["b"], "b": ["c"], "c": ["a"]}})"},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_FALSE(AssetBundleManifest::Parse(text).has_value()) << name;
    }
    EXPECT_TRUE(AssetBundleManifest::Parse(R"({"bundles": {}})").has_value());
}

}  // namespace
