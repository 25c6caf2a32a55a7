/*
 * Checks the conversions between an object's local position, root space and the world seen by the
 * main camera, and the helpers built on them: rectangles, clamping, and holders that show a scene
 * object inside a screen layer. Expected numbers follow from the camera setup described at the
 * fixture. The holder tests also watch the screen manager's record of moved objects, which must
 * shrink again however an object goes away.
 */
#include "presentation/uikit/UiKitExtension.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/app/AppObjConst.h"
#include "engine/scene/SceneObject.h"
#include "presentation/ScreenTestSupport.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/screens/UIMgr.h"
#include "toolkit/Component.h"
#include "toolkit/Graph.h"
#include "toolkit/Root.h"
#include "toolkit/SceneWrapper.h"
#include "toolkit/Window.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using QuorelCore::UiKitExtension;

// Absorbs float rounding from the scale and camera steps; it is far below one root unit.
constexpr float kEps = 1e-3f;

// The screen manager and the cameras as the start-up makes them. The main camera sits at
// (100, 100) and shows 100 root units per world unit, so world (100, 100) is the root's centre
// (360, 640) and world (101, 99) is (460, 740).
class UiKitExtensionTest : public BrixelTest::ScreenFixture {
  protected:
    UiKitExtensionTest() {
        QuorelCore::AppObjConst::QuorelFrameGo =
            Engine::SceneObject::Create(QuorelCore::AppObjConst::QuorelFrameGoName);
        QuorelCore::CameraMgr::Instance()->Init();
        root = Toolkit::Root::Instance();
    }

    // A component on the root at `pos` with the given size.
    Toolkit::Component* AddBox(Vector2 pos, Vector2 size, Toolkit::Component* parent = nullptr) {
        // The parent takes ownership of the box, and the returned pointer is valid only as long as
        // it stays there. Without a given parent the box goes on the root.
        auto box = std::make_unique<Toolkit::Component>();
        box->SetPosition(pos);
        box->SetSize(size.x, size.y);
        return static_cast<Toolkit::Component*>(
            (parent != nullptr ? parent : root)->AddChild(std::move(box)));
    }

    static void ExpectNear(Vector2 expected, Vector2 actual) {
        EXPECT_NEAR(expected.x, actual.x, kEps);
        EXPECT_NEAR(expected.y, actual.y, kEps);
    }

    Toolkit::Root* root = nullptr;
};

// The parent at (60, 40) with scale 2 makes every step visible: local (150, 300) becomes 60 + 150
// * 2 = 360 and 40 + 300 * 2 = 640, the root's centre and so world (100, 100).
TEST_F(UiKitExtensionTest, ConvertsThroughTheParentsSpaceAndTheMainCamera) {
    Toolkit::Component* parent = AddBox({60, 40}, {400, 800});
    parent->SetScale(2, 2);
    Toolkit::Component* object = AddBox({150, 300}, {10, 10}, parent);

    ExpectNear({360, 640}, UiKitExtension::GetUIPos(*object));
    const Vector3 world = UiKitExtension::GetWorldPos(*object);
    EXPECT_NEAR(100, world.x, kEps);
    EXPECT_NEAR(100, world.y, kEps);

    UiKitExtension::SetWorldPos(*object, {101, 99, 0});
    ExpectNear({460, 740}, UiKitExtension::GetUIPos(*object));
    // The way back subtracts the parent's position and divides by its scale: (460 - 60) / 2 = 200
    // and (740 - 40) / 2 = 350.
    ExpectNear({200, 350}, object->Position());

    UiKitExtension::SetUIPos(*object, {160, 240});
    ExpectNear({50, 100}, object->Position());
    // Gives the local position for a root position as a return value; SetUIPos above reached the
    // same numbers by moving the object.
    ExpectNear({50, 100}, UiKitExtension::FromUIPos(*object, {160, 240}));
}

