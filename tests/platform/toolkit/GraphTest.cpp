/*
 * Checks what a graph emits as draw commands for rectangles and ellipses, and how colour, alpha
 * and graying change them. The tests use one graph on the stage, at 10, 10 and 100 by 50, and read
 * back the recorded commands. Outlines lie inside the graph's bounds, so a line of width w shrinks
 * the fill by 2w on each axis.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "toolkit/Graph.h"

namespace {

using BrixelTest::WidgetFixture;
using Engine::DrawCommand;
using Toolkit::Graph;

class GraphTest : public WidgetFixture {
  protected:
    Graph* MakeGraph() {
        auto graph = std::make_unique<Graph>();
        graph->SetPosition(10, 10);
        graph->SetSize(100, 50);
        return OnStage(std::move(graph));
    }
};

TEST_F(GraphTest, RectWithOutlineIsAFillAndFourEdges) {
    Graph* graph = MakeGraph();
    graph->DrawRect(2, {0, 0, 0, 1}, {1, 0, 0, 1});
    const auto& commands = Draw().Commands();
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].color, (Engine::Color{1, 0, 0, 1}));
    // The line of 2 pushes the fill in from x 10 to 12 and cuts its width from 100 to 96.
    EXPECT_FLOAT_EQ(commands[0].rect.x, 12);
    EXPECT_FLOAT_EQ(commands[0].rect.width, 96);
    // Summing the areas reveals overlapping corners. Four full-length edges would give 2 * 200 + 2
    // * 100 = 600, counting each 2 by 2 corner twice; the expected ring is 5000 - 4416 = 584.
    float edgeArea = 0;
    for (std::size_t i = 1; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].kind, DrawCommand::Kind::FillRect);
        EXPECT_EQ(commands[i].color, (Engine::Color{0, 0, 0, 1}));
        edgeArea += commands[i].rect.width * commands[i].rect.height;
    }
    // The outline covers the border ring exactly once.
    EXPECT_FLOAT_EQ(edgeArea, 100 * 50 - 96 * 46);
}

TEST_F(GraphTest, WithoutLineOnlyTheFillIsDrawn) {
    Graph* graph = MakeGraph();
    graph->DrawRect(0, {0, 0, 0, 1}, {0, 0, 1, 1});
    ASSERT_EQ(Draw().Size(), 1u);
    EXPECT_FLOAT_EQ(Draw().Commands()[0].rect.width, 100);
}

// The outline is a full-size ellipse with the fill painted over it, so the order matters: drawn
// the other way round, the outline would hide the fill. The fill is 100 - 2 * 5 = 90 wide.
TEST_F(GraphTest, EllipseIsOutlineThenInsetFill) {
    Graph* graph = MakeGraph();
    graph->DrawEllipse(5, {1, 1, 1, 1}, {0, 1, 0, 1});
    const auto ellipses = DrawnOf(DrawCommand::Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_FLOAT_EQ(ellipses[0].rect.width, 100);
    EXPECT_FLOAT_EQ(ellipses[1].rect.width, 90);
    EXPECT_EQ(ellipses[1].color, (Engine::Color{0, 1, 0, 1}));
}

TEST_F(GraphTest, ClearedGraphDrawsNothingButStillTakesTouches) {
    Graph* graph = MakeGraph();
    graph->DrawRect(1, {0, 0, 0, 1}, {1, 1, 1, 1});
    graph->Clear();
    EXPECT_EQ(Draw().Size(), 0u);
    // The point lies inside the graph's bounds of 10 to 110 by 10 to 60; the hit depends on those,
    // not on a drawn shape.
    EXPECT_EQ(Root().HitTest({50, 30}), graph);
}

TEST_F(GraphTest, SetColorChangesTheFill) {
    Graph* graph = MakeGraph();
    graph->DrawRect(0, {}, {1, 1, 1, 1});
    graph->SetColor({0.2f, 0.2f, 0.2f, 0.5f});
    graph->SetAlpha(0.5f);
    ASSERT_EQ(Draw().Size(), 1u);
    // The object's alpha multiplies the colour's: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Draw().Commands()[0].color.a, 0.25f);
}

TEST_F(GraphTest, GrayedGraphDrawsInGreyOfTheSameBrightness) {
    Graph* graph = MakeGraph();
    graph->DrawRect(0, {}, {1, 0, 0, 1});
    graph->SetGrayed(true);
    ASSERT_EQ(Draw().Size(), 1u);
    const Engine::Color c = Draw().Commands()[0].color;
    // Pure red turns into its luma, where red weighs 0.299, and all three channels take that
    // value.
    EXPECT_NEAR(c.r, 0.299f, 1e-4);
    EXPECT_FLOAT_EQ(c.r, c.g);
    EXPECT_FLOAT_EQ(c.g, c.b);
}

}  // namespace
