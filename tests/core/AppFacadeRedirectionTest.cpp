#include "core/app/AppFacadeRedirection.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/app/AppConst.h"
#include "core/app/AppFacade.h"
#include "core/app/AppFacade_Frame.h"
#include "core/app/Settings.h"
#include "core/application/AppRedirection.h"
#include "support/TempFolder.h"
#include "util/codec/AESEncryptUtil.h"
#include "util/codec/EncryptConst.h"

using ProjectApp::AppFacade;
using ProjectApp::AppFacadeRedirection;
using ProjectApp::AppRedirection;
using ProjectApp::Settings;
using QuorelCore::AppConst;
using QuorelCore::AppFacade_Frame;
using QuorelCore::EncryptConst;

namespace {

class AppFacadeRedirectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::unsetenv(Settings::EnvironmentVariable);
        Settings::Reset();
        Settings::SetDefaultPath(folder.Write("Settings.json", R"({
          "AESKey": "GameKey123456789",
          "AESIVector": "GameIv1234567890",
          "WebSocketUrls": ["wss://one.example", "wss://two.example", "wss://three.example"],
          "WebSocketCAFile": "ca.pem",
          "Domain": "game.example",
          "CrashReportAppIDForAndroid": "00aa11bb22",
          "CrashReportAppIDForiOS": "00aa11bb22"
        })"));
    }
    void TearDown() override { Settings::Reset(); }

    BrixelTest::TempFolder folder;
};

TEST_F(AppFacadeRedirectionTest, FrameIsEmptyUntilTheRedirectionRuns) {
    EXPECT_EQ("", AppFacade_Frame::AppName);
    EXPECT_EQ("", AppFacade_Frame::AESKey);
    EXPECT_TRUE(AppFacade_Frame::WebSocketUrls.empty());
    EXPECT_FALSE(AppFacade_Frame::IsUsePellixAndroid);
    EXPECT_FALSE(AppFacade_Frame::InitFunc);
    EXPECT_EQ("", AppConst::PackageName);
    EXPECT_EQ("", AppConst::ConfigInternalVersion);
}

TEST_F(AppFacadeRedirectionTest, EveryFrameFieldComesFromTheGame) {
    AppFacadeRedirection::RedirectionStaticField();
    EXPECT_EQ("vanto", AppFacade_Frame::AppName);
    EXPECT_EQ("com.tilegame.brixel", AppFacade_Frame::PackageName);
    EXPECT_EQ("GameKey123456789", AppFacade_Frame::AESKey);
    EXPECT_EQ("GameIv1234567890", AppFacade_Frame::AESIVector);
    EXPECT_EQ(
        (std::vector<std::string>{"wss://one.example", "wss://two.example", "wss://three.example"}),
        AppFacade_Frame::WebSocketUrls);
    EXPECT_EQ("/8006/", AppFacade_Frame::WebSocketPort);
    EXPECT_EQ("/8056/", AppFacade_Frame::WebSocketTestPort);
    EXPECT_EQ("game.example", AppFacade_Frame::Domain);
    EXPECT_EQ("vanto", AppFacade_Frame::SDKApiPrefix);
    EXPECT_EQ("00aa11bb22", AppFacade_Frame::CrashReportAppIDForAndroid);
    EXPECT_EQ("00aa11bb22", AppFacade_Frame::CrashReportAppIDForiOS);
    EXPECT_FALSE(AppFacade_Frame::IsWeakNetwork);
    EXPECT_FALSE(AppFacade_Frame::IsOfflineGame);
    EXPECT_TRUE(AppFacade_Frame::CustomSDK.empty());
    EXPECT_TRUE(AppFacade_Frame::IsUsePellixAndroid);
    ASSERT_TRUE(AppFacade_Frame::InitFunc && AppFacade_Frame::StartUpFunc &&
                AppFacade_Frame::GameStartFunc);
    AppFacade_Frame::InitFunc();
    AppFacade_Frame::StartUpFunc();
    AppFacade_Frame::GameStartFunc();
}

TEST_F(AppFacadeRedirectionTest, AppConstTakesPackageNameAndConfigVersion) {
    AppFacadeRedirection::RedirectionStaticField();
    AppRedirection::RedirectionStaticField();
    EXPECT_EQ(AppFacade_Frame::PackageName, AppConst::PackageName);
    EXPECT_EQ("20210531173544", AppConst::ConfigInternalVersion);
}

TEST_F(AppFacadeRedirectionTest, EncryptConstUsedEarlyEndsWithTheGameValues) {
    // First use copies the still-empty frame values.
    EXPECT_EQ("", EncryptConst::AES_Key());
    EXPECT_EQ("", EncryptConst::AES_IVector());
    AppFacadeRedirection::RedirectionStaticField();
    EXPECT_EQ("GameKey123456789", EncryptConst::AES_Key());
    EXPECT_EQ("GameIv1234567890", EncryptConst::AES_IVector());
    EXPECT_EQ(QuorelCore::AESEncryptUtil::Encrypt("hello", "GameKey123456789", "GameIv1234567890"),
              QuorelCore::AESEncryptUtil::Encrypt("hello"));
}

TEST_F(AppFacadeRedirectionTest, EncryptConstFirstUsedAfterTheFrameIsFilledCopiesIt) {
    AppFacadeRedirection::AppFacade_Redirection();
    EXPECT_EQ("GameKey123456789", EncryptConst::AES_Key());
    EXPECT_EQ("GameIv1234567890", EncryptConst::AES_IVector());
}

TEST_F(AppFacadeRedirectionTest, UnreadableSettingsLeaveTheSecretsEmpty) {
    Settings::SetDefaultPath(folder.Path() / "absent.json");
    AppFacadeRedirection::RedirectionStaticField();
    EXPECT_EQ("", AppFacade_Frame::AESKey);
    EXPECT_TRUE(AppFacade_Frame::WebSocketUrls.empty());
    EXPECT_EQ("com.tilegame.brixel", AppFacade_Frame::PackageName);
    EXPECT_THROW(QuorelCore::AESEncryptUtil::Encrypt("hello"), std::exception);
}

TEST(AppConstTest, InitSetsTheModesAndAssetVersionsStartShared) {
    AppConst::IsDevelopMode = false;
    AppConst::IsHotUpdateMode = true;
    AppConst::Init();
    EXPECT_TRUE(AppConst::IsDevelopMode);
    EXPECT_TRUE(AppConst::IsDebugMode);
    EXPECT_FALSE(AppConst::IsHotUpdateMode);
    AppConst::LocalAssetVersions->at(0) = "3";
    EXPECT_EQ("3", AppConst::DefaultAssetVersions->at(0));
    EXPECT_EQ("3", AppConst::ServerAssetVersions->at(0));
}

}  // namespace
