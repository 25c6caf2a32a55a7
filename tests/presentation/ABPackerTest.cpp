/*
 * Packs a small resource folder into asset bundles and checks the result from several sides: which
 * asset went into which bundle, whether the file list agrees with the files on disk, and whether
 * the run-time loader can open what was written. SetUp writes the sources, and each test then
 * packs for itself into a folder of its choice. Pack puts its files under www/Android in that
 * folder, and a version.txt beside www if it was given a version.
 */
#include "presentation/resources/ABPacker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "presentation/resources/AssetBundleLoader.h"
#include "presentation/resources/AssetBundleMgr.h"
#include "presentation/resources/PathUtil.h"
#include "presentation/resources/VersionUpdateMgr.h"
#include "util/codec/MD5EncryptUtil.h"

namespace {

namespace fs = std::filesystem;
using QuorelCore::ABPacker;

// Reads the raw bytes without newline translation. A file that cannot be opened reads as an empty
// string, so a comparison with expected text fails.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ABPackerTest : public BrixelTest::EngineSingletonFixture {
  protected:
    // The names are chosen by rule: two assets that share a bundle, one with a bundle of its own,
    // two from different folders that meet in the shared bundle, and two for which no bundle
    // exists. The .meta file and the StreamingAssets content are not assets to pack.
    void SetUp() override {
        WriteResource("Prefab/Common/Btn.json", R"({"name": "Btn"})");
        WriteResource("Prefab/Common/Bg.json", R"({"name": "Bg"})");
        WriteResource("Audio/click.wav", "RIFF");
        WriteResource("Shader/Glow.shader", "glow");
        WriteResource("Material/Glow.txt", "material");
        WriteResource("Unknown/y.txt", "no rule");
        WriteResource("Prefab/Loose.json", R"({"name": "Loose"})");
        WriteResource("Prefab/Common/Btn.json.meta", "meta");
        WriteResource("StreamingAssets/www.zip", "shipped");
    }
    fs::path Out() const { return DataDir() / "out"; }
};

TEST_F(ABPackerTest, AssetsAreFiledIntoTheBundlesOfTheirPackRules) {
    std::string error;
    auto result = ABPacker::Pack(ResourceDir(), Out(), "Android", "1.0.3", &error);
    ASSERT_TRUE(result.has_value()) << error;
    EXPECT_EQ((std::vector<std::string>{"audio/click.bytes", "prefab/common.bytes",
                                        "shared/staticshared.bytes"}),
              result->bundles);
    EXPECT_EQ((std::vector<std::string>{"Prefab/Loose.json", "Unknown/y.txt"}), result->skipped);
    const fs::path folder = Out() / "www" / "Android";
    auto common = Engine::AssetBundle::LoadFromFile(folder / "prefab/common.bytes");
    ASSERT_NE(nullptr, common);
    EXPECT_EQ((std::vector<std::string>{"prefab/common/bg.json", "prefab/common/btn.json"}),
              common->GetAllAssetNames());
    auto shared = Engine::AssetBundle::LoadFromFile(folder / "shared/staticshared.bytes");
    ASSERT_NE(nullptr, shared);
    EXPECT_EQ((std::vector<std::string>{"material/glow.txt", "shader/glow.shader"}),
              shared->GetAllAssetNames());
    EXPECT_EQ("assets=1.0.3", ReadFile(Out() / "version.txt"));
}

// The file list describes exactly the files written, as the updater checks them.
TEST_F(ABPackerTest, TheFileListGivesEachWrittenFileItsMd5AndLength) {
    // The version is empty, so no version.txt may be written, and the null error pointer shows
    // that the message is optional.
    ASSERT_TRUE(ABPacker::Pack(ResourceDir(), Out(), "Android", "", nullptr).has_value());
    const fs::path folder = Out() / "www" / "Android";
    std::vector<std::string> lines;
    const std::string list = ReadFile(folder / "abfiles.txt");
    // Takes the text up to each newline, so a last line without one would be dropped and the count
    // below would fail.
    for (std::size_t start = 0, end; (end = list.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(list.substr(start, end - start));
    }
    // Three bundles and the manifest bundle make four lines.
    ASSERT_EQ(4u, lines.size());
    // The updater's own parser reads the lines, so the list is checked in the format its reader
    // expects. The folder is passed with a trailing slash.
    auto datas = QuorelCore::VersionUpdateMgr::GetUpdateFileDatas(
        "https://h/", folder.string() + "/", lines, nullptr);
    ASSERT_TRUE(datas.has_value());
    for (const QuorelCore::FileUpdateData& data : *datas) {
        const fs::path file = folder / data.abName;
        EXPECT_EQ(QuorelCore::MD5EncryptUtil::GetFileMD5(file), data.md5) << data.abName;
        EXPECT_EQ(fs::file_size(file), static_cast<std::uintmax_t>(data.length)) << data.abName;
    }
    EXPECT_EQ("Android", (*datas)[0].abName) << "the manifest bundle is listed too";
    EXPECT_FALSE(fs::exists(Out() / "version.txt"));
}

TEST_F(ABPackerTest, ThePackedFolderIsWhatTheBundleRoadLoads) {
    const fs::path target = QuorelCore::PathUtil::DataPath();
    // Packs straight into the data path, where the manager looks for its bundles. This has to come
    // before InitAssetBundle, which reads the manifest written here.
    ASSERT_TRUE(ABPacker::Pack(ResourceDir(), target, "Android", "", nullptr).has_value());
    QuorelCore::AssetBundleMgr::Instance()->InitAssetBundle(QuorelCore::Action());
    // The request uses mixed case and no extension, though the bundle and its asset were stored in
    // lower case with one.
    auto button = QuorelCore::AssetBundleLoader::Instance()->SyncLoadTemplate("Prefab/Common.bytes",
                                                                              "Prefab/Common/Btn");
    ASSERT_NE(nullptr, button);
    EXPECT_EQ("Btn", button->name);
}

TEST_F(ABPackerTest, AMissingResourceFolderIsAFault) {
    std::string error;
    // Failure is an empty result with a message in error, not an exception.
    EXPECT_FALSE(ABPacker::Pack(DataDir() / "none", Out(), "Android", "", &error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
