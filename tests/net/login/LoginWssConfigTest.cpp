// The game configuration carried in the login reply on secure server addresses: kept only once
// it inflates, parses and is written whole, and then readable by the configuration parser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/AppConst.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "data/config/PathConst.h"
#include "net/LoginLocalCache.h"
#include "net/LoginWssConfig.h"
#include "support/EngineFixture.h"
#include "util/codec/EncryptConst.h"
#include "util/codec/ZlibHelper.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/json/SerializeUtil.h"

namespace {

using ProjectApp::LoginWssConfig;
using QuorelCore::AppConst;
using QuorelCore::PathConst;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;

// value() throws when there is no result, so a text that fails to compress ends the test instead
// of passing on as an empty payload.
std::string Zip(const std::string& json) {
    return QuorelCore::ZlibHelper::CompressString(json, 9).value();
}

// The folder has to exist, as directory_iterator throws on a missing one. Its order is
// unspecified, so the result is compared with a list of one name, which also fails on a leftover
// second file.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// What the configuration parser reads: the file at the server version's path, deciphered with
// the configuration hash as its key.
QuorelCore::Json ParserRead() {
    // ConfigServerVersion already carries the "W" in front of the hash: for hash "abc123" it is
    // "Wabc123", which gives "Wabc123.bytes" in the folder. Both statics must therefore be set
    // before this is called.
    const std::string path = PathConst::WssConfigDir() + AppConst::ConfigServerVersion + ".bytes";
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    return QuorelCore::JsonEncryptUtil::ReadFormText<QuorelCore::Json>(path, text,
                                                                       AppConst::ConfigHash)
        .value();
}

// The configuration values are process-wide statics, so they are cleared before and after each
// test. Otherwise a test could pass on a version or hash that an earlier one had set.
class LoginWssConfigTest : public BrixelTest::EngineFixture {
  protected:
    LoginWssConfigTest() {
        // Key and vector are 16 characters each: a 128-bit AES key and a vector of one AES block.
        // Writing and reading back need the same pair.
        QuorelCore::EncryptConst::SetAES_Key("TestKey123456789");
        QuorelCore::EncryptConst::SetAES_IVector("TestIV1234567890");
        AppConst::ConfigHash.clear();
        AppConst::ConfigServerVersion.clear();
        PathConst::WssGameConfigPath.clear();
        ProjectApp::LoginLocalCache::CheckAppDir();
    }
    ~LoginWssConfigTest() override {
        AppConst::ConfigHash.clear();
        AppConst::ConfigServerVersion.clear();
        PathConst::WssGameConfigPath.clear();
    }

