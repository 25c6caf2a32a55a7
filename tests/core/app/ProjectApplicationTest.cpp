/*
 * Drives ProjectApplication through the engine's test runtime and checks what it leaves behind in
 * the scene, the preferences and the engine settings. The fixture publishes a frame object first,
 * because the application object is expected to hang under it. The display tests store
 * preferences, run the two setting steps in order, and read the frame rate at once but the
 * resolution a frame later. The camera test follows a resolution change frame by frame.
 */
#include "core/application/ProjectApplication.h"

#include <gtest/gtest.h>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppConst.h"
#include "core/app/AppObjConst.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "native/IntersitalCD.h"
#include "util/app/ScreenConst.h"

namespace {

using ProjectApp::ProjectApplication;
using QuorelCore::AppConst;
using QuorelCore::AppObjConst;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;

class ProjectApplicationTest : public BrixelTest::EngineFixture {
  protected:
    ProjectApplicationTest() {
        // This size is what the display cases expect to get back unchanged when no low-definition
        // preference is stored.
        Engine::Application::SetScreenSize(1081, 1921);
        frame = Engine::SceneObject::Create(AppObjConst::QuorelFrameGoName);
        // The frame must be published before the first call to Instance(), since the tests expect
        // the application object to be its child.
        AppObjConst::QuorelFrameGo = frame;
    }

    Engine::SceneObject* frame = nullptr;
};

TEST_F(ProjectApplicationTest, InstanceMakesOneApplicationUnderTheFrame) {
    ProjectApplication* app = ProjectApplication::Instance();
    ASSERT_NE(nullptr, app);
    EXPECT_EQ(app, ProjectApplication::Instance());
    EXPECT_EQ("[Application]", app->GetSceneObject()->Name());
    EXPECT_EQ(frame, app->GetSceneObject()->Parent());
    EXPECT_EQ(app->GetSceneObject(), AppObjConst::ApplicationGo.Get());
}

TEST_F(ProjectApplicationTest, AfterTheQuitNotificationInstanceMakesNothing) {
    // The instance has to exist before the quit, so that the later null result comes from the
    // notification and not from a singleton that was not made yet.
    ProjectApplication::Instance();
    Runtime().Quit();
    // Destroying the frame takes the application object under it away too. Instance() then has
    // nothing to hand back and must choose between making a new object and returning null.
    Engine::Object::DestroyImmediate(frame);
    EXPECT_EQ(nullptr, ProjectApplication::Instance());
    EXPECT_EQ(nullptr, Engine::SceneObject::Find("[Application]"));
}

TEST_F(ProjectApplicationTest, ThePluginsStartTheInterstitialCoolDownUnderTheFrame) {
    ProjectApplication::Instance()->InitPlugin();
    Engine::SceneObject* cooldown = frame->FindChild("IntersitalCD");
    ASSERT_NE(nullptr, cooldown);
    ASSERT_NE(nullptr, cooldown->GetComponent<ProjectApp::IntersitalCD>());
    // One frame passes before the value is written, so nothing the component does in its first
    // frame can overwrite it.
    RunFrames(1);
    ProjectApp::IntersitalCD::canShowInterstitial = 1;
    RunFor(0.5);
    // The counter falls by elapsed seconds: 1 - 0.5 = 0.5. The tolerance allows for time moving in
    // whole frames.
    EXPECT_NEAR(0.5f, ProjectApp::IntersitalCD::canShowInterstitial, 0.05f);
    RunFor(1);
    // After 1.5 s in total the counter has used up its 1 second. The check accepts a value that
    // stops at zero as well as one that runs below it.
    EXPECT_LE(ProjectApp::IntersitalCD::canShowInterstitial, 0.0f);
}

TEST_F(ProjectApplicationTest, FirstRunIsANewInstallAndLaterRunsAreNot) {
    ProjectApplication* app = ProjectApplication::Instance();
    app->Init();
    EXPECT_TRUE(app->IsNewInstall);
    EXPECT_EQ(1, Prefs().GetInt(PrefsKeys::isNewInstall));
    EXPECT_TRUE(app->IsAppFocus);

    // The first Init() stored the preference, so a second call on the same object behaves like a
    // later run and turns the flag off.
    app->Init();
    EXPECT_FALSE(app->IsNewInstall);
}

TEST_F(ProjectApplicationTest, EngineSettingsStartAtFortyFiveFrames) {
    ProjectApplication::Instance()->InitAppSetting();
    EXPECT_EQ(45, Engine::Application::TargetFrameRate());
    // The time step is kept apart from the target rate, and the two must change together: 45
    // frames give 1/45 s, about 0.0222.
    EXPECT_FLOAT_EQ(1.0f / 45.0f, AppConst::FrameRateTimestep);
    EXPECT_TRUE(Engine::Application::RunInBackground());
    EXPECT_EQ(-1, Engine::Application::SleepTimeout());
    EXPECT_EQ(0, Engine::QualitySettings::VSyncCount());
    EXPECT_EQ(0, Engine::QualitySettings::AntiAliasing());
    EXPECT_TRUE(Engine::QualitySettings::AutoSyncTransforms());
    EXPECT_TRUE(Engine::QualitySettings::AutoSyncTransforms2D());
    EXPECT_TRUE(Engine::LogConsole::Enabled());
}

// One row holds the stored preferences to start from and the frame rate and size that must result.
struct DisplayCase {
    const char* name;
    // Stored display preferences; -1: none stored.
    int hd;
    // 0 stores false and gives 45 frames; 1 or no stored value gives 60.
    int hfr;
    int frameRate;
    int width;
    int height;
};

class DisplayModeTest : public ProjectApplicationTest,
                        public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayModeTest, StoredModesSetTheFrameRateAndResolution) {
    const DisplayCase& c = GetParam();
    // A negative value skips the write, which keeps "nothing stored" distinct from "stored as
    // false". LowFrameRate stores false for the frame rate and gets 45, while Defaults stores
    // nothing and gets 60.
    if (c.hd >= 0) {
        PrefsUtil::WriteBool(PrefsKeys::Application_isHDMode, c.hd == 1);
    }
    if (c.hfr >= 0) {
        PrefsUtil::WriteBool(PrefsKeys::Application_isHFRMode, c.hfr == 1);
    }
    ProjectApplication* app = ProjectApplication::Instance();
    app->InitAppSetting();
    // Must come after InitAppSetting(), which sets 45 frames. In the Defaults row the rate goes
    // from 45 to 60 here; the other order would leave 45.
    app->InitSettingMode();
    EXPECT_EQ(c.frameRate, Engine::Application::TargetFrameRate());
    EXPECT_FLOAT_EQ(1.0f / static_cast<float>(c.frameRate), AppConst::FrameRateTimestep);
    // The new size is read only after a frame has run, unlike the frame rate above, which already
    // holds when the call returns.
    RunFrames(1);
    EXPECT_EQ(c.width, Engine::Application::ScreenWidth());
    EXPECT_EQ(c.height, Engine::Application::ScreenHeight());
    EXPECT_TRUE(Engine::Application::FullScreen());
}

