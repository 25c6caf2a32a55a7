/*
 * Runs the app's launch from the first scene to the game's main function and checks the objects,
 * log lines and settings it leaves. The fixture registers a lambda as the game main, and
 * StartScene hooks SceneMain into the runtime's start, so the launch takes its normal path.
 * Further tests switch parts of it off or remove the main function. A second group feeds
 * AppInfoParser good, absent and broken text and reads the result from the static AppInfoConst
 * fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/AppInfoConst.h"
#include "core/app/AppObjConst.h"
#include "core/app/ChannelType.h"
#include "core/launch/AppInfoParser.h"
#include "core/launch/EngineEventSystem.h"
#include "core/launch/EngineLauncher.h"
#include "core/launch/EntryPoints.h"
#include "core/launch/LauncherConst.h"
#include "core/launch/MainLauncher.h"
#include "core/launch/QuorelFrame.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/SceneManager.h"
#include "money/config/AdsConfig.h"
#include "money/config/MmConfig.h"
#include "support/EngineFixture.h"
#include "util/log/LogUtil.h"

namespace {

using ProjectApp::Main::MainLauncher;
using QuorelCore::AppObjConst;
using QuorelPlugin::AppInfoConst;

class LauncherTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        Engine::EventSystem::RegisterBuiltinTypes();
        // Registered under the names the launcher looks up, so the launch ends in this lambda
        // instead of a real game.
        QuorelPlugin::EntryPoints::Register(
            MainLauncher::AppMainTypeName, MainLauncher::AppMainMethodName, [this] {
                mainRuns++;
                // Notes whether the configuration existed at the moment the game main ran;
                // afterwards it could no longer be told.
                configBeforeMain = Mm::Scripts::MmConfig::customConfig != nullptr;
            });
    }

    // Runs the engine's start as the app does, with the first scene named.
    void StartScene(const std::string& name) {
        // Has to be registered before Start(), which calls it on the way to loading the scene.
        Engine::Runtime::RegisterBeforeSceneLoad(&MainLauncher::SceneMain);
        Runtime().Start(name);
    }

    int mainRuns = 0;
    // Starts as true, so a false value proves that the lambda ran and found no configuration.
    bool configBeforeMain = true;
};

TEST_F(LauncherTest, LaunchBuildsTheRootObjectsAndCallsTheGameMainOnce) {
    StartScene("0_Main");
    ASSERT_EQ(1, mainRuns);
    Engine::SceneObject* frame = AppObjConst::QuorelFrameGo.Get();
    // A fatal check, because the lines below use the pointer.
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ("[QuorelFrame]", frame->Name());
    EXPECT_TRUE(frame->IsDontDestroyOnLoad());
    EXPECT_EQ(frame->GetComponent<QuorelPlugin::QuorelFrame>(),
              QuorelPlugin::QuorelFrame::Instance());
    Engine::SceneObject* launcher = AppObjConst::LauncherGo.Get();
    ASSERT_NE(nullptr, launcher);
    EXPECT_EQ(frame, launcher->Parent());
    EXPECT_NE(nullptr, QuorelPlugin::EngineLauncher::Instance());
    // The launcher gives up its main function once it has been called, so nothing is left to call
    // twice.
    EXPECT_FALSE(QuorelPlugin::EngineLauncher::Instance()->appMainFunc);

    auto* events = QuorelPlugin::EngineEventSystem::Instance();
    ASSERT_NE(nullptr, events);
    EXPECT_EQ("[EngineEventSystem]", events->GetSceneObject()->Name());
    EXPECT_EQ(frame, events->GetSceneObject()->Parent());
    EXPECT_TRUE(events->GetSceneObject()->IsDontDestroyOnLoad());
    EXPECT_NE(nullptr, events->eventSystem.Get());
    EXPECT_NE(nullptr, events->inputModule.Get());
    // The event object is a child of the singleton's object, which itself hangs under the frame.
    EXPECT_EQ(events->GetSceneObject(), events->eventObj->Parent());
}

TEST_F(LauncherTest, LaunchLinesComeInOrder) {
    StartScene("0_Main");
    // The list is compared whole, so an added, missing or moved line fails the test. The two
    // Time:0 lines also require that no elapsed time is measured during the launch.
    std::vector<std::string> expected = {
        "[MainLauncher]SceneMain",
        "<color=green>[MainLauncher]Main</color>",
        "[EngineLauncher]Add LogsViewer Reporter",
        "[EngineLauncher]Init Time:0",
        "[EngineEventSystem]Init",
        "[EngineLauncher]Launcher EngineEventSystem",
        "[EngineLauncher]ParseAppInfo Time:0",
    };
    EXPECT_EQ(expected, Log().Texts());
}

TEST_F(LauncherTest, SecondSceneMainRunsNoLaunchStep) {
    StartScene("0_Main");
    Log().Clear();
    // The second call still logs its own first line and then stops, which leaves the main count at
    // one and adds no launch lines.
    MainLauncher::SceneMain();
    EXPECT_EQ(1, mainRuns);
    EXPECT_EQ(std::vector<std::string>{"[MainLauncher]SceneMain"}, Log().Texts());
}

TEST_F(LauncherTest, OtherStartSceneOrSwitchOffLaunchesNothing) {
    // With another first scene, SceneMain does not even log its opening line.
    StartScene("1_Other");
    EXPECT_EQ(0, mainRuns);
    EXPECT_EQ(0u, Log().Count());
    EXPECT_FALSE(MainLauncher::IsInMain);

    MainLauncher::IsAutoLauncher = false;
    // The scene now has the right name, so the switch is the one thing left that can hold the
    // launch back.
    Engine::SceneManager::LoadScene("0_Main");
    MainLauncher::SceneMain();
    EXPECT_EQ(0, mainRuns);
    // The switch is static and outlives this test; left off, it would stop the launches in later
    // ones.
    MainLauncher::IsAutoLauncher = true;
}

TEST_F(LauncherTest, AfterTheFirstSceneLoadsOnlyTheStartSceneIsNoted) {
    // Must be registered before the start, and its line comes last, after the launch has finished.
    Engine::Runtime::RegisterAfterSceneLoad(&MainLauncher::SceneLoadAfter);
    StartScene("0_Main");
    EXPECT_EQ("[MainLauncher]SceneLoadAfter", Log().Texts().back());

    Log().Clear();
    Engine::SceneManager::LoadScene("1_Other");
    // Called by hand with another scene loaded, it stays silent.
    MainLauncher::SceneLoadAfter();
    EXPECT_EQ(0u, Log().Count());
}

TEST_F(LauncherTest, MoneyConfigurationComesAfterTheGameMain) {
    StartScene("0_Main");
    // The game main runs before the configuration is set, so it cannot count on customConfig. Code
    // that needs it has to wait until the launch is over.
    EXPECT_FALSE(configBeforeMain);
    ASSERT_NE(nullptr, Mm::Scripts::MmConfig::customConfig);
    EXPECT_EQ("interstitial_game_back", Mm::Scripts::AdsConfig::InterstitialAd_GameBack);
    EXPECT_EQ("INDEX_REWARD", Mm::Scripts::AdsConfig::VideoAd_IndexReward);
}

TEST_F(LauncherTest, MissingMainFunctionIsAnErrorNotACrash) {
    // Takes away the entry made in SetUp. The launch then completes, sets a flag and logs the name
    // it could not find.
    QuorelPlugin::EntryPoints::Unregister(MainLauncher::AppMainTypeName,
                                          MainLauncher::AppMainMethodName);
    StartScene("0_Main");
    EXPECT_TRUE(MainLauncher::IsAppMainMissing);
    EXPECT_TRUE(Log().Has("[MainLauncher]AppMain Not Found: ProjectApp.Main.AppMain.Main"));
}

TEST_F(LauncherTest, LogViewerKeepsTheLatestEntries) {
    // Has to be set before the launch, which creates the viewer.
    QuorelPlugin::LauncherConst::ShowLogsViewerReporterCount = 3;
    StartScene("0_Main");
    auto* viewer = QuorelPlugin::EngineLauncher::Instance()->reporter.Get();
    ASSERT_NE(nullptr, viewer);
    EXPECT_TRUE(viewer->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(AppObjConst::LauncherGo.Get(), viewer->GetSceneObject()->Parent());
    for (int i = 0; i < 5; ++i) {
        LogUtil::LogFormat("line {0}", i);
    }
    auto entries = viewer->Entries();
    ASSERT_EQ(3u, entries.size());
    EXPECT_EQ("line 2", entries[0].text);
    EXPECT_EQ("line 4", entries[2].text);
}

TEST_F(LauncherTest, DebugLogSwitchOffSilencesInformationAndHidesTheViewer) {
    // Set before the launch so that the launcher reads it while creating the viewer.
    QuorelPlugin::LauncherConst::IsEnabledDebugLog = false;
    StartScene("0_Main");
    auto* viewer = QuorelPlugin::EngineLauncher::Instance()->reporter.Get();
    // The viewer object is still created with the switch off; it is inactive, not absent.
    ASSERT_NE(nullptr, viewer);
    EXPECT_FALSE(viewer->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Log().Has("[EngineLauncher]Launcher EngineEventSystem"));
    // Turns logging on again, since the setting is held by LogUtil and not by the fixture.
    LogUtil::EnableLog(true, nullptr);
}

class AppInfoTest : public BrixelTest::EngineFixture {};

TEST_F(AppInfoTest, AssetWithAllKeysFillsTheIdentityAndIsLogged) {
    // Two raw strings join into one JSON object with the six keys. ChannelType is given as a
    // number, and 2 must become NetRelease.
    const std::string text =
        R"({"AppName":"Brixel","ChannelType":2,"ChannelName":"Store","IsRelease":true,)"
        R"("AppVersion":"1.2.3","BundleVersionCode":7})";
    WriteResource("Preset/VersionMgr/AppInfo.json", text);
    QuorelPlugin::AppInfoParser::InitAppInfoConst();
    EXPECT_EQ("Brixel", AppInfoConst::AppName);
    EXPECT_EQ(QuorelPlugin::ChannelType::NetRelease, AppInfoConst::ChannelType);
    EXPECT_EQ("Store", AppInfoConst::ChannelName);
    EXPECT_TRUE(AppInfoConst::IsRelease);
    EXPECT_EQ("1.2.3", AppInfoConst::AppVersion);
    EXPECT_EQ(7, AppInfoConst::BundleVersionCode);
    // The log must carry the text exactly as it was read, after the heading line.
    EXPECT_TRUE(Log().Has("[AppInfo]AppInfo:\n" + text));
}

// Shared by the tests for absent, empty and malformed input, which must end in the same values.
void ExpectDefaults() {
    EXPECT_EQ("开发环境", AppInfoConst::AppName);
    EXPECT_EQ(QuorelPlugin::ChannelType::LocalDebug, AppInfoConst::ChannelType);
    EXPECT_EQ("内网测试", AppInfoConst::ChannelName);
    EXPECT_FALSE(AppInfoConst::IsRelease);
    EXPECT_EQ("0.0.0", AppInfoConst::AppVersion);
    EXPECT_EQ(0, AppInfoConst::BundleVersionCode);
}

TEST_F(AppInfoTest, AbsentOrEmptyAssetGivesTheDefaultsSilently) {
    // A leftover value is planted first, so the test passes only if the parser writes the defaults
    // and does not just leave the fields alone.
    AppInfoConst::AppName = "stale";
    QuorelPlugin::AppInfoParser::InitAppInfoConst();
    ExpectDefaults();
    // An empty file is treated like an absent one: defaults and no log line.
    WriteResource("Preset/VersionMgr/AppInfo.json", "");
    AppInfoConst::AppName = "stale";
    QuorelPlugin::AppInfoParser::InitAppInfoConst();
    ExpectDefaults();
    EXPECT_EQ(0u, Log().Count());
}

TEST_F(AppInfoTest, MalformedAssetWarnsAndKeepsDefaults) {
    // The first text is not JSON. The other two are valid JSON but not an object, and count as
    // malformed too.
    for (const char* text : {"{not json", "[1,2]", "\"text\""}) {
        // Cleared in each round, so the single warning belongs to the text being tried.
        Log().Clear();
        QuorelPlugin::AppInfoParser::ParseText(text);
        ExpectDefaults();
        EXPECT_EQ(1u, Log().Texts(Engine::LogType::Warning).size()) << text;
    }
}

TEST_F(AppInfoTest, WrongKindsKeepTheirDefaultsAndTheRestIsRead) {
    // Fields are judged one by one. A number as AppName, the unknown channel 9, a string as
    // IsRelease and the absent BundleVersionCode keep their defaults, which makes four warnings;
    // ChannelName and AppVersion are still read.
    QuorelPlugin::AppInfoParser::ParseText(
        R"({"AppName":5,"ChannelType":9,"ChannelName":"Ok","IsRelease":"yes","AppVersion":"2.0"})");
    EXPECT_EQ("开发环境", AppInfoConst::AppName);
    EXPECT_EQ(QuorelPlugin::ChannelType::LocalDebug, AppInfoConst::ChannelType);
    EXPECT_EQ("Ok", AppInfoConst::ChannelName);
    EXPECT_FALSE(AppInfoConst::IsRelease);
    EXPECT_EQ("2.0", AppInfoConst::AppVersion);
    EXPECT_EQ(0, AppInfoConst::BundleVersionCode);
    EXPECT_EQ(4u, Log().Texts(Engine::LogType::Warning).size());
}

}  // namespace
