// The login's local files: the game-data cache's save and read, and the installed-version
// check that empties the data folders.
#include "net/LoginLocalCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "data/config/PathConst.h"
#include "engine/app/Application.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "util/codec/EncryptConst.h"

namespace {

using ProjectApp::LoginLocalCache;
using ProjectApp::Data::GameData;
using QuorelCore::PathConst;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;

// A device whose installed version a test chooses.
class VersionChannel : public QuorelCore::BaseChannel {
  public:
    std::string name = "1.0.0";
    int32_t code = 100;
    std::string ver() override { return name; }
    int32_t ver_code() override { return code; }
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class LoginLocalCacheTest : public BrixelTest::EngineSingletonFixture {
  protected:
    LoginLocalCacheTest() {
        Engine::Application::SetPersistentDataPath(DataDir());
        QuorelCore::EncryptConst::SetAES_Key("TestKey123456789");
        QuorelCore::EncryptConst::SetAES_IVector("TestIV1234567890");
        auto device = std::make_unique<VersionChannel>();
        channel = device.get();
        QuorelCore::Channel::Init(std::move(device));
    }
    ~LoginLocalCacheTest() override { QuorelCore::Channel::Dispose(); }

    static GameData Version(int64_t version) {
        GameData data;
        data.data_ver = version;
        return data;
    }

    VersionChannel* channel = nullptr;
};

TEST_F(LoginLocalCacheTest, ASavedGameDataCacheReadsBackAndLeavesNoTemporaryFile) {
    LoginLocalCache::SaveLocalGameDataCache(Version(12));
    ASSERT_NE(LoginLocalCache::ReadLocalGameDataCache(), nullptr);
    EXPECT_EQ(LoginLocalCache::ReadLocalGameDataCache()->data_ver, 12);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(LoginLocalCache::CacheDir())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"CacheLocalGameData.bytes"});
}

// A cache that does not read is logged and null, stays where it is for the next save to
// replace, and that save replaces it whole.
TEST_F(LoginLocalCacheTest, ADamagedGameDataCacheReadsAsNullIsKeptAndTheNextSaveReplacesIt) {
    LoginLocalCache::SaveLocalGameDataCache(Version(7));
    const std::string good = ReadAll(LoginLocalCache::CacheLocalGameDataPath());
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"last character cut", good.substr(0, good.size() - 1)},
        {"garbage", "not a cipher text at all"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        Log().Clear();
        WriteAll(LoginLocalCache::CacheLocalGameDataPath(), c.text);
        EXPECT_EQ(LoginLocalCache::ReadLocalGameDataCache(), nullptr) << c.name;
        EXPECT_TRUE(Log().Has("[LoginLocalData]ReadLocalGameDataCache Fail!")) << c.name;
        EXPECT_TRUE(LoginLocalCache::IsExistLocalGameDataCache()) << c.name;
        EXPECT_EQ(ReadAll(LoginLocalCache::CacheLocalGameDataPath()), c.text) << c.name;

        LoginLocalCache::SaveLocalGameDataCache(Version(8));
        ASSERT_NE(LoginLocalCache::ReadLocalGameDataCache(), nullptr) << c.name;
        EXPECT_EQ(LoginLocalCache::ReadLocalGameDataCache()->data_ver, 8) << c.name;
    }
}

// The write goes to a temporary file first: a save that cannot finish leaves the last good
// cache as it was.
TEST_F(LoginLocalCacheTest, ASaveThatCannotBeWrittenLeavesTheLastGoodCache) {
    LoginLocalCache::SaveLocalGameDataCache(Version(5));
    const std::string good = ReadAll(LoginLocalCache::CacheLocalGameDataPath());
    std::filesystem::path blocker = LoginLocalCache::CacheLocalGameDataPath();
    blocker += ".tmp";
    std::filesystem::create_directories(blocker / "in-the-way");
    LoginLocalCache::SaveLocalGameDataCache(Version(6));
    EXPECT_EQ(ReadAll(LoginLocalCache::CacheLocalGameDataPath()), good);
    ASSERT_NE(LoginLocalCache::ReadLocalGameDataCache(), nullptr);
    EXPECT_EQ(LoginLocalCache::ReadLocalGameDataCache()->data_ver, 5);
}