// 1081 x 1921 at 0.9 is 972.9 x 1728.9: the fraction is dropped.
INSTANTIATE_TEST_SUITE_P(ProjectApplication, DisplayModeTest,
                         ::testing::Values(DisplayCase{"Defaults", -1, -1, 60, 1081, 1921},
                                           DisplayCase{"LowFrameRate", -1, 0, 45, 1081, 1921},
                                           DisplayCase{"LowDefinition", 0, 1, 60, 972, 1728}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectApplicationTest, CamerasAreOffWhileTheResolutionChanges) {
    auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    auto* off = Engine::SceneObject::Create("Off Camera")->AddComponent<Engine::Camera>();
    // A camera that was off beforehand must stay off, so the change may switch back on only those
    // cameras it switched off itself.
    off->SetEnabled(false);
    // The fractions are cut, not rounded: 700.7 becomes 700, where rounding would give 701.
    ProjectApplication::Instance()->SetScreenResolution(700.7f, 1200.2f, false);
    // Nothing happens to the cameras during the call itself. The next frame shows the new size
    // with the camera off, and the frame after that turns it on again.
    EXPECT_TRUE(camera->Enabled());
    RunFrames(1);
    EXPECT_FALSE(camera->Enabled());
    EXPECT_EQ(700, Engine::Application::ScreenWidth());
    EXPECT_EQ(1200, Engine::Application::ScreenHeight());
    RunFrames(1);
    EXPECT_TRUE(camera->Enabled());
    EXPECT_FALSE(off->Enabled());
}

}  // namespace
