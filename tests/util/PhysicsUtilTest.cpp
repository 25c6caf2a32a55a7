/*
 * Tests pointer raycasts, sphere queries, layer masks and a few small scene helpers against a real
 * scene. The fixture places a camera, a cube and a sphere on one line, so which object a ray
 * reports depends on distance and layer mask alone. Pointer moves are queued and take a frame to
 * arrive, so a test that moves the pointer must run one before it casts. The expected numbers
 * follow from unit-sized shapes: the cube spans -0.5 to 0.5 and the sphere spans z = 4.5 to 5.5.
 */
#include "util/scene/PhysicsUtil.h"

#include <gtest/gtest.h>

#include <array>

#include "canvas/Graphic.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"
#include "util/reflect/NullReferenceException.h"
#include "util/scene/ColliderUtil.h"
#include "util/scene/GraphicExtend.h"
#include "util/scene/LayerMaskUtil.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using QuorelCore::PhysicsUtil;

// A perspective camera at z = -10 looking at a cube at the origin, with a
// sphere behind the cube, and the pointer at the screen centre.
class PhysicsUtilTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        SceneObject* cameraGo = SceneObject::Create("Camera");
        cameraGo->GetTransform().SetPosition({0, 0, -10});
        camera = cameraGo->AddComponent<Engine::Camera>();
        cube = SceneObject::Create("Cube");
        cube->AddComponent<Engine::BoxCollider>();
        sphere = SceneObject::Create("Sphere");
        sphere->GetTransform().SetPosition({0, 0, 5});
        // A layer of its own lets a mask of 1 << 8 pick the sphere and leave out the cube, which
        // stays on layer 0.
        sphere->GetTransform().SetLayer(8);
        sphere->AddComponent<Engine::SphereCollider>();
        Runtime().QueuePointer({Engine::PointerEvent::Kind::Move, 0, {540, 960}});
        RunFrames(1);
    }

    Engine::Camera* camera = nullptr;
    SceneObject* cube = nullptr;
    SceneObject* sphere = nullptr;
};

TEST_F(PhysicsUtilTest, PointerRayHitsOnlyTheNearestObject) {
    EXPECT_TRUE(PhysicsUtil::RaycastSceneObject(camera, -1, cube));
    EXPECT_FALSE(PhysicsUtil::RaycastSceneObject(camera, -1, sphere));
    // With the cube masked out, the sphere behind it becomes the nearest hit.
    EXPECT_TRUE(PhysicsUtil::RaycastSceneObject(camera, 1 << 8, sphere));
    EXPECT_FALSE(PhysicsUtil::RaycastSceneObject(camera, 1 << 3, cube));
    EXPECT_THROW(PhysicsUtil::RaycastSceneObject(nullptr, -1, cube),
                 QuorelCore::NullReferenceException);
}

TEST_F(PhysicsUtilTest, PointerOffTheObjectsHitsNothing) {
    // A screen corner, far enough from the centre for the ray to pass the cube.
    Runtime().QueuePointer({Engine::PointerEvent::Kind::Move, 0, {0, 0}});
    RunFrames(1);
    EXPECT_FALSE(PhysicsUtil::RaycastSceneObject(camera, -1, cube));
}

TEST_F(PhysicsUtilTest, NonAllocFillsTheCallersArray) {
    std::array<Engine::RaycastHit, 4> hits{};
    EXPECT_TRUE(PhysicsUtil::RaycastSceneObject_NonAlloc(hits, camera, -1, cube));
    EXPECT_EQ(cube, hits[0].collider->GetSceneObject());
    EXPECT_EQ(sphere, hits[1].collider->GetSceneObject());
    // From the near plane at z = -9.7 to the face at z = -0.5.
    EXPECT_NEAR(9.2f, hits[0].distance, 1e-3f);
    // The single slot goes to the cube, the nearer hit, so the sphere is not found although the
    // ray crosses it. An empty array has room for no hit and gives false too.
    std::array<Engine::RaycastHit, 1> one{};
    EXPECT_FALSE(PhysicsUtil::RaycastSceneObject_NonAlloc(one, camera, -1, sphere));
    EXPECT_FALSE(PhysicsUtil::RaycastSceneObject_NonAlloc({}, camera, -1, cube));
}