TEST_F(UiKitExtensionTest, SceneObjectRootPositionFollowsItsWorldPosition) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Coin");
    go->GetTransform().SetPosition({101, 99, 0});
    // The vertical axes run in opposite directions: one unit right adds 100 to x, and one unit
    // down in the world adds 100 to y, from (360, 640) to (460, 740).
    ExpectNear({460, 740}, UiKitExtension::GetUIPos(*go));

    UiKitExtension::SetUIPos(*go, {360, 640});
    EXPECT_NEAR(100, go->GetTransform().Position().x, kEps);
    EXPECT_NEAR(100, go->GetTransform().Position().y, kEps);
}

// `pivotAsAnchor` decides whether the object's position means its pivot point or its top-left
// corner.
struct RectCase {
    const char* name;
    Vector2 pivot;
    bool pivotAsAnchor;
    // The rectangle's top-left corner for an object whose root position is (100, 200).
    Vector2 topLeft;
};

class UiKitRectTest : public UiKitExtensionTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(UiKitRectTest, RectangleSitsAroundTheAnchor) {
    const RectCase& c = GetParam();
    Toolkit::Component* parent = AddBox({40, 50}, {500, 500});
    // The parent is not scaled, so the root position is (40 + 60, 50 + 150) = (100, 200), the
    // point the cases are written for.
    Toolkit::Component* object = AddBox({60, 150}, {40, 20}, parent);
    object->SetPivot(c.pivot.x, c.pivot.y, c.pivotAsAnchor);
    object->SetScale(2, 2);

    // Scale 2 turns 40 x 20 into 80 x 40. A centre anchor moves the corner back by half of that,
    // to (60, 180), and a bottom-right anchor by all of it, to (20, 160). A pivot that is not an
    // anchor moves nothing.
    const QuorelCore::UIRect rect = UiKitExtension::GetRect(*object);
    EXPECT_NEAR(80, rect.width, kEps);
    EXPECT_NEAR(40, rect.height, kEps);
    ExpectNear(c.topLeft, {rect.x, rect.y});
}

