/*
 * Checks where layouts, scroll views and scaled canvases put their children, and which screen
 * points then hit them. Layout positions are relative to the centre of the content box with y
 * pointing up, while scroll and scaler tests look at positions on the screen. A scroll view moves
 * the content that a LayoutGroup arranges, so after a change either a frame or a Refresh has to
 * bring both up to date before positions are read. The last tests cover the order of canvas roots
 * and the press that ends a field's editing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/CanvasRoot.h"
#include "canvas/CanvasScaler.h"
#include "canvas/Graphic.h"
#include "canvas/InputField.h"
#include "canvas/LayoutGroup.h"
#include "canvas/ScrollRect.h"
#include "engine/input/EventSystem.h"
#include "engine/input/StandaloneInputModule.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "support/EngineFixture.h"

namespace {

using Canvas::LayoutGroup;
using Engine::SceneObject;
using Engine::Vector2;

// The graphic's size is what a layout measures when no cell size is set.
SceneObject* Cell(SceneObject* parent, Vector2 size) {
    SceneObject* cell = SceneObject::Create("Cell", parent);
    cell->AddComponent<Canvas::Graphic>()->size = size;
    return cell;
}

// Drops z, so that positions can be compared as pairs. They are relative to the parent, which is
// the object with the layout.
Vector2 LocalOf(const SceneObject* object) {
    const Engine::Vector3 at = object->GetTransform().LocalPosition();
    return {at.x, at.y};
}

class CanvasLayoutTest : public BrixelTest::EngineFixture {};

// One row of the table below: the layout's settings, the children's sizes, and the box and
// positions expected from them.
struct LayoutCase {
    const char* name;
    LayoutGroup::Kind kind;
    Vector2 spacing;
    // In the order left, right, top, bottom.
    LayoutGroup::Padding padding;
    // Left at zero, the children's own sizes count; a grid, whose cells are all alike, then takes
    // the first child's.
    Vector2 cellSize;
    // Matters for the grid only; the other kinds leave it at 1.
    int columns;
    std::vector<Vector2> childSizes;
    // The whole content size, with spacing and padding included.
    Vector2 box;
    // Centres of the children measured from the centre of the box, one for each entry of
    // childSizes.
    std::vector<Vector2> positions;
};

TEST_F(CanvasLayoutTest, ChildrenArePlacedInTheirBoxByKindSpacingPaddingAndCells) {
    using Kind = LayoutGroup::Kind;
    // Worked from the edges inwards. First column: height 40 + 10 + 20 = 70, so the top is at 35
    // and the centres at 35 - 20 = 15 and 35 - 40 - 10 - 10 = -25. Uneven padding moves the child
    // by half the difference: x is (10 - 30) / 2 = -10 and y is (15 - 5) / 2 = 5. Row: 3 x 50 + 2
    // x 4 = 158 wide, first centre at -79 + 25 = -54. Grid: 2 x 40 + 10 + 16 = 106 wide, first
    // centre at -53 + 8 + 20 = -25.
    const std::vector<LayoutCase> cases = {
        {"column from the top, centred across",
         Kind::Vertical,
         {0, 10},
         {},
         {},
         1,
         {{100, 40}, {60, 20}},
         {100, 70},
         {{0, 15}, {0, -25}}},
        {"column with padding shifted by the uneven sides",
         Kind::Vertical,
         {0, 0},
         {10, 30, 5, 15},
         {},
         1,
         {{100, 40}},
         {140, 60},
         {{-10, 5}}},
        {"row from the left, the cell size over the children's",
         Kind::Horizontal,
         {4, 0},
         {},
         {50, 30},
         1,
         {{10, 10}, {200, 200}, {10, 10}},
         {158, 30},
         {{-54, 0}, {0, 0}, {54, 0}}},
        {"grid of two columns filled row by row",
         Kind::Grid,
         {10, 6},
         {8, 8, 4, 4},
         {40, 20},
         2,
         {{1, 1}, {1, 1}, {1, 1}},
         {106, 54},
         {{-25, 13}, {25, 13}, {-25, -13}}},
        {"grid narrower than its columns takes the first child's size",
         Kind::Grid,
         {0, 0},
         {},
         {},
         3,
         {{30, 10}, {99, 99}},
         {60, 10},
         {{-15, 0}, {15, 0}}},
        {"no children, only padding", Kind::Vertical, {0, 10}, {2, 2, 3, 3}, {}, 1, {}, {4, 6}, {}},
    };
    // The lists share one scene but not a parent, so no case changes the positions of another.
    for (const LayoutCase& c : cases) {
        SceneObject* list = SceneObject::Create(c.name);
        auto* layout = list->AddComponent<LayoutGroup>();
        layout->kind = c.kind;
        layout->spacing = c.spacing;
        layout->padding = c.padding;
        layout->cellSize = c.cellSize;
        layout->columns = c.columns;
        std::vector<SceneObject*> cells;
        for (Vector2 size : c.childSizes) {
            cells.push_back(Cell(list, size));
        }
        // Arranges at once, so no frame has to run before the positions are read.
        layout->Arrange();
        EXPECT_EQ(layout->ContentSize(), c.box) << c.name;
        // Bounded by the children made, so the case without children checks its box only: the
        // padding, with no spacing added.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(LocalOf(cells[i]), c.positions[i]) << c.name << " child " << i;
        }
    }
}

TEST_F(CanvasLayoutTest, InactiveChildrenTakeNoCellAndTheLayoutFollowsEachFrame) {
    SceneObject* list = SceneObject::Create("List");
    auto* layout = list->AddComponent<LayoutGroup>();
    layout->spacing = {0, 10};
    SceneObject* first = Cell(list, {50, 20});
    SceneObject* hidden = Cell(list, {50, 20});
    SceneObject* last = Cell(list, {50, 20});
    hidden->SetActive(false);
    // Nothing calls Arrange in this test; the frame alone has to place the children.
    RunFrames(1);
    // Two visible rows: 20 + 10 + 20 = 50 high, with centres at 25 - 10 = 15 and -15. The hidden
    // one adds neither its height nor a gap.
    EXPECT_EQ(layout->ContentSize(), (Vector2{50, 50}));
    EXPECT_EQ(LocalOf(first), (Vector2{0, 15}));
    EXPECT_EQ(LocalOf(last), (Vector2{0, -15}));
    hidden->SetActive(true);
    RunFrames(1);
    // With three rows the height is 80, so the last centre is at -40 + 10 = -30.
    EXPECT_EQ(LocalOf(last), (Vector2{0, -30}));
}

// A canvas at the origin with a 200 x 100 view at (500, 500) over a column of rows 200 x 60.
class ScrollTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        SceneObject* events = SceneObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas::CanvasRoot>();
        view = SceneObject::Create("View", canvas);
        view->GetTransform().SetPosition({500, 500, 0});
        view->AddComponent<Canvas::Graphic>()->size = {200, 100};
        scroll = view->AddComponent<Canvas::ScrollRect>();
        // The scroll view has a size of its own beside the graphic's; this is the window that
        // content is scrolled and clipped in.
        scroll->size = {200, 100};
        content = SceneObject::Create("Content", view);
        content->AddComponent<LayoutGroup>();
        scroll->content = content;
        for (int i = 0; i < 5; ++i) {
            rows.push_back(Cell(content, {200, 60}));
        }
        // Lets the layout place the rows and the scroll view place the content, so each test
        // starts from settled positions.
        RunFrames(1);
    }
    // The centre of a row in world coordinates, so both the layout and the scrolling show in it.
    float RowY(int index) const { return rows[index]->GetTransform().Position().y; }

    SceneObject* view = nullptr;
    SceneObject* content = nullptr;
    Canvas::ScrollRect* scroll = nullptr;
    std::vector<SceneObject*> rows;
};

TEST_F(ScrollTest, TheContentStartsAtTheViewsTopAndStopsAtItsFarEdge) {
    // Five rows of 60: 300 high in a view of 100, so 200 to scroll.
    EXPECT_EQ(scroll->MaxScroll(), (Vector2{0, 200}));
    // The view's top is 500 + 50 = 550 and the row's centre is half a row below it, at 520.
    EXPECT_FLOAT_EQ(RowY(0), 520);
    scroll->ScrollBy({0, 150});
    // Puts the new offset into the positions without running a frame. A larger scroll moves the
    // rows up: 520 + 150 = 670.
    scroll->Refresh();
    EXPECT_FLOAT_EQ(RowY(0), 670);
    scroll->ScrollBy({30, 500});
    scroll->Refresh();
    // 150 + 500 is held to 200, and the 30 across to 0, as the content is no wider than the view.
    EXPECT_EQ(scroll->Scroll(), (Vector2{0, 200}));
    // The last row's bottom on the view's bottom edge.
    EXPECT_FLOAT_EQ(RowY(4) - 30, 450);
    scroll->ScrollBy({0, -1000});
    // The offset is held to its bounds within ScrollBy itself, so it can be read without a
    // Refresh.
    EXPECT_EQ(scroll->Scroll(), (Vector2{0, 0}));
}

TEST_F(ScrollTest, AShrinkingContentPullsTheScrollBackInsideItsBounds) {
    scroll->SetScroll({0, 200});
    rows[3]->SetActive(false);
    rows[4]->SetActive(false);
    RunFrames(1);
    // Three rows of 60 are left: 180 - 100 = 80 is the new far edge, and the old offset of 200 is
    // pulled back to it.
    EXPECT_EQ(scroll->Scroll(), (Vector2{0, 80}));
}

TEST_F(ScrollTest, RowsOutsideTheViewportAreNotHit) {
    Engine::PointerEventData data(Engine::EventSystem::Current());
    std::vector<Engine::RaycastResult> hits;
    // Row 2 spans 370 to 430: below the view's bottom at 450.
    data.position = {500, 400};
    Engine::EventSystem::Current()->RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty());
    data.position = {500, 460};
    Engine::EventSystem::Current()->RaycastAll(data, hits);
    ASSERT_FALSE(hits.empty());
    // At 460 the point is inside row 1, which spans 430 to 490, and above the view's bottom edge.
    // The view's own graphic covers that point as well, but the row has to come first.
    EXPECT_EQ(hits.front().gameObject.Get(), rows[1]);
}

TEST_F(ScrollTest, TheWheelOverTheViewScrollsItAndElsewhereNothing) {
    // Static: the point decides which view scrolls, and the result tells whether there was one.
    // Two steps down move the content by 120, so one step is 60 here.
    EXPECT_TRUE(Canvas::ScrollRect::Wheel({500, 520}, {0, -2}));
    EXPECT_EQ(scroll->Scroll(), (Vector2{0, 120}));
    // Read without a Refresh or a frame, so Wheel has already moved the rows: 520 + 120 = 640.
    EXPECT_FLOAT_EQ(RowY(0), 640);
    EXPECT_TRUE(Canvas::ScrollRect::Wheel({450, 470}, {0, 1}));
    EXPECT_EQ(scroll->Scroll(), (Vector2{0, 60}));
    // Well outside the view, which covers x 400 to 600 and y 450 to 550, so nothing takes the
    // wheel and the offset stays.
    EXPECT_FALSE(Canvas::ScrollRect::Wheel({100, 100}, {0, -1}));
    EXPECT_EQ(scroll->Scroll(), (Vector2{0, 60}));
}

TEST_F(ScrollTest, AScrollViewAndALayoutComeFromATemplate) {
    // Comes before the template is parsed, since the template names canvas components by type.
    Canvas::RegisterTemplateTypes();
    std::string error;
    auto parsed = Engine::ObjectTemplate::Parse(R"({"name": "Page", "components": [
        {"type": "ScrollRect", "size": [300, 120], "horizontal": true, "vertical": false,
         "wheelStep": 25, "content": "Viewport/List"}], "children": [
        {"name": "Viewport", "children": [{"name": "List", "components": [
            {"type": "LayoutGroup", "layout": "grid", "spacing": [3, 4], "cellSize": [50, 40],
             "columns": 4, "padding": {"left": 1, "right": 2, "top": 3, "bottom": 5}}]}]}]})",
                                                &error);
    ASSERT_TRUE(parsed) << error;
    SceneObject* page = Engine::Resources::Instantiate(*parsed);
    ASSERT_NE(page, nullptr);
    const auto* pageScroll = page->GetComponent<Canvas::ScrollRect>();
    ASSERT_NE(pageScroll, nullptr);
    EXPECT_EQ(pageScroll->size, (Vector2{300, 120}));
    EXPECT_TRUE(pageScroll->horizontal);
    EXPECT_FALSE(pageScroll->vertical);
    EXPECT_FLOAT_EQ(pageScroll->wheelStep, 25);
    // The path in the template starts at the page and names a grandchild, so it can only be
    // resolved once the children exist.
    EXPECT_EQ(pageScroll->content.Get(), page->FindChild("Viewport/List"));
    const auto* layout = page->FindChild("Viewport/List")->GetComponent<LayoutGroup>();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->kind, LayoutGroup::Kind::Grid);
    EXPECT_EQ(layout->spacing, (Vector2{3, 4}));
    EXPECT_EQ(layout->cellSize, (Vector2{50, 40}));
    EXPECT_EQ(layout->columns, 4);
    EXPECT_FLOAT_EQ(layout->padding.left, 1);
    EXPECT_FLOAT_EQ(layout->padding.right, 2);
    EXPECT_FLOAT_EQ(layout->padding.top, 3);
    EXPECT_FLOAT_EQ(layout->padding.bottom, 5);
}

TEST(CanvasScalerTest, TheCanvasSitsAtTheScreenCentreScaledByTheTighterSide) {
    Canvas::CanvasScaler scaler;
    scaler.referenceResolution = {720, 1280};
    EXPECT_FLOAT_EQ(scaler.ScaleFor(405, 720), 0.5625f);
    EXPECT_FLOAT_EQ(scaler.ScaleFor(1440, 1280), 1.0f);
    EXPECT_FLOAT_EQ(scaler.ScaleFor(360, 1280), 0.5f);
    // A screen without width gives a scale of 1 instead of 0, which would shrink the whole canvas
    // to nothing.
    EXPECT_FLOAT_EQ(scaler.ScaleFor(0, 720), 1.0f);
}

TEST_F(CanvasLayoutTest, ScaledGraphicsAreHitWhereTheyAreDrawnWithTheLocalYDownTheScreen) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    auto* scaler = canvas->AddComponent<Canvas::CanvasScaler>();
    ASSERT_TRUE(scaler->yDown);
    scaler->Fit(405, 720);
    SceneObject* box = SceneObject::Create("Box", canvas);
    // With the canvas centre at (202.5, 360) and a scale of 0.5625, x is 202.5 + 112.5 = 315.
    // Local y points down, so -300 goes up the screen: 360 + 168.75 = 528.75.
    box->GetTransform().SetLocalPosition({200, -300, 0});
    auto* graphic = box->AddComponent<Canvas::Graphic>();
    graphic->size = {160, 80};
    // Centre (315, 528.75): above the screen's middle, 90 x 45 on the screen.
    EXPECT_EQ(graphic->ScreenSize(), (Vector2{90, 45}));
    // The box spans x 270 to 360 and y 506.25 to 551.25. The first two points lie just inside
    // opposite corners, the next two just beyond the right and top edges.
    EXPECT_TRUE(graphic->ContainsScreenPoint({271, 507}));
    EXPECT_TRUE(graphic->ContainsScreenPoint({359, 550}));
    EXPECT_FALSE(graphic->ContainsScreenPoint({362, 528}));
    EXPECT_FALSE(graphic->ContainsScreenPoint({315, 552}));
    scaler->yDown = false;
    // Fit is called again so that the changed direction takes effect. The box is now centred at
    // 360 - 168.75 = 191.25.
    scaler->Fit(405, 720);
    EXPECT_TRUE(graphic->ContainsScreenPoint({315, 192}));
    EXPECT_FALSE(graphic->ContainsScreenPoint({315, 528}));
}

TEST_F(CanvasLayoutTest, BelowAYDownCanvasAColumnAndAScrollViewStillStartAtTheTop) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    // The screen has the reference size, so the scale is 1 and the canvas centre is (360, 640);
    // only the direction of y differs from a plain canvas.
    canvas->AddComponent<Canvas::CanvasScaler>()->Fit(720, 1280);
    SceneObject* view = SceneObject::Create("View", canvas);
    auto* scroll = view->AddComponent<Canvas::ScrollRect>();
    scroll->size = {200, 100};
    SceneObject* content = SceneObject::Create("Content", view);
    content->AddComponent<LayoutGroup>();
    scroll->content = content;
    SceneObject* first = Cell(content, {200, 60});
    SceneObject* second = Cell(content, {200, 60});
    Cell(content, {200, 60});
    // No frame runs in this test, so Refresh is what brings the content and its rows into place
    // before they are read.
    scroll->Refresh();
    // The view spans screen y 590 to 690; the first row fills 630 to 690.
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, 660);
    EXPECT_FLOAT_EQ(second->GetTransform().Position().y, 600);
    scroll->ScrollBy({0, 50});
    scroll->Refresh();
    // Scrolling moves the rows up the screen here too: 660 + 50 = 710. Three rows of 60 in a view
    // of 100 allow 80, so 50 is not cut.
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, 710);
}

TEST_F(CanvasLayoutTest, RootsComeInSortingOrderThenInTheOrderTheyWereEnabled) {
    auto root = [](const char* name, int order) {
        auto* canvas = SceneObject::Create(name)->AddComponent<Canvas::CanvasRoot>();
        // Set after the component was added, so the sorting has to use the present value and not
        // the one held when the root was enabled.
        canvas->sortingOrder = order;
        return canvas;
    };
    // Created first but with the highest order, so creation order alone would give the wrong list.
    // The two roots of order 0 show how a tie is settled.
    Canvas::CanvasRoot* high = root("High", 5);
    Canvas::CanvasRoot* first = root("First", 0);
    Canvas::CanvasRoot* second = root("Second", 0);
    Canvas::CanvasRoot* low = root("Low", -1);
    std::vector<Canvas::CanvasRoot*> roots;
    Canvas::CanvasRoot::ActiveRoots(roots);
    EXPECT_EQ(roots, (std::vector<Canvas::CanvasRoot*>{low, first, second, high}));
    first->GetSceneObject()->SetActive(false);
    // The same vector is passed again; its old entries have to be replaced, not added to.
    Canvas::CanvasRoot::ActiveRoots(roots);
    EXPECT_EQ(roots, (std::vector<Canvas::CanvasRoot*>{low, second, high}));
}

TEST_F(CanvasLayoutTest, APressOutsideTheFocusedFieldEndsItsEditing) {
    SceneObject* go = SceneObject::Create("Field");
    go->GetTransform().SetPosition({100, 100, 0});
    go->AddComponent<Canvas::Graphic>()->size = {200, 40};
    auto* field = go->AddComponent<Canvas::InputField>();
    int ended = 0;
    field->onEndEdit.AddListener([&ended] { ++ended; });
    field->Focus();
    // The field covers x 0 to 200 and y 80 to 120, so this press is inside it and the next, at y
    // 130, is above it.
    Canvas::InputField::PressAt({190, 110});
    EXPECT_TRUE(field->IsFocused());
    Canvas::InputField::PressAt({100, 130});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, 1);
    // No field has the focus any more, so a second press outside must not report the end of
    // editing again.
    Canvas::InputField::PressAt({100, 130});
    EXPECT_EQ(ended, 1);
}

}  // namespace
