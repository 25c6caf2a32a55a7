/*
 * Checks a set of small scene components by building objects in code, running frames and reading
 * the fields they leave behind. Several of them work in hooks that run on waking or in the first
 * frame, so the order of adding a component, setting its fields, activating the object and running
 * a frame matters throughout. The last test builds an object from a text template, where
 * components are given by class name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"
#include "util/facilities/scene/CombineSubCollider.h"
#include "util/facilities/scene/CombineSubMesh.h"
#include "util/facilities/scene/FollowTransform.h"
#include "util/facilities/scene/GizmoComponents.h"
#include "util/facilities/scene/IsometricStaticObject.h"
#include "util/facilities/scene/PosSortingOrder2D.h"
#include "util/facilities/scene/ReferenceCollector.h"
#include "util/facilities/scene/SceneComponentTypes.h"
#include "util/facilities/scene/SingletonComponentSimple.h"

namespace {

using BrixelTest::ExpectNear;
using Engine::SceneObject;
using Engine::Vector3;

class SceneComponentsTest : public BrixelTest::EngineFixture {
  protected:
    // An object showing a 200 x 100 pixel sprite at 100 pixels per unit.
    SceneObject* SpriteObject(const char* name, Vector3 scale) {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform().SetLocalScale(scale);
        // 200 by 100 pixels make 2 by 1 units, so the half sizes are 1 and 0.5 before the scale is
        // applied.
        obj->AddComponent<Engine::SpriteRenderer>()->sprite =
            std::make_shared<const Engine::Sprite>("card", Engine::Vector2{200, 100});
        return obj;
    }
};

TEST_F(SceneComponentsTest, FollowTransformTakesTheTargetsWorldPositionOnly) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    // The scale makes the target's world position differ from its local one: 10 + 2 * 1 = 12, 2 *
    // 2 = 4, 2 * 3 = 6.
    parent->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* target = SceneObject::Create("Target", parent);
    target->GetTransform().SetLocalPosition({1, 2, 3});
    SceneObject* follower = SceneObject::Create("Follower");
    // A rotation of its own, so that a follower copying more than the position would be noticed.
    follower->GetTransform().SetLocalEulerAngles({0, 0, 30});
    auto* follow = follower->AddComponent<QuorelCore::FollowTransform>();
    follow->target = target;

    RunFrames(1);
    ExpectNear(follower->GetTransform().Position(), {12, 4, 6});
    ExpectNear(follower->GetTransform().LocalEulerAngles(), {0, 0, 30});
    // Only the parent moves; the target's local position stays the same, so the follower has to
    // read the world position anew.
    parent->GetTransform().SetPosition({0, 0, 0});
    RunFrames(1);
    ExpectNear(follower->GetTransform().Position(), {2, 4, 6});

    Engine::Object::DestroyImmediate(target);
    RunFrames(1);
    // With its target gone the follower stays where it was last put and does not fall back to the
    // origin.
    ExpectNear(follower->GetTransform().Position(), {2, 4, 6});
}

TEST_F(SceneComponentsTest, CombineSubMeshSetsTheLightMapOnlyForAnIndexOfZeroOrMore) {
    for (int index : {-1, 0, 3}) {
        SceneObject* obj = SceneObject::Create("Mesh");
        obj->SetActive(false);  // so that the authored index is in place when it wakes
        auto* renderer = obj->AddComponent<Engine::MeshRenderer>();
        // A start value that none of the three cases uses, which tells "left alone" from "set".
        // The case 0 matters because it is a valid index and must not be taken for "none".
        renderer->lightmapIndex = 7;
        obj->AddComponent<QuorelCore::CombineSubMesh>()->lightmapIndex = index;
        obj->SetActive(true);
        EXPECT_EQ(renderer->lightmapIndex, index < 0 ? 7 : index) << index;
    }
}

TEST_F(SceneComponentsTest, IsometricStaticObjectMeasuresItsSpriteBeforeItsFirstFrame) {
    auto* iso = SpriteObject("Iso", {2, 2, 1})->AddComponent<QuorelCore::IsometricStaticObject>();
    // Adding the component measures nothing yet, so code that reads the field before the first
    // frame gets 0.
    EXPECT_EQ(iso->m_spriteHalfWidth, 0);
    RunFrames(1);
    // Half the width of 2 units is 1, times the scale of 2 gives 2; half the height is 0.5, times
    // 2 gives 1.
    EXPECT_FLOAT_EQ(iso->m_spriteHalfWidth, 2);
    EXPECT_FLOAT_EQ(iso->m_spriteLowerBound, 1);
}

TEST_F(SceneComponentsTest, PosSortingOrder2DKeepsAndMeasuresItsRendererAndLogsItsTwoCalls) {
    SceneObject* obj = SpriteObject("Pos", {1, 3, 1});
    auto* pos = obj->AddComponent<QuorelCore::PosSortingOrder2D>();
    RunFrames(1);
    EXPECT_EQ(pos->spriteRenderer.Get(), obj->GetComponent<Engine::SpriteRenderer>());
    EXPECT_FLOAT_EQ(pos->m_spriteHalfWidth, 1);
    // Width and height follow their own axis of the scale: 1 * 1 = 1 and 0.5 * 3 = 1.5.
    EXPECT_FLOAT_EQ(pos->m_spriteHalfHeight, 1.5f);
    // The component only measures here; the renderer's order stays at its default.
    EXPECT_EQ(obj->GetComponent<Engine::SpriteRenderer>()->sortingOrder, 0);

    pos->m_floorHeight = 4;
    // Drops what the first frame may have logged, as the list below is compared in full.
    Log().Clear();
    pos->ClearFloorHeight();
    pos->DebugSortingOrder();
    EXPECT_EQ(pos->m_floorHeight, 0);
    EXPECT_THAT(Log().Texts(), ::testing::ElementsAre("ClearFloorHeight", "DebugSortingOrder"));
}

TEST_F(SceneComponentsTest, AMissingSpriteRendererFailsTheFirstFrameHookWithALoggedError) {
    auto* iso = SceneObject::Create("Bare")->AddComponent<QuorelCore::IsometricStaticObject>();
    auto* pos = SceneObject::Create("Bare2")->AddComponent<QuorelCore::PosSortingOrder2D>();
    // The failure ends up in the log and does not leave RunFrames, so one badly set-up object does
    // not stop the frame for the others.
    RunFrames(2);
    EXPECT_EQ(iso->m_spriteHalfWidth, 0);
    EXPECT_FALSE(pos->spriteRenderer);
    EXPECT_TRUE(Log().HasContaining("spriteRenderer"));
}

// Passing itself as the template argument gives the class an instance slot of its own, apart from
// other classes built on the same base.
class Hub : public QuorelCore::SingletonComponentSimple<Hub> {};

TEST_F(SceneComponentsTest, SingletonComponentSimpleIsTheLastInstanceThatWoke) {
    EXPECT_EQ(Hub::Instance(), nullptr);
    Hub* first = SceneObject::Create("A")->AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), first);
    Hub* second = SceneObject::Create("B")->AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), second);
    Engine::Object::DestroyImmediate(first->GetSceneObject());
    // The older object may clear the slot only if it still holds it; otherwise its end would wipe
    // out the newer instance.
    EXPECT_EQ(Hub::Instance(), second);
    Engine::Object::DestroyImmediate(second->GetSceneObject());
    // The slot does not fall back to an earlier instance, so callers must be ready for null.
    EXPECT_EQ(Hub::Instance(), nullptr);
    // Never made on demand.
    EXPECT_EQ(Hub::Instance(), nullptr);
}

}  // namespace

namespace {

TEST_F(SceneComponentsTest, TemplatesCanCarryTheComponentsByClassName) {
    // Has to come before the template is instantiated, since the names in the text can be matched
    // only to classes already registered.
    QuorelCore::SceneComponentTypes::Register();
    const auto parsed = Engine::ObjectTemplate::Parse(
        R"({"name": "Authored", "components": ["FollowTransform", "ReferenceCollector",
            "CombineSubCollider", "DrawGizmosSphere"]})",
        nullptr);
    ASSERT_TRUE(parsed.has_value());
    SceneObject* obj = Engine::Resources::Instantiate(*parsed);
    ASSERT_NE(obj, nullptr);
    EXPECT_NE(obj->GetComponent<QuorelCore::FollowTransform>(), nullptr);
    EXPECT_NE(obj->GetComponent<QuorelCore::ReferenceCollector>(), nullptr);
    EXPECT_NE(obj->GetComponent<QuorelCore::CombineSubCollider>(), nullptr);
    EXPECT_NE(obj->GetComponent<QuorelCore::DrawGizmosSphere>(), nullptr);
    EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
}

}  // namespace
