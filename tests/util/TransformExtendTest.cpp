#include "util/scene/TransformExtend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/Collider.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"
#include "util/scene/ComponentChainExtend.h"
#include "util/scene/VectorUtil.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using QuorelCore::TransformExtend;
using ::testing::ElementsAre;

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Root
//   A (tag "Enemy")
//     A1
//     A2 (name "Target")
//   B (name "Target", tag "Enemy")
//     B1
class TransformExtendTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        root = SceneObject::Create("Root");
        a = SceneObject::Create("A", root);
        a1 = SceneObject::Create("A1", a);
        a2 = SceneObject::Create("Target", a);
        b = SceneObject::Create("Target", root);
        b1 = SceneObject::Create("B1", b);
        a->SetTag("Enemy");
        b->SetTag("Enemy");
    }
    static Transform* T(SceneObject* o) { return &o->GetTransform(); }

    SceneObject* root = nullptr;
    SceneObject* a = nullptr;
    SceneObject* a1 = nullptr;
    SceneObject* a2 = nullptr;
    SceneObject* b = nullptr;
    SceneObject* b1 = nullptr;
};

std::vector<std::string> VisitOrder(bool breadthFirst, Transform* root) {
    std::vector<std::string> order;
    auto record = [&order](Transform* node, int) -> Transform* {
        order.push_back(node->Owner().Name());
        return nullptr;
    };
    if (breadthFirst) {
        TransformExtend::BFSVisit<Transform*>(root, record, 0, nullptr);
    } else {
        TransformExtend::DFSVisit<Transform*>(root, record, 0, nullptr);
    }
    return order;
}

TEST_F(TransformExtendTest, VisitOrders) {
    EXPECT_THAT(VisitOrder(true, T(root)),
                ElementsAre("Root", "A", "Target", "A1", "Target", "B1"));
    EXPECT_THAT(VisitOrder(false, T(root)),
                ElementsAre("Root", "A", "A1", "Target", "Target", "B1"));
}

TEST_F(TransformExtendTest, VisitsSkipResultsEqualToTheFailValue) {
    auto depth = [](Transform* node, int wanted) -> int {
        int d = 0;
        for (SceneObject* p = node->Owner().Parent(); p != nullptr; p = p->Parent()) {
            ++d;
        }
        return d == wanted ? d * 10 : -1;
    };
    EXPECT_EQ(20, TransformExtend::BFSVisit<int>(T(root), depth, 2, -1));
    EXPECT_EQ(-1, TransformExtend::DFSVisit<int>(T(root), depth, 5, -1));
}

TEST_F(TransformExtendTest, BreadthAndDepthFirstFindDifferentTargets) {
    EXPECT_EQ(T(b), TransformExtend::FindTransform_BFS(T(root), "Target"));
    EXPECT_EQ(T(a2), TransformExtend::FindTransform_DFS(T(root), "Target"));
    EXPECT_EQ(T(root), TransformExtend::FindTransform_BFS(T(root), "Root"));
    EXPECT_EQ(nullptr, TransformExtend::FindTransform_DFS(T(root), "None"));
    EXPECT_EQ(0u, Log().Count());
}

TEST_F(TransformExtendTest, FindChildByTagReportsAMiss) {
    EXPECT_EQ(T(a), TransformExtend::FindChild_ByTag(T(root), "Enemy"));
    EXPECT_EQ(nullptr, TransformExtend::FindChild_ByTag(T(root), "Boss"));
    EXPECT_THAT(Log().Texts(Engine::LogType::Error),
                ElementsAre("Cann't find child transform Boss in Root"));
}

TEST_F(TransformExtendTest, FindComponentBySearchIncludesTheRootAndReportsMisses) {
    auto* rootBox = root->AddComponent<Engine::BoxCollider>();
    auto* deepBox = a2->AddComponent<Engine::BoxCollider>();
    EXPECT_EQ(rootBox, TransformExtend::FindComponent_BFS<Engine::BoxCollider>(T(root), "Root"));
    EXPECT_EQ(deepBox, TransformExtend::FindComponent_DFS<Engine::BoxCollider>(T(root), "Target"));
    EXPECT_EQ(nullptr, TransformExtend::FindComponent_BFS<Engine::BoxCollider>(T(root), "Target"));
    EXPECT_EQ(nullptr, TransformExtend::FindComponent_DFS<Engine::BoxCollider>(T(a), "B1"));
    EXPECT_THAT(Log().Texts(Engine::LogType::Error),
                ElementsAre("Component is null, type = BoxCollider",
                            "Cann't find child transform B1 in A"));
}

