/*
 * Checks the box that HierarchyBounds puts around the renderers below an object, and the two
 * components built on it. CenterRootPosSubObj moves the pivot to the middle of that box, and
 * CombineSubCollider replaces the colliders of the tree with one box of that size. Both measure in
 * the root's own space, so the expected numbers do not depend on where the root stands or how it
 * is turned.
 */
#include "util/facilities/scene/HierarchyBounds.h"

#include <gtest/gtest.h>

#include "engine/render/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"
#include "util/facilities/scene/CenterRootPosSubObj.h"
#include "util/facilities/scene/CombineSubCollider.h"

namespace {

using BrixelTest::ExpectNear;
using Engine::SceneObject;
using Engine::Vector3;
using QuorelCore::CenterRootPosSubObj;
using QuorelCore::CombineSubCollider;
using QuorelCore::HierarchyBounds;

class HierarchyBoundsTest : public BrixelTest::EngineFixture {
  protected:
    // With drawn false the part is a bare node: it counts when the seed is averaged but adds no
    // box of its own.
    SceneObject* Part(const char* name, SceneObject* parent, Vector3 local, bool drawn = true) {
        SceneObject* part = SceneObject::Create(name, parent);
        part->GetTransform().SetLocalPosition(local);
        if (drawn) {
            part->AddComponent<Engine::MeshRenderer>();  // a unit cube
        }
        return part;
    }
};

TEST_F(HierarchyBoundsTest, TheSeedIsTheSumOfCentresOverEveryNodeNotEveryRenderer) {
    SceneObject* root = SceneObject::Create("Root");
    Part("Drawn", root, {5, 0, 0});
    Part("Empty", root, {0, 7, 0}, false);
    // Were it measured, the box would reach down to -9.5.
    Part("Hidden", root, {-9, 0, 0})->SetActive(false);
    // Three nodes count (the hidden one does not): seed (5/3, 0, 0), grown to
    // the cube's [4.5, 5.5].
    const Engine::Bounds box = HierarchyBounds::OfRenderers(*root);
    // The box runs from 5/3 to 5.5 in x, not from 4.5: the seed is a point inside the result even
    // where nothing is drawn. The 7 of "Empty" leaves no trace in y.
    ExpectNear(box.center, {(5.0f / 3 + 5.5f) / 2, 0, 0});
    ExpectNear(box.size, {5.5f - 5.0f / 3, 1, 1});
}

TEST_F(HierarchyBoundsTest, CenterMovesThePivotToTheMiddleWhileChildrenStayPut) {
    SceneObject* root = SceneObject::Create("Root");
    root->GetTransform().SetPosition({10, 0, 0});
    SceneObject* a = Part("A", root, {1, 0, 0});
    SceneObject* b = Part("B", root, {3, 0, 0});
    const Vector3 aBefore = a->GetTransform().Position();
    const Vector3 bBefore = b->GetTransform().Position();

    // The middle lies 2 from the pivot, so the root goes from 10 to 12. The children stay at 11
    // and 13, which takes their local x from 1 and 3 to -1 and 1.
    root->AddComponent<CenterRootPosSubObj>()->CenterSelf();

    // Measured at rest: seed 4/3, grown to [0.5, 3.5]: centre 2.
    ExpectNear(root->GetTransform().Position(), {12, 0, 0});
    ExpectNear(a->GetTransform().Position(), aBefore);
    ExpectNear(b->GetTransform().Position(), bBefore);
}

TEST_F(HierarchyBoundsTest, CombineReplacesEveryColliderByOneBoxAroundTheRenderers) {
    SceneObject* root = SceneObject::Create("Root");
    root->GetTransform().SetPosition({0, 5, 0});
    // Measured along the world axes, a row of cubes turned by 45 degrees would give a larger box;
    // the plain {3, 1, 1} below shows that the turn is left out.
    root->GetTransform().SetLocalEulerAngles({0, 0, 45});
    // The root has a collider too, so the count of one below proves that it was replaced and not
    // kept beside the new one.
    root->AddComponent<Engine::SphereCollider>();
    SceneObject* a = Part("A", root, {1, 0, 0});
    a->AddComponent<Engine::BoxCollider>();
    SceneObject* b = Part("B", root, {3, 0, 0});
    b->AddComponent<Engine::SphereCollider>();

    root->AddComponent<CombineSubCollider>()->CombineSelf();

    EXPECT_EQ(a->GetComponent<Engine::Collider>(), nullptr);
    EXPECT_EQ(b->GetComponent<Engine::Collider>(), nullptr);
    ASSERT_EQ(root->GetComponents<Engine::Collider>().size(), 1u);
    auto* box = root->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    ExpectNear(box->center, {2, 0, 0});
    ExpectNear(box->size, {3, 1, 1});
    // Position and rotation must come back unchanged after the measuring.
    ExpectNear(root->GetTransform().Position(), {0, 5, 0});
    ExpectNear(root->GetTransform().LocalEulerAngles(), {0, 0, 45});
}

TEST_F(HierarchyBoundsTest, WithoutRenderersTheBoxIsEmptyAtTheOrigin) {
    SceneObject* root = SceneObject::Create("Root");
    root->GetTransform().SetPosition({3, 3, 3});
    SceneObject* child = Part("Child", root, {1, 0, 0}, false);
    CenterRootPosSubObj::Center(*root);
    // An empty box has its centre at zero in the root's space, so the pivot moves by nothing; it
    // does not jump to the world origin.
    ExpectNear(root->GetTransform().Position(), {3, 3, 3});
    ExpectNear(child->GetTransform().Position(), {4, 3, 3});

    CombineSubCollider::Combine(*root);
    auto* box = root->GetComponent<Engine::BoxCollider>();
    // A collider is added even with nothing to enclose, with size zero.
    ASSERT_NE(box, nullptr);
    ExpectNear(box->center, {0, 0, 0});
    ExpectNear(box->size, {0, 0, 0});
}

}  // namespace
