/*
 * Checks the folder strings that the path helpers return and what the two clearing calls do to
 * real folders on disk. The tests work under the folder that the fixture gives as DataDir() and
 * compare whole strings, so separators and trailing slashes count as part of the result. The last
 * test changes the global platform setting and expects the platform folder to follow it on the
 * next call.
 */
#include "presentation/resources/PathUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/config/PathConst.h"
#include "engine/app/Application.h"
#include "engine/storage/Resources.h"
#include "support/EngineFixture.h"

namespace BrixelTest {
namespace {

using QuorelCore::PathConst;
using QuorelCore::PathUtil;

class PathUtilTest : public EngineFixture {
  protected:
    // The slash is added here because the tests append relative names directly, as in Data() +
    // "Log/".
    std::string Data() const { return DataDir().generic_string() + "/"; }
};

TEST_F(PathUtilTest, ClearDirCreatesAMissingFolderAndEmptiesAnExistingOne) {
    const std::filesystem::path dir = DataDir() / "Data" / "Cache";
    PathUtil::ClearDir(dir.generic_string());
    EXPECT_TRUE(std::filesystem::is_directory(dir));

    // One nested file and one at the top, so the second call has to remove recursively and still
    // leave the folder itself.
    std::filesystem::create_directories(dir / "sub");
    std::ofstream(dir / "sub" / "f.bytes") << "x";
    std::ofstream(dir / "g.bytes") << "y";
    PathUtil::ClearDir(dir.generic_string());
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(PathUtilTest, ClearPathEmptiesTheFolderHoldingThePath) {
    const std::filesystem::path dir = DataDir() / "Log";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Received_1.log") << "x";
    // The argument names a file, yet its parent folder Log is what gets emptied, and that folder
    // has to remain.
    PathUtil::ClearPath((dir / "Received_1.log").generic_string());
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(PathUtilTest, CachedDocumentsLieInTheDataFolder) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    const Case cases[] = {
        {PathConst::CacheS2CLoginMsgPath(), "Data/Cache/CacheLoginMsg.bytes"},
        {PathConst::CacheServerGameDataPath(), "Data/Cache/CacheServerGameData.bytes"},
        {PathConst::CacheLocalGameDataPath(), "Data/Cache/CacheLocalGameData.bytes"},
        {PathConst::CacheServerPreferencesPath(), "Data/Cache/CacheServerPreferences.bytes"},
        {PathConst::CacheLocalPreferencesPath(), "Data/Cache/CacheLocalPreferences.bytes"},
        {PathConst::CacheOperationConfigPath(),
         "Data/Config/OperationConfig/OperationConfig.bytes"},
        {PathConst::LogDir(), "Log/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Data() + c.expected, c.actual);
    }
    EXPECT_EQ(Data(), PathUtil::RawDataPath());
}

TEST_F(PathUtilTest, InDevelopModeTheDataPathIsTheShippedRawFiles) {
    const std::string streaming = Engine::Resources::Root().generic_string() + "/StreamingAssets/";
    EXPECT_EQ(streaming, PathUtil::StreamingAssetsPath());
    EXPECT_EQ(streaming, PathUtil::DataPath());
    EXPECT_EQ("file:///" + streaming, PathUtil::FileProtoStreamingAssetsPath());
}

TEST_F(PathUtilTest, ThePlatformFolderIsNamedAfterThePlatform) {
    struct Case {
        Engine::RuntimePlatform platform;
        const char* sub;
    };
    for (const Case& c : {Case{Engine::RuntimePlatform::Android, "www/Android/"},
                          Case{Engine::RuntimePlatform::IPhonePlayer, "www/iOS/"},
                          Case{Engine::RuntimePlatform::OSXPlayer, "www/OSX/"}}) {
        Engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(c.sub, PathUtil::PlatformSubDataPath());
        // DataPath() is asked again after each switch, so this checks how the two paths relate and
        // not a fixed text.
        EXPECT_EQ(PathUtil::DataPath() + c.sub, PathUtil::PlatformDataPath());
    }
}

}  // namespace
}  // namespace BrixelTest
