/*
 * Checks the scene tree: parenting and sibling order, lookup by name, path and component type,
 * references that turn null when their target is destroyed, and the transform and rotation maths.
 * The tree tests build small hierarchies in the fixture's runtime, change them, and compare child
 * order through Names or positions through ExpectNear. Tests that add Probe components drain the
 * shared event list at the end, so their events don't leak into later tests. The rotation tests at
 * the end need no runtime and work on Quaternion values alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using BrixelTest::Probe;
using Engine::Quaternion;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using ::testing::ElementsAre;

class SceneObjectTest : public BrixelTest::EngineFixture {};

// Comparing names instead of pointers lets a failed match print readable text. The entries must
// not be null.
std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (SceneObject* o : objects) {
        names.push_back(o->Name());
    }
    return names;
}

// Rotations go through float trigonometry, so exact comparison would fail on rounding; this allows
// 0.0001 per axis.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST_F(SceneObjectTest, NewObjectsAreActiveRootsOfTheSceneInCreationOrder) {
    SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    EXPECT_THAT(Names(Runtime().GetScene().Roots()), ElementsAre("A", "B"));
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_TRUE(b->ActiveInHierarchy());
}

TEST_F(SceneObjectTest, SetParentMovesTheObjectToTheEndOfItsNewParentsChildren) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject* b = SceneObject::Create("B", root);
    SceneObject* loose = SceneObject::Create("Loose");
    // Loose starts as a root. The move takes it out of the scene's root list and puts it behind
    // the existing children.
    loose->SetParent(root);
    EXPECT_THAT(Names(root->Children()), ElementsAre("A", "B", "Loose"));
    EXPECT_THAT(Names(Runtime().GetScene().Roots()), ElementsAre("Root"));
    a->SetParent(b);
    EXPECT_THAT(Names(root->Children()), ElementsAre("B", "Loose"));
    EXPECT_EQ(a->Path(), "Root/B/A");
    // A null parent makes the object a root again, placed after the existing roots.
    a->SetParent(nullptr);
    EXPECT_THAT(Names(Runtime().GetScene().Roots()), ElementsAre("Root", "A"));
}

TEST_F(SceneObjectTest, AParentInsideTheObjectsOwnSubtreeIsRefused) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", root);
    // Either call would close a loop in the tree: the first through a descendant, the second
    // through the object itself. Both leave the tree as it was and log one error each.
    root->SetParent(child);
    root->SetParent(root);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(child->Parent(), root);
    EXPECT_EQ(Log().Texts(Engine::LogType::Error).size(), 2u);
}

TEST_F(SceneObjectTest, SiblingIndexCanBeMoved) {
    SceneObject* root = SceneObject::Create("Root");
    for (const char* name : {"A", "B", "C"}) {
        SceneObject::Create(name, root);
    }
    root->GetChild(2)->SetAsFirstSibling();
    EXPECT_THAT(Names(root->Children()), ElementsAre("C", "A", "B"));
    // The index is the object's final place, counted without the object itself: moving C from 0 to
    // 1 in C, A, B gives A, C, B.
    root->GetChild(0)->SetSiblingIndex(1);
    EXPECT_THAT(Names(root->Children()), ElementsAre("A", "C", "B"));
    root->GetChild(0)->SetAsLastSibling();
    EXPECT_THAT(Names(root->Children()), ElementsAre("C", "B", "A"));
    EXPECT_EQ(root->GetChild(2)->SiblingIndex(), 2);
    // An index past the last child gives null.
    EXPECT_EQ(root->GetChild(3), nullptr);
}

TEST_F(SceneObjectTest, FindSearchesActiveObjectsByNameOrPath) {
    SceneObject* frame = SceneObject::Create("[QuorelFrame]");
    SceneObject* launcher = SceneObject::Create("[Launcher]", frame);
    SceneObject* hidden = SceneObject::Create("Hidden", frame);
    SceneObject* deep = SceneObject::Create("Deep", hidden);
    hidden->SetActive(false);

    // A bare name matches at any depth. A name with slashes is followed from a root, with or
    // without a leading slash.
    EXPECT_EQ(SceneObject::Find("[Launcher]"), launcher);
    EXPECT_EQ(SceneObject::Find("[QuorelFrame]/[Launcher]"), launcher);
    EXPECT_EQ(SceneObject::Find("/[QuorelFrame]/[Launcher]"), launcher);
    // Deep is itself active, but its parent is not, and activity counts through the whole chain of
    // parents.
    EXPECT_EQ(SceneObject::Find("Deep"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(SceneObject::Find("[QuorelFrame]/Hidden/Deep"), nullptr);
    EXPECT_EQ(SceneObject::Find("[Launcher]/x"), nullptr);
    // The path is relative to `frame`, so it doesn't start with the name of `frame`.
    EXPECT_EQ(frame->FindChild("Hidden/Deep"), deep) << "FindChild includes inactive objects";
    EXPECT_EQ(frame->FindChild("Hidden/Nope"), nullptr);
}

class Other : public Engine::Component {};

TEST_F(SceneObjectTest, ComponentsAreFoundByTypeOnTheObjectItsChildrenAndItsParents) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", root);
    SceneObject* leaf = SceneObject::Create("Leaf", child);
    Probe* first = root->AddComponent<Probe>("one");
    Probe* second = root->AddComponent<Probe>("two");
    Other* other = leaf->AddComponent<Other>();

    EXPECT_EQ(root->GetComponent<Probe>(), first);
    EXPECT_THAT(root->GetComponents<Probe>(), ElementsAre(first, second));
    EXPECT_EQ(root->GetComponent<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), other);
    // The search climbs past Child, which has no Probe, up to Root, and returns the one added
    // first.
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), first);
    // A component passes the query on to its object, so it can find itself.
    EXPECT_EQ(other->GetComponent<Other>(), other);
    EXPECT_EQ(other->GetSceneObject(), leaf);
    EXPECT_EQ(other->Name(), "Leaf");
    // Switching off Child also hides Leaf below it, though Leaf itself stays active. Passing true
    // includes such objects.
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), other);
    BrixelTest::TakeProbeEvents();
}

TEST_F(SceneObjectTest, ARefComparesAndCastsAndReadsNullAfterDestruction) {
    SceneObject* a = SceneObject::Create("A");
    Probe* probe = a->AddComponent<Probe>();
    Ref<Engine::Component> asComponent(probe);
    Ref<Probe> asProbe = asComponent.As<Probe>();
    EXPECT_EQ(asProbe.Get(), probe);
    // A cast to a type the object doesn't have gives an empty reference instead of failing.
    EXPECT_FALSE(asComponent.As<Other>());
    EXPECT_TRUE(asComponent == probe);
    // Both references read null afterwards, including the one made by casting the other. The raw
    // `probe` pointer dangles from here on and must not be followed.
    Engine::Object::DestroyImmediate(probe);
    EXPECT_TRUE(asComponent == nullptr);
    EXPECT_FALSE(asProbe);
    BrixelTest::TakeProbeEvents();
}

TEST_F(SceneObjectTest, WorldPlacementComposesTheParents) {
    SceneObject* parent = SceneObject::Create("P");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("C", parent);
    child->GetTransform().SetLocalPosition({1, 0, 0});

    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
    // then moved by the parent's position to (10, 2, 0).
    ExpectNear(child->GetTransform().Position(), {10, 2, 0});
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});
    ExpectNear(child->GetTransform().EulerAngles(), {0, 0, 90});
    // The same steps backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back
    // (4, 0, 0), and halved (2, 0, 0).
    child->GetTransform().SetPosition({10, 4, 0});
    ExpectNear(child->GetTransform().LocalPosition(), {2, 0, 0});
}

TEST_F(SceneObjectTest, SetParentKeepsTheWorldPlacementOrTheLocalValues) {
    SceneObject* parent = SceneObject::Create("P");
    parent->GetTransform().SetLocalPosition({5, 5, 0});
    SceneObject* kept = SceneObject::Create("Kept");
    kept->GetTransform().SetLocalPosition({1, 1, 0});
    SceneObject* local = SceneObject::Create("Local");
    local->GetTransform().SetLocalPosition({1, 1, 0});

    // With true the world position stays (1, 1, 0), so the local one becomes 1 - 5 = -4. With
    // false the local (1, 1, 0) stays, and the world position becomes 5 + 1 = 6.
    kept->SetParent(parent, true);
    local->SetParent(parent, false);
    ExpectNear(kept->GetTransform().Position(), {1, 1, 0});
    ExpectNear(kept->GetTransform().LocalPosition(), {-4, -4, 0});
    ExpectNear(local->GetTransform().Position(), {6, 6, 0});
}

struct EulerCase {
    Vector3 degrees;
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

// Different angles can describe the same rotation, for example -30 and 330 degrees, so the angles
// aren't compared directly. Both rotations turn the same vector instead, one with three unequal,
// non-zero components that lies on no axis.
TEST_P(EulerTest, EulerAnglesRoundTrip) {
    Vector3 d = GetParam().degrees;
    Quaternion q = Quaternion::Euler(d);
    Quaternion back = Quaternion::Euler(q.EulerAngles());
    Vector3 probe{0.3f, -0.7f, 0.2f};
    ExpectNear(back * probe, q * probe);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{30, 0, 0}},
                                           EulerCase{{0, 45, 0}}, EulerCase{{0, 0, 330}},
                                           EulerCase{{10, 20, 30}}, EulerCase{{90, 0, 0}},
                                           EulerCase{{-80, 170, -45}}));

// A quarter turn about z takes +x to +y, and one about y takes +z to +x. A flipped sign in either
// would point the result the other way.
TEST(QuaternionTest, RotationsFollowTheRightHandRule) {
    Quaternion z90 = Quaternion::Euler({0, 0, 90});
    ExpectNear(z90 * Vector3{1, 0, 0}, {0, 1, 0});
    Quaternion y90 = Quaternion::Euler({0, 90, 0});
    ExpectNear(y90 * Vector3{0, 0, 1}, {1, 0, 0});
    // Angles are read back without a negative sign: -30 comes back as 330.
    ExpectNear(Quaternion::Euler({0, 0, -30}).EulerAngles(), {0, 0, 330});
}

}  // namespace
