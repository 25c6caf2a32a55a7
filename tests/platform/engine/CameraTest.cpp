/*
 * Checks how a camera converts points between world, screen and viewport space, and how cameras
 * are chosen and ordered. The conversion tests set a screen size first, because the visible width
 * follows from it, and then compare against positions worked out by hand. Screen points are in
 * pixels with the origin at the bottom left, viewport points run from 0 to 1 across the camera's
 * own rectangle, and in both z is the distance in front of the camera. The remaining tests cover
 * the main camera, drawing order and screen rays.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Camera;
using Engine::SceneObject;
using Engine::Vector3;

class CameraTest : public BrixelTest::EngineFixture {
  protected:
    // The board camera: orthographic, 6.4 units half height, at (100, 100, -10).
    Camera* MakeCamera(const char* name = "MainCamera", float depth = 0) {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform().SetPosition({100, 100, -10});
        auto* camera = obj->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 6.4f;
        camera->depth = depth;
        return camera;
    }
};

// Compares each axis separately, so a failure names the axis that is off. The tolerance allows for
// float rounding at coordinates in the hundreds.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// One point in its three forms; the test converts between them in both directions.
struct Conversion {
    const char* what;
    Vector3 world;
    Vector3 screen;
    Vector3 viewport;
};

// Points outside the view are not clamped. The last case lies 7.2 right of the centre, two half
// widths, so its viewport x is 0.5 + 1 = 1.5 and its screen x 1.5 * 720 = 1080. The camera sits at
// z -10, so world z -4 is 6 away.
TEST_F(CameraTest, OrthographicConversionsMapCornersAndCentreBothWays) {
    Engine::Application::SetScreenSize(720, 1280);
    Camera* camera = MakeCamera();
    // Half the view is 6.4 units high and 6.4 * 720 / 1280 = 3.6 units wide.
    const Conversion cases[] = {
        {"centre", {100, 100, 0}, {360, 640, 10}, {0.5f, 0.5f, 10}},
        {"bottom left", {96.4f, 93.6f, 0}, {0, 0, 10}, {0, 0, 10}},
        {"top right, deeper", {103.6f, 106.4f, 5}, {720, 1280, 15}, {1, 1, 15}},
        {"off the view", {107.2f, 87.2f, -4}, {1080, -640, 6}, {1.5f, -0.5f, 6}},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(c.screen, camera->WorldToScreenPoint(c.world));
        ExpectNear(c.viewport, camera->WorldToViewportPoint(c.world));
        ExpectNear(c.world, camera->ScreenToWorldPoint(c.screen));
        ExpectNear(c.world, camera->ViewportToWorldPoint(c.viewport));
        ExpectNear(c.viewport, camera->ScreenToViewportPoint(c.screen));
        ExpectNear(c.screen, camera->ViewportToScreenPoint(c.viewport));
    }
}

// The turn mixes x and y, so an inverse that ignores rotation would fail here. The tolerance is
// ten times tighter than in the fixed conversions.
TEST_F(CameraTest, RoundTripsAreExactThroughATurnedOrthographicCamera) {
    Engine::Application::SetScreenSize(1080, 2340);
    Camera* camera = MakeCamera();
    camera->GetTransform().SetLocalEulerAngles({0, 0, 30});
    const Vector3 points[] = {{100, 100, 0}, {-3.575f, 2.86f, 0}, {250, -40, 7}, {99, 101, -9}};
    for (const Vector3& p : points) {
        ExpectNear(p, camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), 1e-4f);
        ExpectNear(p, camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), 1e-4f);
    }
}

TEST_F(CameraTest, AspectFollowsTheScreenAndTheCameraRectangle) {
    Engine::Application::SetScreenSize(720, 1280);
    Camera* camera = MakeCamera();
    EXPECT_FLOAT_EQ(0.5625f, camera->Aspect());
    // Turned to landscape, the same height shows 16/9 of it across.
    Engine::Application::SetScreenSize(1280, 720);
    EXPECT_FLOAT_EQ(1280.0f / 720.0f, camera->Aspect());
    // The half height of 6.4 is kept and the half width grows to 6.4 * 1280 / 720, so a point that
    // far right of the centre lands on the screen's right edge.
    ExpectNear({1280, 360, 10}, camera->WorldToScreenPoint({100 + 6.4f * 1280 / 720, 100, 0}));
    // The right half of the screen: half as wide, centred at three quarters.
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(640.0f / 720.0f, camera->Aspect());
    ExpectNear({960, 360, 10}, camera->WorldToScreenPoint({100, 100, 0}));
    ExpectNear({100, 100, 0}, camera->ScreenToWorldPoint({960, 360, 10}));
    // Viewport points are relative to the camera's rectangle: pixel 640 is its left edge, so x is
    // 0 and not 0.5.
    ExpectNear({0, 0.5f, 10}, camera->ScreenToViewportPoint({640, 360, 10}));
}

// The camera is left unmoved and unturned, looking along z. At distance 4 the view is 8 high, so
// an offset of 2 is 2 / 8 = 0.25 away from the middle.
TEST_F(CameraTest, PerspectiveViewportPointsScaleWithDistance) {
    Engine::Application::SetScreenSize(400, 400);
    Camera* camera = SceneObject::Create("Eye")->AddComponent<Camera>();
    camera->fieldOfView = 90;
    // At distance d a 90-degree view is 2d high.
    ExpectNear({1, 0.5f, 2}, camera->WorldToViewportPoint({2, 0, 2}));
    ExpectNear({0.75f, 0.25f, 4}, camera->WorldToViewportPoint({2, -2, 4}));
    ExpectNear({2, -2, 4}, camera->ViewportToWorldPoint({0.75f, 0.25f, 4}));
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(nullptr, Camera::Main());
    Camera* other = MakeCamera("Other", 5);
    Camera* main = MakeCamera("MainCamera", 0);
    // Without a tag the camera made first wins, although its depth is the larger of the two.
    EXPECT_EQ(other, Camera::Main());
    main->GetSceneObject()->SetTag("MainCamera");
    EXPECT_EQ(main, Camera::Main());
    // A disabled camera is passed over even when it has the tag, and the untagged one steps in.
    main->SetEnabled(false);
    EXPECT_EQ(other, Camera::Main());
    main->SetEnabled(true);
    other->GetSceneObject()->SetActive(false);
    EXPECT_EQ(main, Camera::Main());
    // The other camera's object is still inactive, so nothing is left to choose.
    Engine::Object::DestroyImmediate(main->GetSceneObject());
    EXPECT_EQ(nullptr, Camera::Main());
}

// Cameras of equal depth keep the order they were made in, as the two at depth 0 show.
TEST_F(CameraTest, AllCamerasDrawByAscendingDepth) {
    Camera* ui = MakeCamera("UiKitCamera", 10);
    Camera* main = MakeCamera("MainCamera", 0);
    Camera* background = MakeCamera("Background", -1);
    Camera* alsoMain = MakeCamera("Second", 0);
    const std::vector<Camera*> expected{background, main, alsoMain, ui};
    EXPECT_EQ(expected, Camera::AllCameras());
    // The new depth counts from the next call on; nothing has to be told about the change.
    ui->depth = -5;
    EXPECT_EQ(ui, Camera::AllCameras().front());
}

// The near plane may lie behind the camera: z is -10 + -30 = -40. The pixel is the top right
// corner of the rectangle, half a width of 6.4 * 720 / 640 = 7.2 from the centre, so x is 107.2.
TEST_F(CameraTest, ScreenRaysStartOnTheNearPlaneOfTheCameraRectangle) {
    Engine::Application::SetScreenSize(720, 1280);
    Camera* camera = MakeCamera();
    camera->nearClipPlane = -30;
    camera->rect = {0, 0.5f, 1, 0.5f};
    const Engine::Ray ray = camera->ScreenPointToRay({720, 1280, 0});
    // The top half: 6.4 high, 6.4 * 720 / 640 across.
    ExpectNear({100 + 6.4f * 720 / 640, 106.4f, -40}, ray.origin);
    ExpectNear({0, 0, 1}, ray.direction);
}

}  // namespace