INSTANTIATE_TEST_SUITE_P(Pivots, UiKitRectTest,
                         ::testing::Values(RectCase{"CentreAnchor", {0.5f, 0.5f}, true, {60, 180}},
                                           RectCase{"TopLeftAnchor", {0, 0}, true, {100, 200}},
                                           RectCase{
                                               "PivotNotAnchor", {0.5f, 0.5f}, false, {100, 200}},
                                           RectCase{"BottomRightAnchor", {1, 1}, true, {20, 160}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiKitExtensionTest, RectangleOfAnObjectWithoutParentIsCentredOnTheOrigin) {
    Toolkit::Component object;
    object.SetPosition(300, 300);
    object.SetSize(40, 20);
    const QuorelCore::UIRect rect = UiKitExtension::GetRect(object);
    // The object's own position of (300, 300) has no effect without a parent; the corner is
    // reported at (0, 0).
    ExpectNear({0, 0}, {rect.x, rect.y});
}

// Both positions are in root space, before and after clamping.
struct ClampCase {
    const char* name;
    // The object's root position (top-left: pivot not an anchor), size 100 x 50.
    Vector2 from;
    Vector2 to;
};

class UiKitClampTest : public UiKitExtensionTest,
                       public ::testing::WithParamInterface<ClampCase> {};

// Bounds from (100, 100) to (500, 700) in root space; the object's parent is offset, so the
// move must be made in the parent's space.
TEST_P(UiKitClampTest, MovesBackUntilTheEdgeLiesOnTheBounds) {
    const ClampCase& c = GetParam();
    Toolkit::Component* bounds = AddBox({100, 100}, {400, 600});
    Toolkit::Component* parent = AddBox({30, 20}, {10, 10});
    // The parent's offset is taken off first, so that the object starts at `from` in root space:
    // "OutLeft" at (60, 300) gets the local position (30, 280).
    Toolkit::Component* object = AddBox(c.from - Vector2{30, 20}, {100, 50}, parent);

    UiKitExtension::ClampPos(*object, *bounds);
    ExpectNear(c.to, UiKitExtension::GetUIPos(*object));
}

// On the right and bottom the object's size counts: 450 + 100 passes 500, so x becomes 400, and
// 690 + 50 passes 700, so y becomes 650. A corner case is corrected on both axes, and an object
// exactly on the edge does not move.
INSTANTIATE_TEST_SUITE_P(Sides, UiKitClampTest,
                         ::testing::Values(ClampCase{"Inside", {200, 300}, {200, 300}},
                                           ClampCase{"OutLeft", {60, 300}, {100, 300}},
                                           ClampCase{"OutRight", {450, 300}, {400, 300}},
                                           ClampCase{"OutTop", {200, 80}, {200, 100}},
                                           ClampCase{"OutBottom", {200, 690}, {200, 650}},
                                           ClampCase{"OutTopLeftCorner", {0, 0}, {100, 100}},
                                           ClampCase{"OnTheEdges", {100, 650}, {100, 650}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiKitExtensionTest, HolderShowsTheSceneObjectInItsLayerWhereItWas) {
    Engine::SceneObject* trail = Engine::SceneObject::Create("Trail");
    trail->GetTransform().SetPosition({101, 99, 0});
    trail->GetTransform().SetLocalScale({0.5f, 0.5f, 1});

    Toolkit::Graph* holder = UiKitExtension::CreateHolder(*trail, 7);
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(mgr->GetLayerWindow(7), holder->Parent());
    EXPECT_TRUE(holder->PivotAsAnchor());
    ExpectNear({460, 740}, UiKitExtension::GetUIPos(*holder));
    ASSERT_NE(nullptr, holder->Hosted());
    EXPECT_EQ(trail, holder->Hosted()->Target());
    // The local scale is multiplied by the 100 root units per world unit, 0.5 * 100 = 50, so the
    // trail keeps its visible size inside the layer.
    EXPECT_NEAR(50, trail->GetTransform().LocalScale().x, kEps);
    EXPECT_NEAR(50, trail->GetTransform().LocalScale().y, kEps);
    EXPECT_EQ(1, mgr->TempGObjectParentCount());

    // Unwrap hands the scene object back and disposes the holder, but leaves the scale at 50; a
    // caller who wants the old 0.5 has to restore it.
    EXPECT_EQ(trail, UiKitExtension::Unwrap(holder));
    EXPECT_TRUE(holder->IsDisposed());
    EXPECT_NEAR(50, trail->GetTransform().LocalScale().x, kEps);
    // The screen manager forgets the move as the holder goes, not at its next use.
    EXPECT_EQ(0, mgr->TempGObjectParentCount());
}

TEST_F(UiKitExtensionTest, UnwrapOfAnEmptyHolderDisposesItAndGivesNone) {
    auto made = std::make_unique<Toolkit::Graph>();
    Toolkit::Graph* holder = static_cast<Toolkit::Graph*>(root->AddChild(std::move(made)));
    // Moving the empty holder to a layer creates the record whose removal is checked below.
    mgr->SetGObjectUILayer(4, {holder});
    ASSERT_EQ(1, mgr->TempGObjectParentCount());

    EXPECT_EQ(nullptr, UiKitExtension::Unwrap(holder));
    EXPECT_TRUE(holder->IsDisposed());
    EXPECT_EQ(0, mgr->TempGObjectParentCount());
    // Null is accepted and gives null, so callers need no check of their own.
    EXPECT_EQ(nullptr, UiKitExtension::Unwrap(nullptr));
}

// Covers the other way out: the object is freed by its owner and nobody calls Dispose on it.
TEST_F(UiKitExtensionTest, MovedObjectFreedWithoutDisposeLeavesNoRecord) {
    Toolkit::Component* box = AddBox({0, 0}, {10, 10});
    Toolkit::Component* child = AddBox({0, 0}, {5, 5}, box);
    mgr->SetGObjectUILayer(5, {child});
    ASSERT_EQ(1, mgr->TempGObjectParentCount());
    // Taken out and dropped by its owner: the pointer key must not outlive it.
    std::unique_ptr<Toolkit::Object> owned = child->RemoveFromParent();
    // The box gave up ownership in RemoveFromParent, so this reset destroys the child, and its
    // destruction alone has to clear the record.
    owned.reset();
    EXPECT_EQ(0, mgr->TempGObjectParentCount());
}

}  // namespace