TEST_F(TransformExtendTest, FindComponentByPathReportsOnlyWhenAsked) {
    auto* box = a2->AddComponent<Engine::BoxCollider>();
    a->SetActive(false);
    EXPECT_EQ(box, TransformExtend::FindComponent<Engine::BoxCollider>(T(root), "A/Target"));
    EXPECT_EQ(nullptr,
              TransformExtend::FindComponent<Engine::BoxCollider>(T(root), "A/Nope", false));
    EXPECT_EQ(0u, Log().Count());
    EXPECT_EQ(nullptr, TransformExtend::FindComponent<Engine::BoxCollider>(T(root), "A/Nope"));
    EXPECT_EQ(nullptr, TransformExtend::FindComponent<Engine::SphereCollider>(T(root), "A/Target"));
    EXPECT_THAT(Log().Texts(Engine::LogType::Error),
                ElementsAre("Transform is null, name = A/Nope",
                            "Component is null, type = SphereCollider"));
}

TEST_F(TransformExtendTest, GetComponentsInParentGivesOneComponent) {
    auto* rootBox = root->AddComponent<Engine::BoxCollider>();
    auto* aBox = a->AddComponent<Engine::BoxCollider>();
    EXPECT_EQ(aBox, TransformExtend::GetComponentsInParent<Engine::BoxCollider>(T(a)));
    EXPECT_EQ(aBox, TransformExtend::GetComponentsInParent<Engine::BoxCollider>(T(a1)));
    EXPECT_EQ(rootBox, TransformExtend::GetComponentsInParent<Engine::BoxCollider>(T(b1)));
    EXPECT_EQ(nullptr, TransformExtend::GetComponentsInParent<Engine::SphereCollider>(T(b1)));
    EXPECT_EQ(nullptr, TransformExtend::GetComponentsInParent<Engine::BoxCollider>(nullptr));
}

TEST_F(TransformExtendTest, ComponentsInChildrenPreOrderOrPostOrder) {
    for (SceneObject* o : {root, a, a1, b, b1}) {
        o->AddComponent<Engine::SpriteRenderer>()->sortingOrder =
            static_cast<int>(o->Name().size());
        o->GetComponent<Engine::SpriteRenderer>()->sortingLayerName = o->Name();
    }
    auto names = [](const std::vector<Engine::SpriteRenderer*>& list) {
        std::vector<std::string> out;
        for (auto* r : list) {
            out.push_back(r->sortingLayerName);
        }
        return out;
    };
    EXPECT_THAT(names(TransformExtend::FindComponentsInChildren<Engine::SpriteRenderer>(
                    T(root), false, false)),
                ElementsAre("Root", "A", "A1", "Target", "B1"));
    EXPECT_THAT(names(TransformExtend::FindComponentsInChildren<Engine::SpriteRenderer>(
                    T(root), true, false)),
                ElementsAre("A1", "A", "B1", "Target", "Root"));

    b->SetActive(false);
    EXPECT_THAT(names(TransformExtend::FindComponentsInChildren<Engine::SpriteRenderer>(
                    T(root), false, false)),
                ElementsAre("Root", "A", "A1"));
    EXPECT_THAT(names(TransformExtend::FindComponentsInChildren<Engine::SpriteRenderer>(
                    T(root), true, false)),
                ElementsAre("A1", "A", "Root"));
    EXPECT_THAT(names(TransformExtend::FindComponentsInChildren<Engine::SpriteRenderer>(
                    T(root), true, true)),
                ElementsAre("A1", "A", "B1", "Target", "Root"));
}

TEST_F(TransformExtendTest, GetChildByNameSearchesDescendantsOnly) {
    EXPECT_EQ(T(a2), TransformExtend::GetChildByName(T(root), "Target", false, false));
    EXPECT_EQ(nullptr, TransformExtend::GetChildByName(T(root), "Root", true, true));
    // Only an inactive start stops the search; inactive objects below do not.
    a->SetActive(false);
    EXPECT_EQ(T(a2), TransformExtend::GetChildByName(T(root), "Target", true, false));
    EXPECT_EQ(nullptr, TransformExtend::GetChildByName(T(a), "A1", true, false));
    EXPECT_EQ(T(a1), TransformExtend::GetChildByName(T(a), "A1", true, true));
}

TEST_F(TransformExtendTest, LocalEulerAnglesAreBroughtInto0To360) {
    struct Case {
        float given;
        float expected;
    };
    const Case cases[] = {{-30, 330}, {725, 5}, {360, 360}, {-360, 0}, {-725, 355}, {0, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.expected, TransformExtend::AngleIn0To360(c.given)) << c.given;
    }
    EXPECT_FLOAT_EQ(0.0f, TransformExtend::AngleIn0To360(3.6e9f));
    EXPECT_TRUE(std::isinf(TransformExtend::AngleIn0To360(std::numeric_limits<float>::infinity())));

    TransformExtend::SetLocalEulerAngleZ(T(a), -30);
    EXPECT_NEAR(330, a->GetTransform().LocalEulerAngles().z, 1e-3);
    TransformExtend::SetLocalEulerAngleX(T(a), 725);
    ExpectNear({5, 0, 330}, a->GetTransform().LocalEulerAngles(), 1e-3f);
}

