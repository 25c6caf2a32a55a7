/*
 * Checks the camera set-up and the screen-fitting components against numbers worked out by hand
 * for a 720 x 1280 design screen at 100 pixels per unit. Tests of the running manager go through
 * Start, which sets the screen size, creates the frame object and then runs Init. CameraAdaptive
 * and Camera2DBGAdaptive are tried on objects built in the test, without Start, while
 * SpriteFullAdaptive measures the manager's main camera and so needs it. Screen size, the manager
 * instance and the objects in AppObjConst are global, so a test must set them before the code that
 * reads them runs.
 */
#include "presentation/media/CameraMgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/app/AppObjConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "engine/app/Application.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "presentation/media/Camera2DBGAdaptive.h"
#include "presentation/media/CameraAdaptive.h"
#include "presentation/media/SpriteFullAdaptive.h"
#include "support/EngineFixture.h"
#include "toolkit/Root.h"
#include "tween/Tween.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using QuorelCore::AppObjConst;
using QuorelCore::CameraMgr;

// An absolute tolerance. Near 10000, where the UI camera stands, neighbouring floats are about
// 0.00098 apart, so there it forgives a single rounding step; at 100 it forgives many more.
constexpr float kEps = 1e-3f;

// The camera manager started on a screen of the given size, as the start-up runs it.
class CameraMgrFixture : public BrixelTest::EngineFixture {
  protected:
    // The order matters: Init sizes the main camera from the screen and hangs the camera root
    // under QuorelFrameGo, so both must be in place before it is called.
    void Start(int width, int height) {
        Engine::Application::SetScreenSize(width, height);
        AppObjConst::QuorelFrameGo = Engine::SceneObject::Create(AppObjConst::QuorelFrameGoName);
        CameraMgr::Instance()->Init();
    }
    static CameraMgr& Mgr() { return *CameraMgr::Instance(); }
    // Counts log lines, not occurrences: a warning that holds the text twice still adds one. Lines
    // of other log types are left out.
    int WarningsContaining(const std::string& text) {
        int count = 0;
        for (const std::string& line : Log().Texts(Engine::LogType::Warning)) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

class CameraMgrTest : public CameraMgrFixture {};

TEST_F(CameraMgrTest, BuildsBothCamerasUnderTheCameraRootFarApartAndDrawingInOrder) {
    Start(720, 1280);

    // The expected chain is frame object, "[Camera]", "MainCameraPos", then the object that
    // carries the main camera.
    Engine::SceneObject* root = AppObjConst::CameraGo.Get();
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("[Camera]", root->Name());
    EXPECT_EQ(AppObjConst::QuorelFrameGo.Get(), root->Parent());

    Engine::Camera* main = Mgr().MainCamera();
    ASSERT_NE(nullptr, main);
    EXPECT_EQ(main, Engine::Camera::Main());
    Engine::SceneObject* holder = main->GetSceneObject()->Parent();
    EXPECT_EQ("MainCameraPos", holder->Name());
    EXPECT_EQ(root, holder->Parent());
    // World position, not local: the 100 may come from a parent, and the conversions depend on the
    // sum along the chain.
    const Vector3 mainPos = main->GetSceneObject()->GetTransform().Position();
    EXPECT_NEAR(100, mainPos.x, kEps);
    EXPECT_NEAR(100, mainPos.y, kEps);
    EXPECT_TRUE(main->orthographic);
    // Half the visible height in units: 1280 pixels at 100 per unit are 12.8 units, and half of
    // that is 6.4.
    EXPECT_NEAR(6.4f, main->orthographicSize, kEps);
    EXPECT_EQ(Engine::CameraClearFlags::SolidColor, main->clearFlags);
    EXPECT_EQ(1, main->cullingMask);  // the "Default" layer only
    EXPECT_FLOAT_EQ(-30, main->nearClipPlane);
    EXPECT_FLOAT_EQ(30, main->farClipPlane);

    Engine::Camera* uiKit = Mgr().UiKitCamera();
    ASSERT_NE(nullptr, uiKit);
    EXPECT_FLOAT_EQ(10, uiKit->depth);
    EXPECT_GT(uiKit->depth, main->depth);
    // About 9900 units lie between the two cameras in x, while the main view is 7.2 units wide on
    // this screen, so what stands before one camera stays out of the other's view.
    EXPECT_NEAR(10000, uiKit->GetSceneObject()->GetTransform().Position().x, kEps);
    EXPECT_NE(nullptr, Toolkit::Root::Instance());
}

TEST_F(CameraMgrTest, DisposeTakesTheCameraRootWithBothCameras) {
    Start(720, 1280);
    // Held as a Ref because the camera is destroyed below: Get then gives null, where a raw
    // pointer would dangle.
    Engine::Ref<Engine::Camera> main = Mgr().MainCamera();

    Mgr().Dispose();
    // One frame passes before the checks, so the test does not demand that the objects vanish
    // inside Dispose itself.
    RunFrames(1);

    EXPECT_EQ(nullptr, AppObjConst::CameraGo.Get());
    EXPECT_EQ(nullptr, main.Get());
    EXPECT_EQ(nullptr, Engine::Camera::Main());
}

// A world point, its screen pixel (origin bottom left) and its toolkit root point, worked out by
// hand: the main camera sits at (100, 100) and shows screen height / (2 x size) pixels per unit;
// the root's content scale is the smaller of width / 720 and height / 1280.
struct ConversionCase {
    int width;
    int height;
    // An expected result, not an input: Init has to arrive at this size from width and height
    // alone.
    float orthographicSize;
    Vector3 world;
    Vector2 screen;
    // y runs down from the top edge here but up from the bottom in screen, so the bottom left
    // pixel (0, 0) of a 1280 high screen is (0, 1280).
    Vector2 uiKit;
};

class CameraConversionTest : public CameraMgrFixture,
                             public ::testing::WithParamInterface<ConversionCase> {};

// The size is checked first because both conversions rest on it; a wrong size would otherwise show
// up only as shifted points.
TEST_P(CameraConversionTest, WorldPointMapsToItsHandComputedToolkitPointAndBack) {
    const ConversionCase& c = GetParam();
    Start(c.width, c.height);
    EXPECT_NEAR(c.orthographicSize, Mgr().MainCamera()->orthographicSize, kEps);

    const Vector3 screen = Mgr().MainCamera()->WorldToScreenPoint(c.world);
    EXPECT_NEAR(c.screen.x, screen.x, kEps);
    EXPECT_NEAR(c.screen.y, screen.y, kEps);

    const Vector2 uiKit = CameraMgr::WorldPosToUiKitPos(c.world);
    EXPECT_NEAR(c.uiKit.x, uiKit.x, kEps);
    EXPECT_NEAR(c.uiKit.y, uiKit.y, kEps);

    // Starts from the hand-computed point rather than from the result above, so an error in one
    // direction cannot be cancelled by the same error in the other.
    const Vector3 back = CameraMgr::UiKitPosToWorldPos(c.uiKit);
    EXPECT_NEAR(c.world.x, back.x, kEps);
    EXPECT_NEAR(c.world.y, back.y, kEps);
    EXPECT_NEAR(0, back.z, kEps);  // the main camera's z
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraConversionTest,
    ::testing::Values(
        // 100 px per unit, scale 1: (1, 2) units off the camera is (460, 840), y flipped 440.
        ConversionCase{720, 1280, 6.4f, {101, 102, 0}, {460, 840}, {460, 440}},
        ConversionCase{720, 1280, 6.4f, {96.4f, 93.6f, 0}, {0, 0}, {0, 1280}},
        // Narrow: size 2340 / (1.7778 x 1080) x 6.4 = 7.8, 150 px per unit, scale 1.5.
        ConversionCase{1080, 2340, 7.8f, {101, 102, 0}, {690, 1470}, {460, 580}},
        // Wide: the design height stays, 160 px per unit, scale 1.6.
        ConversionCase{1536, 2048, 6.4f, {98, 100.5f, 0}, {448, 1104}, {280, 590}}));

// The whole input comes back, finite part included: {inf, 3} gives {inf, 3}. Infinity equals
// itself and can be compared directly, but NaN equals nothing, hence isnan. The warning counts are
// taken per method name, so the second call cannot disturb the first count.
TEST_F(CameraMgrTest, NonFinitePointsComeBackUnchangedWithOneWarningEach) {
    Start(720, 1280);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    const Vector2 toUiKit = CameraMgr::WorldPosToUiKitPos({inf, 3, 0});
    EXPECT_EQ(inf, toUiKit.x);
    EXPECT_FLOAT_EQ(3, toUiKit.y);
    EXPECT_EQ(1, WarningsContaining("[CameraMgr]WorldPosToUiKitPos"));

    const Vector3 toWorld = CameraMgr::UiKitPosToWorldPos({5, nan});
    EXPECT_FLOAT_EQ(5, toWorld.x);
    EXPECT_TRUE(std::isnan(toWorld.y));
    EXPECT_EQ(1, WarningsContaining("[CameraMgr]UiKitPosToWorldPos"));

    // A finite point afterwards converts as usual.
    EXPECT_NEAR(440, CameraMgr::WorldPosToUiKitPos({101, 102, 0}).y, kEps);
}

// The listener is added before the first switch so that both changes are recorded. The payload
// must hold exactly a bool, since any_cast throws on another type.
TEST_F(CameraMgrTest, WorldTapSwitchDrivesTheMainCamerasRaycasterAndIsAnnounced) {
    Start(720, 1280);
    std::vector<bool> announced;
    QuorelCore::AppDispatcher::Instance()->AddListener(
        QuorelCore::AppMsg::WorldRaycast_EnableChange,
        QuorelCore::AppDispatcher::ListenerType::FromFunction(
            [&announced](const QuorelCore::Payload& payload) {
                announced.push_back(std::any_cast<bool>(payload));
            }));

    Mgr().SetWorldRaycasterEnabled(true);
    auto* raycaster = Mgr().MainCamera()->GetComponent<Engine::Physics2DRaycaster>();
    ASSERT_NE(nullptr, raycaster);
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_TRUE(Mgr().IsEnabledWorldRaycast());

    Mgr().SetWorldRaycasterEnabled(false);
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_FALSE(Mgr().IsEnabledWorldRaycast());
    // Switching off disables the raycaster and keeps it on the camera, so the pointer taken above
    // stays usable and no second one piles up.
    EXPECT_EQ(
        1u,
        Mgr().MainCamera()->GetSceneObject()->GetComponents<Engine::Physics2DRaycaster>().size());
    EXPECT_EQ((std::vector<bool>{true, false}), announced);
}

TEST_F(CameraMgrTest, ASecondShakeDuringAShakeIsIgnoredAndTheCameraComesBackToRest) {
    Tween::Init(16, 16);
    Start(720, 1280);
    Engine::Transform& t = Mgr().MainCamera()->GetSceneObject()->GetTransform();
    // The rest point is read before the first shake; read later, it would include the shake's
    // offset.
    const Vector3 rest = t.LocalPosition();

    Mgr().ShakeMainCamera();
    EXPECT_TRUE(Mgr().IsMainCameraShakeing());
    RunFor(0.5);
    Mgr().ShakeMainCamera();  // must not restart or move the rest point
    EXPECT_TRUE(Mgr().IsMainCameraShakeing());
    // Brings the total to 1.2 s since the first call, by which time the shake must be over and the
    // camera back at rest.
    RunFor(0.7);

    EXPECT_FALSE(Mgr().IsMainCameraShakeing());
    EXPECT_NEAR(rest.x, t.LocalPosition().x, kEps);
    EXPECT_NEAR(rest.y, t.LocalPosition().y, kEps);
}

// orthographicSize and fieldOfView are the results expected for the screen. On a narrow screen the
// angle grows with the height h that the 720 wide design would need: h = 1560 gives 1560 / 1280 x
// 60 = 73.125 degrees.
struct AdaptiveCase {
    int width;
    int height;
    float orthographicSize;
    float fieldOfView;
};

// Takes the plain engine fixture, as CameraAdaptive works on the camera of its own object and
// needs no camera manager.
class CameraAdaptiveTest : public BrixelTest::EngineFixture,
                           public ::testing::WithParamInterface<AdaptiveCase> {};

TEST_P(CameraAdaptiveTest, KeepsTheDesignWidthOnNarrowScreensAndTheHeightOtherwise) {
    const AdaptiveCase& c = GetParam();
    Engine::Application::SetScreenSize(c.width, c.height);
    Engine::SceneObject* obj = Engine::SceneObject::Create("Cam");
    auto* camera = obj->AddComponent<Engine::Camera>();
    auto* adaptive = obj->AddComponent<QuorelCore::CameraAdaptive>();

    adaptive->isOrthographic = true;
    adaptive->orthographicSize = 6.4f;
    adaptive->DoAdaptive();
    EXPECT_TRUE(camera->orthographic);
    EXPECT_NEAR(c.orthographicSize, camera->orthographicSize, kEps);

    // The same component is switched over and run again, so the mode must be read on each
    // DoAdaptive and not remembered from the first.
    adaptive->isOrthographic = false;
    adaptive->DoAdaptive();
    EXPECT_FALSE(camera->orthographic);
    EXPECT_NEAR(c.fieldOfView, camera->fieldOfView, kEps);
}

// The last screen pins the rounding of h: 1439.28 unrounded would give about 67.466 degrees
// instead of 67.453, a gap wider than the tolerance. For 1536 x 2048, h is 960, below 1280, so the
// design values stay.
INSTANTIATE_TEST_SUITE_P(Screens, CameraAdaptiveTest,
                         ::testing::Values(AdaptiveCase{720, 1280, 6.4f, 60},
                                           // h = round(720 / 1080 x 2340) = 1560
                                           AdaptiveCase{1080, 2340, 7.8f, 73.125f},
                                           AdaptiveCase{1536, 2048, 6.4f, 60},
                                           // h = round(720 / 1000 x 1999) = 1439
                                           AdaptiveCase{1000, 1999, 6.4f * 1999 / (1.77778f * 1000),
                                                        1439.0f / 1280 * 60}));

TEST_F(CameraMgrTest, AdaptiveOnAnObjectWithoutACameraDoesNothing) {
    Engine::SceneObject* obj = Engine::SceneObject::Create("NoCam");
    auto* adaptive = obj->AddComponent<QuorelCore::CameraAdaptive>();
    adaptive->DoAdaptive();
    EXPECT_EQ(nullptr, adaptive->cameraCom);
}

// Size 5 shows 5.625 units across, less than 6.4, and grows to about 5.69; the other two already
// show enough and must keep their size, not shrink to fit.
TEST_F(CameraMgrTest, BackgroundCameraWidensOnlyWhenTooLittleWidthShows) {
    struct Case {
        int width;
        int height;
        float size;
        float expected;
    };
    // Visible width = 2 x size x width / height against devWidth 6.4.
    for (const Case& c : {Case{720, 1280, 5, 6.4f / (720.0f / 1280 * 2)},  // 5.625 across
                          Case{720, 1280, 6, 6},                           // 6.75 across
                          Case{1280, 720, 2, 2}}) {                        // 7.1 across
        Engine::Application::SetScreenSize(c.width, c.height);
        Engine::SceneObject* obj = Engine::SceneObject::Create("Bg");
        auto* camera = obj->AddComponent<Engine::Camera>();
        camera->orthographicSize = c.size;
        obj->AddComponent<QuorelCore::Camera2DBGAdaptive>();
        // DoAdaptive is not called here: the component has to adapt by itself within its first
        // frame.
        RunFrames(1);
        EXPECT_NEAR(c.expected, camera->orthographicSize, kEps) << c.width << "x" << c.height;
        // Removed at once, so the next screen starts without the previous camera.
        Engine::Object::DestroyImmediate(obj);
    }
}

TEST_F(CameraMgrTest, FullScreenSpriteCoversTheMainCamerasView) {
    Start(720, 1280);
    Engine::SceneObject* obj = Engine::SceneObject::Create("Bg");
    auto* renderer = obj->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = std::make_shared<Engine::Sprite>("bg", Vector2{200, 100});  // 2 x 1 units
    auto* full = obj->AddComponent<QuorelCore::SpriteFullAdaptive>();
    // The scale is view size over the sprite's own size: 7.2 / 2 = 3.6 and 12.8 / 1 = 12.8. Had
    // the second run measured the sprite as already scaled, 7.2 wide, x would come out as 1.
    full->DoAdaptive();  // a second time: the placement must not build on the first

    // 12.8 units high, 7.2 wide on the design screen.
    const Engine::Transform& t = obj->GetTransform();
    EXPECT_NEAR(3.6f, t.LocalScale().x, kEps);
    EXPECT_NEAR(12.8f, t.LocalScale().y, kEps);
    EXPECT_NEAR(1, t.LocalPosition().z, kEps);
    EXPECT_EQ(2980, renderer->DrawnMaterial().renderQueue);
}

}  // namespace
