/*
 * Asks a polygon collider whether world points lie inside its outline. One concave shape is moved,
 * offset and scaled, then tested with points in each arm, in the notch and outside. A second
 * fixture covers outlines too small to enclose an area.
 */
#include <gtest/gtest.h>

#include "engine/render/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector2;

struct OverlapCase {
    Vector2 point;
    bool inside;
};

// A concave "L" of local points (0,0) (2,0) (2,1) (1,1) (1,2) (0,2) around offset (1, 0), on an
// object at (10, 20) scaled by 2: world x from 12 to 16, y from 20 to 24, notch top right.
class PolygonCollider2DTest : public BrixelTest::EngineFixture,
                              public ::testing::WithParamInterface<OverlapCase> {
  protected:
    Engine::PolygonCollider2D* MakeL() {
        Engine::SceneObject* go = Engine::SceneObject::Create("L");
        go->GetTransform().SetPosition({10, 20, 0});
        go->GetTransform().SetLocalScale({2, 2, 1});
        auto* collider = go->AddComponent<Engine::PolygonCollider2D>();
        // The offset is in local units and is scaled with the points: the left edge is at 10 + 2 *
        // (1 + 0) = 12, not 11.
        collider->offset = {1, 0};
        collider->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
        return collider;
    }
};

TEST_P(PolygonCollider2DTest, OverlapFollowsTheShapeInWorldSpace) {
    EXPECT_EQ(GetParam().inside, MakeL()->OverlapPoint(GetParam().point));
}

// World (15, 23) is local (1.5, 1.5), which is within the bounding box but in the notch, so a box
// test alone would fail here.
INSTANTIATE_TEST_SUITE_P(Points, PolygonCollider2DTest,
                         ::testing::Values(OverlapCase{{13, 21}, true}, OverlapCase{{15, 21}, true},
                                           OverlapCase{{13, 23}, true},
                                           OverlapCase{{15, 23}, false},
                                           OverlapCase{{11, 21}, false},
                                           OverlapCase{{13, 25}, false}));

class PolygonCollider2DEmptyTest : public BrixelTest::EngineFixture {};

TEST_F(PolygonCollider2DEmptyTest, FewerThanThreePointsEncloseNothing) {
    auto* collider = Engine::SceneObject::Create("line")->AddComponent<Engine::PolygonCollider2D>();
    collider->points = {{0, 0}, {1, 1}};
    // The point lies exactly on the segment, and still two points enclose nothing.
    EXPECT_FALSE(collider->OverlapPoint({0.5f, 0.5f}));
    collider->points.clear();
    EXPECT_FALSE(collider->OverlapPoint({0, 0}));
}

}  // namespace
