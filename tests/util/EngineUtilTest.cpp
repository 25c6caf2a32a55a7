/*
 * Exercises the static helpers of EngineUtil on live scene objects: destruction, tags, searches by
 * name, sorting order, object creation, audio time and cloning. The fixture's RunFrames and RunFor
 * move the engine forward, so effects that wait for the end of a frame or for scaled time show
 * only after those calls. Destruction is observed through Ref, which turns false once its object
 * is gone, where a raw pointer would give no sign.
 */
#include "util/scene/EngineUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Collider.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "util/reflect/NullReferenceException.h"
#include "util/scene/EngineObjectUtil.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using QuorelCore::EngineUtil;
using ::testing::ElementsAre;

class EngineUtilTest : public BrixelTest::EngineFixture {};

// Maps each transform to the name of its owner and keeps the order, so a matcher can check the
// order of a walk.
std::vector<std::string> Names(const std::vector<Engine::Transform*>& nodes) {
    std::vector<std::string> names;
    for (Engine::Transform* node : nodes) {
        names.push_back(node->Owner().Name());
    }
    return names;
}

TEST_F(EngineUtilTest, DestroyIgnoresMissingObjectsAndDestroysAtTheEndOfTheFrame) {
    SceneObject* obj = SceneObject::Create("Obj");
    Ref<SceneObject> ref(obj);
    // The cast gives the null a definite pointer type, so choosing the overload does not depend on
    // a bare nullptr.
    EngineUtil::Destroy(static_cast<Engine::Object*>(nullptr));
    EngineUtil::Destroy(obj);
    EngineUtil::Destroy(obj);  // already queued: ignored
    // Destroy has only queued the object so far. It stays usable until the frame ends, which
    // RunFrames(1) brings about.
    EXPECT_TRUE(ref);
    RunFrames(1);
    EXPECT_FALSE(ref);
    EngineUtil::Destroy(Ref<Engine::Object>(ref));  // destroyed: ignored
}

TEST_F(EngineUtilTest, DelayedDestroyWaitsForScaledTime) {
    Ref<SceneObject> ref(SceneObject::Create("Obj"));
    EngineUtil::Destroy(ref.Get(), 0.5f);
    // The delay is 0.5: after 0.4 the object still lives, and after 0.4 + 0.2 = 0.6 it is gone.
    RunFor(0.4);
    EXPECT_TRUE(ref);
    RunFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(EngineUtilTest, TagsIdsAndTheSurviveMark) {
    SceneObject* obj = SceneObject::Create("Obj");
    EXPECT_TRUE(EngineUtil::CompareTag(obj, "Untagged"));
    obj->SetTag("Player");
    EXPECT_TRUE(EngineUtil::CompareTag(obj, "Player"));
    // Tags are compared with case: "player" does not match "Player".
    EXPECT_FALSE(EngineUtil::CompareTag(obj, "player"));
    // The engine's id is narrowed to int32_t before the comparison. The hash code is that same
    // number, so both calls agree for one object.
    EXPECT_EQ(static_cast<int32_t>(obj->InstanceId()), EngineUtil::GetInstanceID(obj));
    EXPECT_EQ(EngineUtil::GetInstanceID(obj), EngineUtil::GetHashCode(obj));
    EngineUtil::SetDontDestroyOnLoad(obj);
    EXPECT_TRUE(obj->IsDontDestroyOnLoad());
    // Unlike Destroy, which ignores null, these queries have no answer to give for a null object
    // and throw.
    EXPECT_THROW(EngineUtil::CompareTag(nullptr, "x"), QuorelCore::NullReferenceException);
    EXPECT_THROW(EngineUtil::GetInstanceID(nullptr), QuorelCore::NullReferenceException);
}

TEST_F(EngineUtilTest, RecursionFindIsDepthFirstPreOrderFromTheObjectItself) {
    SceneObject* root = SceneObject::Create("Target");
    SceneObject* a = SceneObject::Create("A", root);
    // The inner Create runs first, so this "X" sits at Target > A > A1 > X, deeper than the other
    // "X" directly under the root.
    SceneObject* deep = SceneObject::Create("X", SceneObject::Create("A1", a));
    SceneObject* b = SceneObject::Create("X", root);
    b->SetActive(false);
    // The start object is tested before its children, so a search can return the object it was
    // given.
    EXPECT_EQ(root, EngineUtil::RecursionFind(root, "Target"));
    // The first child's subtree comes before the second child.
    EXPECT_EQ(deep, EngineUtil::RecursionFind(root, "X"));
    // The transform overload finds the same node, but returns its transform instead of the object.
    EXPECT_EQ(&deep->GetTransform(), EngineUtil::RecursionFind(&root->GetTransform(), "X"));
    EXPECT_EQ(nullptr, EngineUtil::RecursionFind(root, "Missing"));
    // The subtree of A does hold an "X", so this null shows that names are matched with case.
    EXPECT_EQ(nullptr, EngineUtil::RecursionFind(a, "x"));
}

TEST_F(EngineUtilTest, RecursionFindTransformsStopsDescendingOnceEveryNameIsFound) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject::Create("B", a);
    SceneObject::Create("A", root);
    std::vector<Engine::Transform*> found;
    // The walk meets the first A and then its child B. That makes two hits for two names, so the
    // second A is not added.
    EngineUtil::RecursionFindTransforms({"A", "B"}, &root->GetTransform(), found);
    EXPECT_THAT(Names(found), ElementsAre("A", "B"));

    // A name found twice fills the list as well, and the walk stops there.
    std::vector<Engine::Transform*> twice;
    // The walk counts hits, not distinct names: A, then B without a match, then the second A makes
    // two, and "Missing" is left unfound without any error.
    EngineUtil::RecursionFindTransforms({"A", "Missing"}, &root->GetTransform(), twice);
    EXPECT_THAT(Names(twice), ElementsAre("A", "A"));
}