TEST_F(TransformExtendTest, WorldEulerAnglesAreTakenAsGiven) {
    root->GetTransform().SetLocalEulerAngles({0, 0, 90});
    TransformExtend::SetEulerAngleZ(T(a), -30);
    EXPECT_NEAR(330, a->GetTransform().EulerAngles().z, 1e-3);
    EXPECT_NEAR(240, a->GetTransform().LocalEulerAngles().z, 1e-3);
}

TEST_F(TransformExtendTest, PlacementSetters) {
    root->GetTransform().SetPosition({10, 0, 0});
    TransformExtend::SetPositionX(T(a), 3);
    TransformExtend::SetPositionY(T(a), 4);
    ExpectNear({3, 4, 0}, a->GetTransform().Position());
    ExpectNear({-7, 4, 0}, a->GetTransform().LocalPosition());
    TransformExtend::SetLocalPositionZ(T(a), 2);
    TransformExtend::SetLocalScaleY(T(a), 5);
    ExpectNear({-7, 4, 2}, a->GetTransform().LocalPosition());
    ExpectNear({1, 5, 1}, a->GetTransform().LocalScale());

    TransformExtend::SetPositionAndRotation(T(b), {1, 1, 1}, Quaternion::Euler({0, 90, 0}));
    ExpectNear({1, 1, 1}, b->GetTransform().Position());
    TransformExtend::InitTransformLocal(T(b));
    EXPECT_EQ(Vector3(), b->GetTransform().LocalPosition());
    EXPECT_EQ(Vector3::One(), b->GetTransform().LocalScale());
    EXPECT_EQ(Quaternion::Identity(), b->GetTransform().LocalRotation());
    EXPECT_THROW(TransformExtend::SetPositionX(nullptr, 1), QuorelCore::NullReferenceException);
}

TEST_F(TransformExtendTest, ComponentChainsChangeTheNodeAndReturnTheComponent) {
    using QuorelCore::ComponentChainExtend;
    auto* box = b->AddComponent<Engine::BoxCollider>();
    EXPECT_EQ(box, ComponentChainExtend::LocalScale(ComponentChainExtend::Position(box, {5, 0, 0}),
                                                    2.0f));
    ExpectNear({5, 0, 0}, b->GetTransform().Position());
    EXPECT_EQ(Vector3(2, 2, 2), b->GetTransform().LocalScale());

    ComponentChainExtend::DOSetParent(box, T(a), true);
    EXPECT_EQ(a, b->Parent());
    ExpectNear({5, 0, 0}, b->GetTransform().Position());
    ComponentChainExtend::DOSetAsFirstSibling(box);
    EXPECT_EQ(0, b->SiblingIndex());
    ComponentChainExtend::DOSetSiblingIndex(box, 1);
    EXPECT_EQ(1, b->SiblingIndex());
    ComponentChainExtend::DOSetAsLastSibling(box);
    EXPECT_EQ(2, b->SiblingIndex());
    ComponentChainExtend::DOSetParent(box, nullptr, false);
    EXPECT_EQ(nullptr, b->Parent());
}

TEST(VectorUtilTest, VectorsFromListsAndValues) {
    using QuorelCore::VectorUtil;
    const std::vector<float> two{1, 2}, three{1, 2, 3}, four{1, 2, 3, 4};
    EXPECT_EQ(Vector3(1, 2, 0), VectorUtil::GetVector3(&two));
    EXPECT_EQ(Vector3(1, 2, 3), VectorUtil::GetVector3(&three));
    EXPECT_EQ(Vector3(), VectorUtil::GetVector3(&four));
    EXPECT_EQ(Vector3(), VectorUtil::GetVector3(nullptr));
    EXPECT_EQ(Engine::Vector2(1, 2), VectorUtil::GetVector2(&two));
    EXPECT_EQ(Engine::Vector2(), VectorUtil::GetVector2(&three));
    EXPECT_EQ(Vector3(2, 2, 1), VectorUtil::GetSameXY1(2));
    EXPECT_EQ(Vector3(2, 2, 7), VectorUtil::GetSameXYCustomZ(2, 7));
    EXPECT_EQ(Vector3(3, 3, 3), VectorUtil::GetSameXYZ(3));
    EXPECT_EQ(Engine::Vector2(4, 4), VectorUtil::GetSameXY(4));
}

TEST_F(TransformExtendTest, WorldAndLocalConversions) {
    using QuorelCore::VectorUtil;
    root->GetTransform().SetPosition({10, 0, 0});
    root->GetTransform().SetLocalScale({2, 2, 2});
    ExpectNear({1, 2, 0}, VectorUtil::World2Local(T(root), {12, 4, 0}));
    ExpectNear({12, 4, 0}, VectorUtil::Local2World(T(root), {1, 2, 0}));
}

}  // namespace