TEST_F(PhysicsUtilTest, SphereQueries) {
    // The cube's top is at y = 0.5, which is 0.7 below the centre: a radius of 0.75 reaches it and
    // 0.65 does not.
    EXPECT_TRUE(PhysicsUtil::Check({0, 1.2f, 0}, 0.75f, -1));
    EXPECT_FALSE(PhysicsUtil::Check({0, 1.2f, 0}, 0.65f, -1));
    EXPECT_FALSE(PhysicsUtil::Check({0, 0, 0}, 1, 1 << 4));
    std::array<Engine::Collider*, 4> found{};
    // From z = 2.5 both surfaces are 2.0 away, the cube's at 0.5 and the sphere's at 4.5, so a
    // radius of 2.2 touches both.
    EXPECT_EQ(2, PhysicsUtil::OverlapSphere_NonAlloc({0, 0, 2.5f}, 2.2f, found, -1));
    EXPECT_EQ(1, PhysicsUtil::OverlapSphere_NonAlloc({0, 0, 2.5f}, 2.2f, found, 1 << 8));
    EXPECT_EQ(sphere, found[0]->GetSceneObject());
    // Deactivating takes effect on the next query, without a frame in between.
    sphere->SetActive(false);
    EXPECT_EQ(0, PhysicsUtil::OverlapSphere_NonAlloc({0, 0, 2.5f}, 2.2f, found, 1 << 8));
}

TEST(LayerMaskUtilTest, BitsByLayerName) {
    using QuorelCore::LayerMaskUtil;
    // "UI" is layer 5, so its bit is 1 << 5 = 32, and "Default" is layer 0.
    EXPECT_EQ(32, LayerMaskUtil::Get("UI"));
    EXPECT_EQ(1, LayerMaskUtil::Get("Default"));
    // An unknown name is layer -1, which selects bit 31.
    EXPECT_EQ(INT32_MIN, LayerMaskUtil::Get("No Such Layer"));
    EXPECT_EQ(~32, LayerMaskUtil::Reverse("UI"));
    // Open sets the bit (1 | 32 = 33), Close clears it, and Toggle flips it, so it goes both ways
    // between 33 and 1.
    EXPECT_EQ(33, LayerMaskUtil::Open(1, "UI"));
    EXPECT_EQ(1, LayerMaskUtil::Close(33, "UI"));
    EXPECT_EQ(1, LayerMaskUtil::Toggle(33, "UI"));
    EXPECT_EQ(33, LayerMaskUtil::Toggle(1, "UI"));
}

TEST_F(PhysicsUtilTest, SortingGroupsAndBoxCentres) {
    Engine::SortingGroup* group = QuorelCore::LayerMaskUtil::AddSortingGroup(cube);
    EXPECT_EQ(group, cube->GetComponent<Engine::SortingGroup>());

    SceneObject* holder = SceneObject::Create("Holder");
    holder->GetTransform().SetPosition({1, 2, 3});
    holder->GetTransform().SetLocalRotation(Engine::Quaternion::Euler({0, 0, 90}));
    holder->GetTransform().SetLocalScale({2, 2, 2});
    auto* box = holder->AddComponent<Engine::BoxCollider>();
    // The centre is local to the holder: scaling gives (2, 0, 0), the quarter turn about z gives
    // (0, 2, 0), and adding the position gives (1, 4, 3). Leaving out the rotation would give (3,
    // 2, 3).
    box->center = {1, 0, 0};
    const Vector3 centre =
        QuorelCore::ColliderUtil::GetBoxColliderCenterPos(&holder->GetTransform(), box);
    EXPECT_NEAR(1, centre.x, 1e-4);
    EXPECT_NEAR(4, centre.y, 1e-4);
    EXPECT_NEAR(3, centre.z, 1e-4);
}

TEST_F(PhysicsUtilTest, GraphicAlphaKeepsTheColour) {
    auto* graphic = SceneObject::Create("Label")->AddComponent<Canvas::Graphic>();
    graphic->color = {0.2f, 0.4f, 0.6f, 1};
    QuorelCore::GraphicExtend::SetColorAlpha(graphic, 0.25f);
    EXPECT_EQ(Engine::Color(0.2f, 0.4f, 0.6f, 0.25f), graphic->color);
}

}  // namespace