TEST_F(EngineUtilTest, SortingOrderReachesRenderersOfActiveDescendantsOnly) {
    SceneObject* root = SceneObject::Create("Root");
    auto* own = root->AddComponent<Engine::SpriteRenderer>();
    SceneObject* child = SceneObject::Create("Child", root);
    auto* childRenderer = child->AddComponent<Engine::MeshRenderer>();
    // Enabled belongs to a component and active to an object. Only the second one decides whether
    // the sorting order gets through.
    childRenderer->SetEnabled(false);
    SceneObject* hidden = SceneObject::Create("Hidden", root);
    hidden->SetActive(false);
    // Below is not deactivated itself, only its parent is, so this renderer shows that an inactive
    // ancestor shuts off the whole branch.
    auto* below = SceneObject::Create("Below", hidden)->AddComponent<Engine::SpriteRenderer>();

    EngineUtil::SetSortingOrder(root, 7);
    EXPECT_EQ(7, own->sortingOrder);
    EXPECT_EQ(7, childRenderer->sortingOrder);  // a disabled renderer counts
    EXPECT_EQ(0, below->sortingOrder);          // under an inactive object: left alone
}

TEST_F(EngineUtilTest, CreatedObjects) {
    auto sprite = std::make_shared<const Engine::Sprite>("coin", Engine::Vector2{64, 64});
    Engine::SpriteRenderer* renderer = EngineUtil::CreateSpriteObject(sprite, 12);
    ASSERT_NE(nullptr, renderer);
    EXPECT_EQ("coin", renderer->Name());
    // This compares shared pointers, so the renderer must hold the very sprite passed in, not an
    // equal copy.
    EXPECT_EQ(sprite, renderer->sprite);
    EXPECT_EQ(12, renderer->sortingOrder);
    // A null parent means the new object stands at the top level of the scene.
    EXPECT_EQ(nullptr, renderer->GetSceneObject()->Parent());

    SceneObject* cube = EngineUtil::CreatePrimitiveObject(Engine::PrimitiveType::Cube);
    EXPECT_EQ("Cube", cube->Name());
    EXPECT_NE(nullptr, cube->GetComponent<Engine::BoxCollider>());
    EXPECT_NE(nullptr, cube->GetComponent<Engine::MeshRenderer>());
    SceneObject* sphere = EngineUtil::CreatePrimitiveObject(Engine::PrimitiveType::Sphere);
    EXPECT_NE(nullptr, sphere->GetComponent<Engine::SphereCollider>());
}