    // Builds the login request up to the point where the held configuration is looked up. The
    // settings record is made first, because the hash goes into it, and the same call also sets
    // the parser's version and hash when a set is held.
    static ProjectApp::Protocol::C2S_reg_login_data Request() {
        ProjectApp::Protocol::C2S_reg_login_data request;
        request.game_settings_info = std::make_shared<ProjectApp::Protocol::GameSettingsReqInfo>();
        request.game_settings_info->zip = true;
        LoginWssConfig::ReadLocalWssGameConfig(request);
        return request;
    }
};

TEST_F(LoginWssConfigTest, ACarriedSetIsStoredUnderItsHashAndReadsForTheParser) {
    ASSERT_TRUE(LoginWssConfig::SaveLocalWssGameConfig("abc123", Zip(R"({"Item":[{"id":1}]})")));
    EXPECT_EQ(FilesIn(PathConst::WssConfigDir()), std::vector<std::string>{"Wabc123.bytes"});
    EXPECT_EQ(AppConst::ConfigServerVersion, "Wabc123");
    EXPECT_EQ(AppConst::ConfigHash, "abc123");
    EXPECT_EQ(PathConst::WssGameConfigPath, PathConst::WssConfigDir() + "Wabc123.bytes");
    EXPECT_EQ(PrefsUtil::ReadString(PrefsKeys::LoginCtrl_wssGameConfigLocalHash), "abc123");
    // Goes through file, key and parser together, so it fails if the stored name, the hash used as
    // key or the written text disagree.
    EXPECT_EQ(ParserRead()["Item"][0]["id"], 1);
    EXPECT_TRUE(Log().Has("[LoginWssConfig]Update WssGameConfig Succeed: Wabc123"));
    EXPECT_TRUE(LoginWssConfig::IsExistWssConfig());
    EXPECT_TRUE(LoginWssConfig::IsCanReadWssConfig());
}

TEST_F(LoginWssConfigTest, ANewSetLeavesExactlyOneFile) {
    ASSERT_TRUE(LoginWssConfig::SaveLocalWssGameConfig("first", Zip(R"({"a":1})")));
    ASSERT_TRUE(LoginWssConfig::SaveLocalWssGameConfig("second", Zip(R"({"a":2})")));
    // Comparing the whole list proves that "Wfirst.bytes" was removed as well as that the new file
    // was written.
    EXPECT_EQ(FilesIn(PathConst::WssConfigDir()), std::vector<std::string>{"Wsecond.bytes"});
    EXPECT_EQ(ParserRead()["a"], 2);
}

// Each refused set leaves the held one, its hash key and the parser's values as they were.
TEST_F(LoginWssConfigTest, ARefusedSetKeepsTheHeldOne) {
    ASSERT_TRUE(LoginWssConfig::SaveLocalWssGameConfig("held", Zip(R"({"a":1})")));
    // Six characters before and two after the run of x make this MaxSetBytes + 8 once inflated.
    // One repeated character compresses to very little, so it is the inflated size that has to be
    // limited, not the carried one.
    const std::string big = "{\"a\":\"" + std::string(LoginWssConfig::MaxSetBytes, 'x') + "\"}";
    // Each entry has a single fault: bad payloads come with the good hash "next", bad hashes with
    // a good payload. The last hash has 64 characters and becomes 65 with its "W", one more than
    // IsSafeFileName accepts.
    const struct {
        const char* what;
        std::string hash;
        std::string zip;
    } refused[] = {
        {"not Base64", "next", "%%%not base64%%%"},
        {"not zlib", "next", "bm90IHpsaWI="},
        {"not JSON", "next", Zip("not json")},
        {"not an object", "next", Zip("[1,2]")},
        {"empty", "next", ""},
        {"too large inflated", "next", Zip(big)},
        {"hash with a slash", "../up", Zip(R"({"a":2})")},
        {"hash with a blank", "a b", Zip(R"({"a":2})")},
        {"hash too long", std::string(64, 'h'), Zip(R"({"a":2})")},
    };
    // The state is checked after every refusal, which catches a save that removes the old file or
    // moves the values before it has finished checking the new set.
    for (const auto& set : refused) {
        EXPECT_FALSE(LoginWssConfig::SaveLocalWssGameConfig(set.hash, set.zip)) << set.what;
        EXPECT_EQ(FilesIn(PathConst::WssConfigDir()), std::vector<std::string>{"Wheld.bytes"})
            << set.what;
        EXPECT_EQ(PrefsUtil::ReadString(PrefsKeys::LoginCtrl_wssGameConfigLocalHash), "held")
            << set.what;
        EXPECT_EQ(AppConst::ConfigServerVersion, "Wheld") << set.what;
        // Reading the content also covers ConfigHash, since the file deciphers only with the hash
        // it was stored under.
        EXPECT_EQ(ParserRead()["a"], 1) << set.what;
    }
    // FilesIn sees only the configuration folder, so the hash "../up" needs this separate look
    // outside it.
    EXPECT_FALSE(std::filesystem::exists(PathConst::ConfigDir() + "up.bytes"));
}

// The length limit is tested on both sides, 64 accepted and 65 refused. A dot is fine inside a
// name, but "." and ".." are refused because they mean folders.
TEST_F(LoginWssConfigTest, SafeFileNames) {
    const struct {
        std::string name;
        bool safe;
    } cases[] = {
        {"W0123abcdefABCDEF", true},
        {"a_b-c.d", true},
        {std::string(64, 'x'), true},
        {"", false},
        {".", false},
        {"..", false},
        {std::string(65, 'x'), false},
        {"a/b", false},
        {"a\\b", false},
        {"a b", false},
        {"é", false},
        {"a\nb", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoginWssConfig::IsSafeFileName(c.name), c.safe) << c.name;
    }
}

TEST_F(LoginWssConfigTest, NothingStoredAsksWithoutAHash) {
    const auto request = Request();
    ASSERT_NE(request.game_settings_info, nullptr);
    EXPECT_FALSE(request.game_settings_info->hash.has_value());
    EXPECT_TRUE(request.game_settings_info->zip);
    EXPECT_TRUE(AppConst::ConfigServerVersion.empty());
}

TEST_F(LoginWssConfigTest, AReadableHeldSetIsNamedInTheRequestAndPointsTheParserAtIt) {
    ASSERT_TRUE(LoginWssConfig::SaveLocalWssGameConfig("h1", Zip(R"({"a":1})")));
    // Clearing both values leaves the file and the stored hash as the source, as after a restart,
    // so what is seen below was set by ReadLocalWssGameConfig.
    AppConst::ConfigServerVersion.clear();
    AppConst::ConfigHash.clear();
    const auto request = Request();
    EXPECT_EQ(request.game_settings_info->hash, "h1");
    EXPECT_EQ(AppConst::ConfigServerVersion, "Wh1");
    EXPECT_EQ(AppConst::ConfigHash, "h1");
}

TEST_F(LoginWssConfigTest, AHeldSetThatDoesNotDecipherIsNotNamedSoTheServerSendsItAgain) {
    ASSERT_TRUE(LoginWssConfig::SaveLocalWssGameConfig("h1", Zip(R"({"a":1})")));
    // The temporary stream truncates the file and closes at the end of this statement, so the
    // damaged text is on disk before the request is built.
    std::ofstream(PathConst::WssConfigDir() + "Wh1.bytes") << "damaged";
    const auto request = Request();
    EXPECT_FALSE(request.game_settings_info->hash.has_value());
    EXPECT_FALSE(LoginWssConfig::IsCanReadWssConfig());
    // The parser still looks for the held file (and fails on it), as the server set is held.
    EXPECT_EQ(AppConst::ConfigServerVersion, "Wh1");
}

TEST_F(LoginWssConfigTest, AHashKeyWithoutItsFileNamesNothing) {
    // Only the preference is written. A hash sent without its file would tell the server that the
    // client holds a set it cannot read.
    PrefsUtil::WriteString(PrefsKeys::LoginCtrl_wssGameConfigLocalHash, "gone");
    const auto request = Request();
    EXPECT_FALSE(request.game_settings_info->hash.has_value());
    EXPECT_TRUE(AppConst::ConfigServerVersion.empty());
    EXPECT_FALSE(LoginWssConfig::IsExistWssConfig());
}

}  // namespace