// The files under the game's folders, and one beside them that is not the game's.
class ApkInstallTest : public LoginLocalCacheTest {
  protected:
    ApkInstallTest() {
        LoginLocalCache::CheckAppDir();
        WriteAll(PathConst::CacheDir() + "CacheLocalGameData.bytes", "cache");
        WriteAll(PathConst::OperationConfigDir() + "OperationConfig.bytes", "conf");
        WriteAll(PathConst::LogDir() + "today.log", "log");
        WriteAll(DataDir() / "beside.txt", "not the game's");
    }
    static bool GameFilesKept() {
        return std::filesystem::exists(PathConst::CacheDir() + "CacheLocalGameData.bytes") &&
               std::filesystem::exists(PathConst::OperationConfigDir() + "OperationConfig.bytes") &&
               std::filesystem::exists(PathConst::LogDir() + "today.log");
    }
    bool BesideKept() const { return ReadAll(DataDir() / "beside.txt") == "not the game's"; }
};

TEST_F(ApkInstallTest, TheFirstStartStoresTheVersionAndClearsNothing) {
    LoginLocalCache::CheckApkInstall();
    EXPECT_EQ(PrefsUtil::ReadString(PrefsKeys::LoginCtrl_beforeVerName), "1.0.0");
    EXPECT_EQ(PrefsUtil::ReadInt(PrefsKeys::LoginCtrl_beforeVerCode, 0), 100);
    EXPECT_TRUE(GameFilesKept());
    EXPECT_TRUE(BesideKept());
}

TEST_F(ApkInstallTest, AVersionChangeEmptiesTheGameFoldersOnceAndNothingBesideThem) {
    struct Case {
        const char* name;
        std::string verName;
        int32_t verCode;
    };
    const Case cases[] = {
        {
            "same version",
            "1.0.0",
            100,
        },
        {"name only", "1.0.1", 100},
        {"code only", "1.0.0", 101},
        {"both", "2.0.0", 200},
    };
    for (const Case& c : cases) {
        PrefsUtil::WriteString(PrefsKeys::LoginCtrl_beforeVerName, "1.0.0");
        PrefsUtil::WriteInt(PrefsKeys::LoginCtrl_beforeVerCode, 100);
        WriteAll(PathConst::CacheDir() + "CacheLocalGameData.bytes", "cache");
        WriteAll(PathConst::OperationConfigDir() + "OperationConfig.bytes", "conf");
        WriteAll(PathConst::LogDir() + "today.log", "log");
        channel->name = c.verName;
        channel->code = c.verCode;
        const bool changed = c.verName != "1.0.0" || c.verCode != 100;

        LoginLocalCache::CheckApkInstall();
        EXPECT_EQ(GameFilesKept(), !changed) << c.name;
        EXPECT_TRUE(BesideKept()) << c.name;
        EXPECT_EQ(PrefsUtil::ReadString(PrefsKeys::LoginCtrl_beforeVerName), c.verName) << c.name;
        EXPECT_EQ(PrefsUtil::ReadInt(PrefsKeys::LoginCtrl_beforeVerCode, 0), c.verCode) << c.name;
        for (const std::string& dir :
             {PathConst::DataDir(), PathConst::LogDir(), PathConst::ConfigDir(),
              PathConst::CacheDir(), PathConst::OperationConfigDir(), PathConst::WssConfigDir(),
              PathConst::ObsoleteConfigDir()}) {
            EXPECT_TRUE(std::filesystem::is_directory(dir)) << c.name << ": " << dir;
        }

        // The next start with the same version clears nothing.
        WriteAll(PathConst::CacheDir() + "CacheLocalGameData.bytes", "cache");
        LoginLocalCache::CheckApkInstall();
        EXPECT_TRUE(std::filesystem::exists(PathConst::CacheDir() + "CacheLocalGameData.bytes"))
            << c.name;
    }
}

// A persistent data folder that holds the user's home is never emptied into, even after a
// version change.
TEST_F(ApkInstallTest, NothingIsRemovedWhenTheDataFolderHoldsTheHome) {
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome != nullptr ? oldHome : "";
    setenv("HOME", (DataDir() / "user").c_str(), 1);
    PrefsUtil::WriteString(PrefsKeys::LoginCtrl_beforeVerName, "0.9.0");
    LoginLocalCache::CheckApkInstall();
    const bool kept = GameFilesKept();
    if (oldHome != nullptr) {
        setenv("HOME", savedHome.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
    EXPECT_TRUE(kept);
    EXPECT_TRUE(BesideKept());
    EXPECT_TRUE(Log().Has("[LoginLocalData]ClearAppDir refused: the data folder " +
                          DataDir().string() + " holds the home folder"));
}

}  // namespace
