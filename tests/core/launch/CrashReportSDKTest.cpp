/*
 * Checks when CrashReportSDK starts the crash client and with which settings. SetInfo supplies
 * user, channel and version beforehand; Init then picks an id by platform and starts the client
 * unless the id is unusable. The results are read from a snapshot of the client's state.
 */
#include "core/launch/CrashReportSDK.h"

#include <gtest/gtest.h>

#include "crash/CrashReportClient.h"
#include "engine/app/Application.h"
#include "support/LogCapture.h"

namespace {

using Crash::CrashReportClient;
using QuorelPlugin::CrashReportSDK;

class CrashReportSDKTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Client and application state are static, so both are reset or a start in one test would
        // show in the next.
        CrashReportClient::Reset();
        Engine::Application::Reset();
        CrashReportSDK::SetInfo("LocalDebug", "1.0.0", "user-1");
    }
    BrixelTest::LogCapture log;
};

TEST_F(CrashReportSDKTest, IdsThatAreEmptyOrSayNoStartNothing) {
    // "No" counts wherever it stands in the id, as in "AppIdNone". Both ids are the same, so the
    // platform makes no difference.
    for (const char* id : {"", "No", "AppIdNone", "xxNoxx"}) {
        CrashReportSDK::Init(id, id);
        EXPECT_FALSE(CrashReportClient::Snapshot().started) << id;
    }
    EXPECT_EQ(0u, log.Count());
}

TEST_F(CrashReportSDKTest, AndroidStartsTheClientWithItsIdAndSceneTag) {
    CrashReportSDK::Init("android-id", "ios-id");
    // The snapshot is taken after Init, so it shows the settings the client ended up with.
    auto state = CrashReportClient::Snapshot();
    EXPECT_TRUE(state.started);
    EXPECT_EQ("android-id", state.appId);
    EXPECT_EQ(3450, state.sceneTag);
    EXPECT_EQ("user-1", state.userId);
    EXPECT_EQ("LocalDebug", state.channel);
    EXPECT_EQ("1.0.0", state.version);
    EXPECT_EQ(Crash::ReportLevel::Error, state.autoReportLevel);
    EXPECT_FALSE(state.quitAfterReport);
    EXPECT_FALSE(state.debugMode);
    EXPECT_TRUE(state.uncaughtExceptionHandler);
    EXPECT_TRUE(log.HasContaining("android-id"));
}

TEST_F(CrashReportSDKTest, PlatformChoosesTheIdAndOthersStartNothing) {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    CrashReportSDK::Init("android-id", "ios-id");
    EXPECT_EQ("ios-id", CrashReportClient::Snapshot().appId);

    // The first start would otherwise still be reported, and the Linux check below could not hold.
    CrashReportClient::Reset();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Linux);
    CrashReportSDK::Init("android-id", "ios-id");
    EXPECT_FALSE(CrashReportClient::Snapshot().started);
}

}  // namespace
