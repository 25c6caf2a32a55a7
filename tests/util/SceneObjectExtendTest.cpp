/*
 * Tests helpers that reparent, relayer, destroy and look up components on scene objects, and the
 * chained variants that return the object they were given. Null handling differs between them:
 * SetParent and DestroySelf accept a null object, while DestroyAllChild and Show throw
 * NullReferenceException. Objects that a test destroys are held through Ref, which turns false
 * once its target is gone, and frames are run before that is checked.
 */
#include "util/scene/SceneObjectExtend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Collider.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"
#include "util/reflect/NullReferenceException.h"
#include "util/scene/SceneObjectChainExtend.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using QuorelCore::SceneObjectChainExtend;
using QuorelCore::SceneObjectExtend;

class SceneObjectExtendTest : public BrixelTest::EngineFixture {};

TEST_F(SceneObjectExtendTest, SetParentKeepsWorldPlacementOrLocalValues) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    SceneObject* kept = SceneObject::Create("Kept");
    kept->GetTransform().SetPosition({1, 2, 3});
    SceneObject* local = SceneObject::Create("Local");
    local->GetTransform().SetPosition({1, 2, 3});

    // With true the world position stays (1, 2, 3), which makes the local one (-9, 2, 3). With
    // false the local values stay, so the parent's x of 10 is added and the world x becomes 11.
    SceneObjectExtend::SetParent(kept, parent, true);
    SceneObjectExtend::SetParent(local, &parent->GetTransform(), false);
    EXPECT_EQ(parent, kept->Parent());
    EXPECT_EQ(Vector3(1, 2, 3), kept->GetTransform().Position());
    EXPECT_EQ(parent, local->Parent());
    EXPECT_EQ(Vector3(11, 2, 3), local->GetTransform().Position());
}

TEST_F(SceneObjectExtendTest, AMissingParentLeavesTheObjectWhereItIs) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* obj = SceneObject::Create("Obj", parent);
    // The casts choose between the SceneObject and Transform overloads, as a bare nullptr would
    // fit both. A null parent does not detach: obj stays under the parent it had.
    SceneObjectExtend::SetParent(obj, static_cast<SceneObject*>(nullptr));
    SceneObjectExtend::SetParent(obj, static_cast<Engine::Transform*>(nullptr), false);
    EXPECT_EQ(parent, obj->Parent());
    SceneObjectExtend::SetParent(nullptr, parent);  // no object: nothing to do
}

TEST_F(SceneObjectExtendTest, SetLayerReachesTheObjectAndItsActiveDescendants) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", root);
    SceneObject* grandchild = SceneObject::Create("Grandchild", child);
    SceneObject* hidden = SceneObject::Create("Hidden", root);
    SceneObject* underHidden = SceneObject::Create("UnderHidden", hidden);
    // UnderHidden is not switched off itself, but it sits below an inactive object, so the walk
    // has to stop at Hidden and not just skip it.
    hidden->SetActive(false);

    SceneObjectExtend::SetLayer(root, "UI");
    EXPECT_EQ(5, root->GetTransform().Layer());
    EXPECT_EQ(5, grandchild->GetTransform().Layer());
    EXPECT_EQ(0, hidden->GetTransform().Layer());
    EXPECT_EQ(0, underHidden->GetTransform().Layer());

    SceneObjectExtend::SetLayer(root, 9);
    EXPECT_EQ(9, child->GetTransform().Layer());
    // An unknown name is stored as layer -1, not ignored. Starting from child, the call goes
    // downwards only, so root keeps 9.
    SceneObjectExtend::SetLayer(child, "No Such Layer");
    EXPECT_EQ(-1, grandchild->GetTransform().Layer());
    EXPECT_EQ(9, root->GetTransform().Layer());
}

TEST_F(SceneObjectExtendTest, DestroyAllChildTakesOnlyDirectChildrenAndTheirSubtrees) {
    SceneObject* root = SceneObject::Create("Root");
    Ref<SceneObject> a(SceneObject::Create("A", root));
    // Deep is not a direct child of root; it goes because its parent A is destroyed.
    Ref<SceneObject> deep(SceneObject::Create("Deep", a.Get()));
    Ref<SceneObject> b(SceneObject::Create("B", root));
    SceneObjectExtend::DestroyAllChild(root);
    RunFrames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(deep);
    EXPECT_FALSE(b);
    EXPECT_EQ(0u, root->ChildCount());
    EXPECT_THROW(SceneObjectExtend::DestroyAllChild(nullptr), QuorelCore::NullReferenceException);
}

TEST_F(SceneObjectExtendTest, GetSoleComponentAddsOnce) {
    SceneObject* obj = SceneObject::Create("Obj");
    auto* box = SceneObjectExtend::GetSoleComponent<Engine::BoxCollider>(obj);
    EXPECT_EQ(box, SceneObjectExtend::GetSoleComponent<Engine::BoxCollider>(obj));
    // The second call found the existing box. The count of 1 also shows that the transform is not
    // counted as a component.
    EXPECT_EQ(1u, obj->ComponentCount());
}

TEST_F(SceneObjectExtendTest, ChainedCallsReturnTheObject) {
    SceneObject* obj = SceneObject::Create("Obj");
    auto* renderer = obj->AddComponent<Engine::SpriteRenderer>();
    SceneObject* child = SceneObject::Create("Child", obj);
    auto* childRenderer = child->AddComponent<Engine::SpriteRenderer>();

    // The calls run from the inside out: Hide, Name, Layer, SortingLayerName, SortingOrder. The
    // object is therefore already inactive when the layer and sorting values are set, and they
    // must still reach the child and its renderer.
    SceneObject* same = SceneObjectChainExtend::SortingOrder(
        SceneObjectChainExtend::SortingLayerName(
            SceneObjectChainExtend::Layer(
                SceneObjectChainExtend::Name(SceneObjectChainExtend::Hide(obj), "Renamed"), "UI"),
            "Top"),
        4);
    EXPECT_EQ(obj, same);
    EXPECT_EQ("Renamed", obj->Name());
    EXPECT_FALSE(obj->ActiveSelf());
    EXPECT_EQ(5, child->GetTransform().Layer());
    EXPECT_EQ("Top", renderer->sortingLayerName);
    EXPECT_EQ("Top", childRenderer->sortingLayerName);
    EXPECT_EQ(4, childRenderer->sortingOrder);
    EXPECT_EQ(obj, SceneObjectChainExtend::Show(obj));
    EXPECT_TRUE(obj->ActiveSelf());
    EXPECT_THROW(SceneObjectChainExtend::Show(nullptr), QuorelCore::NullReferenceException);
}

TEST_F(SceneObjectExtendTest, DestroySelfReturnsNullAndDestroysAfterTheDelay) {
    Ref<SceneObject> now(SceneObject::Create("Now"));
    Ref<SceneObject> later(SceneObject::Create("Later"));
    // The null result lets a caller overwrite its own pointer in the same statement, so that it
    // does not keep a dangling one.
    EXPECT_EQ(nullptr, SceneObjectChainExtend::DestroySelf(now.Get()));
    EXPECT_EQ(nullptr, SceneObjectChainExtend::DestroySelf(later.Get(), 1.0f));
    EXPECT_EQ(nullptr, SceneObjectChainExtend::DestroySelf(nullptr));
    // One frame is enough for the undelayed object but far short of the other's one second, which
    // the RunFor below completes.
    RunFrames(1);
    EXPECT_FALSE(now);
    EXPECT_TRUE(later);
    RunFor(1.0);
    EXPECT_FALSE(later);
}

}  // namespace
