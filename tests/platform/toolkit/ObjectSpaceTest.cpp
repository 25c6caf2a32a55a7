/*
 * Checks how points move between an object's own space, root space and global space under
 * position, scale, pivot, anchor and rotation. Round trips over a set of poses show that the two
 * directions undo each other, and fixed answers show that each direction is right in itself. The
 * global tests need a fixture with a root, since global space adds the content scale; the others
 * build free-standing objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "ToolkitFixture.h"
#include "toolkit/Component.h"
#include "toolkit/Root.h"

namespace {

using Engine::Vector2;
using ToolkitTest::Box;
using ToolkitTest::Group;

// Compares each axis by itself within a tolerance, since rotation leaves small rounding errors.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// One set of transform values, applied to the parent as it stands and to the child in changed
// form.
struct Pose {
    const char* what;
    float scaleX, scaleY, pivotX, pivotY;
    bool asAnchor;
    float rotation, rotationY;
};

// GoogleTest finds this function by the argument's type and uses it to show a pose by its name.
void PrintTo(const Pose& pose, std::ostream* os) {
    *os << pose.what;
}

class ObjectSpaceTest : public ::testing::TestWithParam<Pose> {};

// A parent and a child both posed; points go to root space and back.
TEST_P(ObjectSpaceTest, LocalToRootAndBackRoundTrips) {
    const Pose& pose = GetParam();
    auto parent = Group("parent", 40, 60, 300, 200);
    parent->SetScale(pose.scaleX, pose.scaleY);
    parent->SetPivot(pose.pivotX, pose.pivotY, pose.asAnchor);
    parent->SetRotation(pose.rotation);
    parent->SetRotationY(pose.rotationY);
    auto* child = parent->AddChild(Box("child", 10, 20, 50, 30));
    // The child gets scale and pivot with the axes swapped and the opposite anchor flag, so a
    // mix-up of axes or of parent and child does not cancel out.
    child->SetScale(pose.scaleY, pose.scaleX);
    child->SetPivot(pose.pivotY, pose.pivotX, !pose.asAnchor);
    child->SetRotation(-pose.rotation * 0.5f);

    // Two opposite corners, a point outside the box and its centre.
    for (Vector2 p : {Vector2{0, 0}, Vector2{50, 30}, Vector2{-7, 13.5f}, Vector2{25, 15}}) {
        ExpectNear(child->RootToLocal(child->LocalToRoot(p)), p);
        // Here the same numbers are taken as a root point, which tests the inverse in the other
        // order.
        ExpectNear(child->LocalToRoot(child->RootToLocal(p)), p);
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, ObjectSpaceTest,
                         ::testing::Values(Pose{"plain", 1, 1, 0, 0, false, 0, 0},
                                           Pose{"scaled", 2, 0.5f, 0, 0, false, 0, 0},
                                           Pose{"pivoted", 1.5f, 1.5f, 0.5f, 0.5f, false, 0, 0},
                                           Pose{"anchor", 0.8f, 1.2f, 0.5f, 1, true, 0, 0},
                                           Pose{"rotated", 1, 1, 0.5f, 0.5f, false, 30, 0},
                                           Pose{"everything", 1.3f, 0.7f, 0.25f, 0.75f, true, 217,
                                                0},
                                           Pose{"flipped", 1, 1, 0.5f, 0.5f, false, 0, 180},
                                           Pose{"flipped and turned", 2, 2, 0, 1, true, 90, 180}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "flipped and turned" becomes "flipped_and_turned".
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 if (c == ' ') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// Fixed answers, so that a transform wrong in the same way both ways is caught.
TEST(ObjectSpace, PivotScaleAndRotationPlaceCornersWhereExpected) {
    struct Case {
        const char* what;
        // One value serves both axes.
        float pivot;
        bool asAnchor;
        float scale, rotation, rotationY;
        Vector2 local, root;
    };
    // Scaling by 2 about the centre: the centre lies at (60, 45), the corner is 50 and 25 away
    // from it, and doubling that gives (-40, -5). With the pivot as anchor, the local point (50,
    // 25) lands on the position itself. A quarter turn takes (100, 0) to (0, 100), so y grows
    // downwards.
    const Case cases[] = {
        // A 100 x 50 box at (10, 20).
        {"top-left corner unchanged", 0, false, 1, 0, 0, {0, 0}, {10, 20}},
        {"scale about the top-left", 0, false, 2, 0, 0, {100, 50}, {210, 120}},
        {"scale about the centre", 0.5f, false, 2, 0, 0, {0, 0}, {-40, -5}},
        {"centre as anchor sits on the position", 0.5f, true, 1, 0, 0, {50, 25}, {10, 20}},
        {"quarter turn clockwise about the top-left", 0, false, 1, 90, 0, {100, 0}, {10, 120}},
        {"mirrored about the centre", 0.5f, false, 1, 0, 180, {0, 0}, {110, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto o = Box("o", 10, 20, 100, 50);
        o->SetPivot(c.pivot, c.pivot, c.asAnchor);
        o->SetScale(c.scale, c.scale);
        o->SetRotation(c.rotation);
        o->SetRotationY(c.rotationY);
        ExpectNear(o->LocalToRoot(c.local), c.root);
    }
}

TEST(ObjectSpace, NestedPositionsAdd) {
    auto a = Group("a", 100, 200, 500, 500);
    // AddChild is used through a cast here because b has to take a child of its own.
    auto* b = static_cast<Toolkit::Component*>(a->AddChild(Group("b", 10, 20, 300, 300)));
    auto* c = b->AddChild(Box("c", 1, 2, 5, 5));
    // The offsets of all three levels add up: 100 + 10 + 1 and 200 + 20 + 2.
    ExpectNear(c->LocalToRoot({0, 0}), {111, 222});
    ExpectNear(c->RootToLocal({111, 222}), {0, 0});
}

class ObjectGlobalSpaceTest : public ToolkitTest::ToolkitFixture {};

TEST_F(ObjectGlobalSpaceTest, GlobalIsRootSpaceTimesTheContentScale) {
    // Stops the test if the fixture's scale differs, since 150 and 300 below are 100 and 200 times
    // 1.5.
    ASSERT_FLOAT_EQ(root->ContentScaleFactor(), 1.5f);
    auto* o = root->AddChild(Box("o", 100, 200, 10, 10));
    ExpectNear(o->LocalToGlobal({0, 0}), {150, 300});
    ExpectNear(o->GlobalToLocal({150, 300}), {0, 0});
    ExpectNear(o->GlobalToLocal(o->LocalToGlobal({3, 4})), {3, 4});
}

TEST(ObjectSize, LimitsClampTheSizeAndActualSizeIncludesScale) {
    auto o = Box("o", 0, 0, 10, 10);
    // Width is held between 20 and 50. The zeros leave the height free, so 300 passes later.
    o->SetSizeLimits(20, 0, 50, 0);
    // The limits act at once on the present width of 10, with no new SetSize.
    EXPECT_FLOAT_EQ(o->Width(), 20);
    o->SetSize(80, 300);
    EXPECT_FLOAT_EQ(o->Width(), 50);
    EXPECT_FLOAT_EQ(o->Height(), 300);
    o->SetScale(-2, 0.5f);
    // The sign of the scale is dropped: 50 * 2 = 100, although the object is mirrored.
    EXPECT_FLOAT_EQ(o->ActualWidth(), 100);
    EXPECT_FLOAT_EQ(o->ActualHeight(), 150);
}

}  // namespace