TEST_F(EngineUtilTest, AudioTrackTimeIsSamplesOverRate) {
    auto* source = SceneObject::Create("Music")->AddComponent<Engine::AudioSource>();
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->frequency = 22050;
    clip->samples = 220500;
    source->clip = clip;
    // 33075 samples / 22050 per second = 1.5 seconds. The clip's total of 220500 samples plays no
    // part in the result.
    source->timeSamples = 33075;
    EXPECT_FLOAT_EQ(1.5f, EngineUtil::GetAduioTrackTime(source));
    source->clip.reset();
    // The source itself still exists here; the missing clip alone is enough to throw, because the
    // rate is read from it.
    EXPECT_THROW(EngineUtil::GetAduioTrackTime(source), QuorelCore::NullReferenceException);
}

TEST_F(EngineUtilTest, GetComponentOrAddAddsOnlyWhenMissing) {
    SceneObject* obj = SceneObject::Create("Obj");
    auto* first = EngineUtil::GetComponentOrAdd<Engine::BoxCollider>(obj);
    ASSERT_NE(nullptr, first);
    // Passing a component instead of an object searches the component's owner, so the existing
    // collider comes back and the count below stays at 1.
    EXPECT_EQ(first, EngineUtil::GetComponentOrAdd<Engine::BoxCollider>(first));
    EXPECT_EQ(1u, obj->GetComponents<Engine::BoxCollider>().size());
}

TEST_F(EngineUtilTest, InstantiateClonesATemplateAndRefusesAMissingOne) {
    std::string error;
    auto parsed = Engine::ObjectTemplate::Parse(
        R"({"name": "Block", "children": [{"name": "Face"}]})", &error);
    // This must stop the test on failure, since parsed is dereferenced below.
    ASSERT_TRUE(parsed) << error;
    // A template can be passed by reference or by pointer. Each call builds a new object with its
    // children and adds "(Clone)" to the name.
    SceneObject* first = EngineUtil::Instantiate(*parsed);
    SceneObject* second = EngineUtil::Instantiate(&*parsed);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    EXPECT_EQ("Block(Clone)", first->Name());
    EXPECT_NE(nullptr, second->FindChild("Face"));

    // A missing template gives null and a log message rather than an exception, so callers have to
    // check the result.
    EXPECT_EQ(nullptr, EngineUtil::Instantiate(nullptr));
    EXPECT_TRUE(Log().Has("The Object you want to instantiate is null."));
}

TEST_F(EngineUtilTest, MarkedObjectsSurviveASceneLoad) {
    Ref<SceneObject> byObject(SceneObject::Create("ByObject"));
    Ref<SceneObject> byComponent(SceneObject::Create("ByComponent"));
    Ref<SceneObject> plain(SceneObject::Create("Plain"));
    QuorelCore::EngineObjectUtil::SetDontDestroyOnLoad(byObject.Get());
    // Marking through a component protects the object that owns it. The null on the next call is
    // accepted without an exception.
    QuorelCore::EngineObjectUtil::SetDontDestroyOnLoad(
        byComponent->AddComponent<Engine::BoxCollider>());
    QuorelCore::EngineObjectUtil::SetDontDestroyOnLoad(static_cast<SceneObject*>(nullptr));
    Runtime().LoadScene("Next");
    // No frame runs between the load and these checks, so unmarked objects must already be gone
    // when LoadScene returns.
    EXPECT_TRUE(byObject);
    EXPECT_TRUE(byComponent);
    EXPECT_FALSE(plain);
}

}  // namespace
