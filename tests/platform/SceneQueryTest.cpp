/*
 * Checks queries that depend on where objects are placed: raycasts and overlaps against 3D and 2D
 * colliders, camera rays, sprite bounds, touches, delayed destruction and component searches. Most
 * tests place an object through its transform, ask for a hit, ray or size, and compare with
 * numbers worked out by hand. Thresholds are probed just inside and just outside, so a wrong scale
 * or rotation shows. Touch input and delayed destruction take effect as frames run, so those tests
 * move the runtime on before they look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Ray;
using Engine::RaycastHit;
using Engine::SceneObject;
using Engine::Vector3;

class SceneQueryTest : public BrixelTest::EngineFixture {};

// Takes the expected value first.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST_F(SceneQueryTest, BoxRaycastFollowsPlacementAndIgnoresAStartInside) {
    SceneObject* obj = SceneObject::Create("Box");
    obj->GetTransform().SetPosition({0, 0, 10});
    obj->GetTransform().SetLocalScale({1, 1, 4});
    obj->GetTransform().SetLocalRotation(Engine::Quaternion::Euler({0, 90, 0}));
    auto* box = obj->AddComponent<Engine::BoxCollider>();
    // Turned a quarter about y, the box is 4 long in x and 1 deep in z.
    RaycastHit hit;
    ASSERT_TRUE(box->Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100, hit));
    // The box is 1 deep in z after the turn, so its front face lies at 10 - 0.5 = 9.5.
    EXPECT_NEAR(9.5f, hit.distance, 1e-4f);
    ExpectNear({0, 0, 9.5f}, hit.point);
    // Half the turned length is 2, so x = 1.9 still hits; without the rotation the box would end
    // at 0.5. Half the height is 0.5, so y = 0.6 misses.
    EXPECT_TRUE(box->Raycast(Ray({1.9f, 0, 0}, {0, 0, 1}), 100, hit));
    EXPECT_FALSE(box->Raycast(Ray({0, 0.6f, 0}, {0, 0, 1}), 100, hit));
    // The limit of 9 ends short of the face at 9.5.
    EXPECT_FALSE(box->Raycast(Ray({0, 0, 0}, {0, 0, 1}), 9, hit));
    // A ray that starts at the centre of the box doesn't hit it, not even from within on its way
    // out.
    EXPECT_FALSE(box->Raycast(Ray({0, 0, 10}, {0, 0, 1}), 100, hit));
    EXPECT_FALSE(box->Raycast(Ray({0, 0, 0}, {0, 0, -1}), 100, hit));
}

TEST_F(SceneQueryTest, SphereRadiusScalesWithTheLargestAxis) {
    SceneObject* obj = SceneObject::Create("Ball");
    obj->GetTransform().SetLocalScale({1, 3, 2});
    auto* sphere = obj->AddComponent<Engine::SphereCollider>();
    // A sphere stays round under uneven scale: the radius 0.5 times the largest axis, 3, is 1.5.
    // The ray from 5 units away therefore hits at 3.5.
    EXPECT_FLOAT_EQ(1.5f, sphere->WorldRadius());
    RaycastHit hit;
    ASSERT_TRUE(sphere->Raycast(Ray({-5, 0, 0}, {1, 0, 0}), 100, hit));
    EXPECT_NEAR(3.5f, hit.distance, 1e-4f);
    // Two spheres touch up to the sum of their radii, 1.5 + 0.6 = 2.1. A distance of 2 overlaps,
    // and 2.2 does not.
    EXPECT_TRUE(sphere->OverlapsSphere({0, 2, 0}, 0.6f));
    EXPECT_FALSE(sphere->OverlapsSphere({0, 2.2f, 0}, 0.6f));
}

TEST_F(SceneQueryTest, QueriesSkipDisabledCollidersAndInactiveObjects) {
    SceneObject* near = SceneObject::Create("Near");
    near->GetTransform().SetPosition({0, 0, 2});
    auto* nearBox = near->AddComponent<Engine::BoxCollider>();
    SceneObject* far = SceneObject::Create("Far");
    far->GetTransform().SetPosition({0, 0, 6});
    far->AddComponent<Engine::BoxCollider>();
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(ray, hit));
    // Both boxes lie on the ray, and the nearer one is reported.
    EXPECT_EQ(near, hit.collider->GetSceneObject());
    // Disabling the component takes out the near box, so the ray reaches the far one. Deactivating
    // the far object then leaves nothing to hit.
    nearBox->SetEnabled(false);
    ASSERT_TRUE(Engine::Physics::Raycast(ray, hit));
    EXPECT_EQ(far, hit.collider->GetSceneObject());
    far->SetActive(false);
    EXPECT_FALSE(Engine::Physics::Raycast(ray, hit));
    // Layer 2 is left out of the default mask.
    nearBox->SetEnabled(true);
    near->GetTransform().SetLayer(2);
    EXPECT_FALSE(Engine::Physics::Raycast(ray, hit));
    EXPECT_TRUE(Engine::Physics::Raycast(ray, hit, 100, Engine::Physics::AllLayers));
}

TEST_F(SceneQueryTest, OrthographicCameraRaysCrossTheViewInParallel) {
    Engine::Application::SetScreenSize(800, 400);
    SceneObject* obj = SceneObject::Create("Camera");
    obj->GetTransform().SetPosition({1, 1, -10});
    auto* camera = obj->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 2;
    const Ray corner = camera->ScreenPointToRay({0, 0, 0});
    // The half height is 2, and the 800 by 400 screen is twice as wide as high, so the half width
    // is 4. Pixel (0, 0) is the lower left corner, and the ray starts on the near plane, 0.3 in
    // front of the camera.
    ExpectNear({1 - 4, 1 - 2, -10 + 0.3f}, corner.origin);
    ExpectNear({0, 0, 1}, corner.direction);
    ExpectNear({1 + 4, 1, -9.7f}, camera->ScreenPointToRay({800, 200, 0}).origin);
}

TEST_F(SceneQueryTest, PerspectiveCameraRaysFanOut) {
    Engine::Application::SetScreenSize(400, 400);
    auto* camera = SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->fieldOfView = 90;
    ExpectNear({0, 0, 1}, camera->ScreenPointToRay({200, 200, 0}).direction);
    // Half of the 90 degree view is 45 degrees, so the ray through the right edge has equal x and
    // z parts. It starts on the near plane at z = 0.3, where x is also 0.3.
    const Ray edge = camera->ScreenPointToRay({400, 200, 0});
    ExpectNear({0.70710677f, 0, 0.70710677f}, edge.direction);
    ExpectNear({0.3f, 0, 0.3f}, edge.origin);
}

TEST_F(SceneQueryTest, TwoDimensionalShapesTurnAndScaleWithTheirObject) {
    SceneObject* obj = SceneObject::Create("Plate");
    obj->GetTransform().SetPosition({2, 0, 0});
    obj->GetTransform().SetLocalRotation(Engine::Quaternion::Euler({0, 0, 90}));
    auto* box = obj->AddComponent<Engine::BoxCollider2D>();
    box->size = {4, 1};
    // Turned a quarter, the 4 by 1 box is 4 high and 1 wide around (2, 0). So 1.9 upwards is
    // inside its half height of 2, while 1.9 sideways is beyond its half width of 0.5.
    EXPECT_TRUE(box->OverlapPoint({2, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({3.9f, 0}));
    auto* circle = obj->AddComponent<Engine::CircleCollider2D>();
    // The circle takes the larger axis of the scale: 0.5 times 4 gives a radius of 2, so 1.9 is
    // inside and 2.1 outside.
    obj->GetTransform().SetLocalScale({1, 4, 1});
    EXPECT_TRUE(circle->OverlapPoint({2, 1.9f}));
    EXPECT_FALSE(circle->OverlapPoint({2, 2.1f}));
}

TEST_F(SceneQueryTest, SpriteBoundsComeFromPixelsPerUnitAndScale) {
    SceneObject* obj = SceneObject::Create("Coin");
    obj->GetTransform().SetPosition({1, 1, 0});
    obj->GetTransform().SetLocalScale({2, 1, 1});
    auto* renderer = obj->AddComponent<Engine::SpriteRenderer>();
    // Without a sprite the bounds have no size.
    EXPECT_EQ(Vector3(), renderer->GetBounds().size);
    renderer->sprite = std::make_shared<const Engine::Sprite>("coin", Engine::Vector2{50, 100});
    const Engine::Bounds bounds = renderer->GetBounds();
    ExpectNear({1, 1, 0}, bounds.center);
    // 50 by 100 pixels at 100 pixels per unit are 0.5 by 1 units; the x scale of 2 makes that 1 by
    // 1.
    ExpectNear({1, 1, 0}, bounds.size);
}

TEST_F(SceneQueryTest, TouchesFollowThePointersThatAreDown) {
    EXPECT_EQ(0, Engine::Input::TouchCount());
    EXPECT_THROW(Engine::Input::GetTouch(0), std::out_of_range);
    Runtime().QueuePointer({Engine::PointerEvent::Kind::Down, 0, {10, 10}});
    Runtime().QueuePointer({Engine::PointerEvent::Kind::Down, 1, {20, 20}});
    Runtime().QueuePointer({Engine::PointerEvent::Kind::Move, 1, {25, 25}});
    Runtime().QueuePointer({Engine::PointerEvent::Kind::Move, 2, {99, 99}});  // not down
    RunFrames(1);
    ASSERT_EQ(2, Engine::Input::TouchCount());
    EXPECT_EQ(Engine::Vector2(25, 25), Engine::Input::GetTouch(1).position);
    Runtime().QueuePointer({Engine::PointerEvent::Kind::Up, 0, {10, 10}});
    RunFrames(1);
    ASSERT_EQ(1, Engine::Input::TouchCount());
    // The index is a place in the list of current touches, not the finger id: once finger 0 lifts,
    // finger 1 moves to index 0.
    EXPECT_EQ(1, Engine::Input::GetTouch(0).fingerId);
}

TEST_F(SceneQueryTest, DelayedDestroyRunsOnScaledTime) {
    Engine::Ref<SceneObject> ref(SceneObject::Create("Obj"));
    Engine::Object::Destroy(ref.Get(), 0.25f);
    Engine::Time::SetTimeScale(0);
    // A whole second runs at scale 0 without using up any of the 0.25 s delay. The 0.3 s at scale
    // 1 then does.
    RunFor(1.0);
    EXPECT_TRUE(ref);
    Engine::Time::SetTimeScale(1);
    RunFor(0.3);
    EXPECT_FALSE(ref);
}

TEST_F(SceneQueryTest, ComponentsInChildrenAndTags) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", root);
    SceneObject* off = SceneObject::Create("Off", root);
    root->AddComponent<Engine::BoxCollider>();
    child->AddComponent<Engine::SphereCollider>();
    off->AddComponent<Engine::BoxCollider>();
    off->SetActive(false);
    // Asking for the base type finds box and sphere colliders alike, and the search includes the
    // root itself. The inactive object's collider counts when true is passed.
    EXPECT_EQ(2u, root->GetComponentsInChildren<Engine::Collider>().size());
    EXPECT_EQ(3u, root->GetComponentsInChildren<Engine::Collider>(true).size());
    EXPECT_EQ("Untagged", child->Tag());
    child->SetTag("Finish");
    EXPECT_TRUE(child->CompareTag("Finish"));
}

}  // namespace
