/*
 * Builds small object trees on the fixture's root, collects them into a draw list, and compares
 * the commands with values worked out by hand: order, rectangle, rotation, flip, alpha and
 * clipping. Painted objects put their own name in the command text, so Sequence can turn a list
 * into readable words with "push" and "pop" around clipped parts. On a 1080 x 1920 target one root
 * unit is 1.5 pixels, and most expected rectangles follow from that factor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Window.h"

namespace {

using Engine::DrawCommand;
using Kind = Engine::DrawCommand::Kind;
using Toolkit::Component;
using ToolkitTest::Group;

// A rectangle that draws itself as one filled rectangle, its name as the text.
class Painted : public Toolkit::Object {
  public:
    Painted(std::string n, float x, float y, float w, float h) {
        name = std::move(n);
        SetPosition(x, y);
        SetSize(w, h);
    }
    void Draw(Toolkit::DrawContext& context) override { context.Add(Kind::FillRect).text = name; }
};

// The parent takes ownership. The returned pointer is for further setup and is good only while the
// object lives.
Painted* Paint(Component& parent, std::string name, float x, float y, float w = 10, float h = 10) {
    return parent.Add(std::make_unique<Painted>(std::move(name), x, y, w, h));
}

std::vector<std::string> Sequence(const Engine::DrawList& list) {
    std::vector<std::string> out;
    for (const DrawCommand& c : list.Commands()) {
        switch (c.kind) {
            case Kind::PushClip:
                out.push_back("push");
                break;
            case Kind::PopClip:
                out.push_back("pop");
                break;
            // Whatever is not half of a clip pair counts as a drawn object and is listed by its
            // text.
            default:
                out.push_back(std::string(c.text));
                break;
        }
    }
    return out;
}

void ExpectRect(const Engine::PixelRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

class RootDrawTest : public ToolkitTest::ToolkitFixture {
  protected:
    // The name and order are set before the window is handed over; the root owns it from then on
    // and callers keep a plain pointer.
    Toolkit::Window* AddWindow(const std::string& name, int order) {
        auto w = std::make_unique<Toolkit::Window>();
        w->name = name;
        w->SetSortingOrder(order);
        return root->ShowWindow(std::move(w));
    }
    // Tests that collect more than once clear this in between, so indexes and counts belong to a
    // single pass.
    Engine::DrawList list;
};

TEST_F(RootDrawTest, WindowsDrawBySortingOrderAndChildrenInOrder) {
    Toolkit::Window* high = AddWindow("high", 7);
    Toolkit::Window* low = AddWindow("low", 2);
    Paint(*high->ContentPane(), "h1", 0, 0);
    Paint(*low->ContentPane(), "l1", 0, 0);
    Paint(*low->ContentPane(), "l2", 0, 0);
    Paint(*high->ContentPane(), "h2", 0, 0)->SetSortingOrder(-1);  // still after the unsorted ones
    Paint(*high->ContentPane(), "hidden", 0, 0)->SetVisible(false);
    root->HideWindow(AddWindow("off", 5));
    Paint(*root, "loose", 0, 0);  // on the root itself, below the sorted windows
    root->CollectDraw(list, 1080, 1920);
    EXPECT_EQ(Sequence(list), (std::vector<std::string>{"loose", "l1", "l2", "h1", "h2"}));
}

TEST_F(RootDrawTest, RectanglesAreRootSpaceTimesTheScaleCentredInTheTarget) {
    auto* group = static_cast<Component*>(root->AddChild(Group("g", 100, 200, 300, 300)));
    Painted* p = Paint(*group, "p", 10, 20, 100, 50);
    struct Case {
        const char* what;
        float targetW, targetH;
        float x, y, w, h;
    };
    // In root units p sits at (110, 220), the group's (100, 200) plus its own (10, 20); times 1.5
    // that is (165, 330). The 2400 high target keeps 1.5 and adds (2400 - 1920) / 2 = 240 to y.
    // For 1000 x 960 the height decides: 960 / 1280 = 0.75, so the content is 540 wide and x is
    // 110 * 0.75 + (1000 - 540) / 2 = 312.5.
    const Case cases[] = {
        {"the screen itself", 1080, 1920, 165, 330, 150, 75},
        {"a taller target letter-boxes vertically", 1080, 2400, 165, 570, 150, 75},
        {"a smaller, wider target letter-boxes sideways", 1000, 960, 312.5f, 165, 75, 37.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.Clear();
        root->CollectDraw(list, c.targetW, c.targetH);
        // The group itself adds no command, so the only one is p's.
        ASSERT_EQ(list.Size(), 1u);
        ExpectRect(list.Commands()[0].rect, c.x, c.y, c.w, c.h);
    }

    // Scaled about its centre and turned: the centre stays, the rotation is carried.
    p->SetPivot(0.5f, 0.5f);
    p->SetScale(2, 2);
    p->SetRotation(90);
    list.Clear();
    root->CollectDraw(list, 1080, 1920);
    // The centre is (165 + 75, 330 + 37.5) = (240, 367.5), and doubling the size gives 300 x 150
    // around it. The rectangle is the unrotated one: width and height do not swap at 90 degrees,
    // as the angle travels in its own field.
    ExpectRect(list.Commands()[0].rect, 240 - 150, 367.5f - 75, 300, 150);
    EXPECT_NEAR(list.Commands()[0].rotation, 90, 1e-3f);
    EXPECT_FALSE(list.Commands()[0].flipX);

    p->SetRotation(0);
    // A half turn about the vertical axis comes out as a mirror flag and leaves the in-plane angle
    // at 0.
    p->SetRotationY(180);
    list.Clear();
    root->CollectDraw(list, 1080, 1920);
    EXPECT_TRUE(list.Commands()[0].flipX);
    EXPECT_NEAR(list.Commands()[0].rotation, 0, 1e-3f);
}

TEST_F(RootDrawTest, AlphaMultipliesDownTheTreeAndZeroSkipsTheSubtree) {
    auto* outer = static_cast<Component*>(root->AddChild(Group("outer", 0, 0, 100, 100)));
    auto* inner = static_cast<Component*>(outer->AddChild(Group("inner", 0, 0, 100, 100)));
    Painted* p = Paint(*inner, "p", 0, 0);
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    p->SetAlpha(0.8f);
    root->CollectDraw(list, 1080, 1920);
    ASSERT_EQ(list.Size(), 1u);
    // 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(list.Commands()[0].color.a, 0.2f, 1e-5f);

    // p keeps its own 0.8. The zero above it must leave no command at all, not one with alpha 0.
    inner->SetAlpha(0);
    list.Clear();
    root->CollectDraw(list, 1080, 1920);
    EXPECT_EQ(list.Size(), 0u);
}

TEST_F(RootDrawTest, ClippedComponentsAndMasksWrapTheirChildrenInClipCommands) {
    auto* clipped = static_cast<Component*>(root->AddChild(Group("clipped", 20, 40, 200, 100)));
    clipped->SetClipChildren(true);
    Paint(*clipped, "inside", 0, 0);
    auto* masked = static_cast<Component*>(root->AddChild(Group("masked", 0, 0, 500, 500)));
    Painted* mask = Paint(*masked, "mask", 10, 10, 50, 60);
    // The mask stays a child but is no longer drawn: its name is absent from the sequence, and
    // only its rectangle appears, as the second push.
    masked->SetMask(mask);
    Paint(*masked, "under mask", 0, 0);
    Paint(*root, "after", 0, 0);
    root->CollectDraw(list, 1080, 1920);
    EXPECT_EQ(Sequence(list), (std::vector<std::string>{"push", "inside", "pop", "push",
                                                        "under mask", "pop", "after"}));
    // Commands 0 and 3 are the two pushes. Their rectangles are (20, 40, 200, 100) and (10, 10,
    // 50, 60) times 1.5.
    ExpectRect(list.Commands()[0].rect, 30, 60, 300, 150);
    ExpectRect(list.Commands()[3].rect, 15, 15, 75, 90);
}

TEST_F(RootDrawTest, LocalPartsOfAnObjectLandInsideItsRectangle) {
    // AddLocal takes a rectangle relative to the object's own corner, so Draw needs no knowledge
    // of where the object sits.
    struct TwoHalves : Toolkit::Object {
        void Draw(Toolkit::DrawContext& context) override {
            context.AddLocal(Kind::FillRect, 0, 0, Width() / 2, Height());
            context.AddLocal(Kind::FillRect, Width() / 2, 0, Width() / 2, Height());
        }
    };
    auto* o = root->Add(std::make_unique<TwoHalves>());
    o->SetPosition(100, 100);
    o->SetSize(100, 40);
    root->CollectDraw(list, 1080, 1920);
    ASSERT_EQ(list.Size(), 2u);
    ExpectRect(list.Commands()[0].rect, 150, 150, 75, 60);
    // The right half starts 50 units in: (100 + 50) * 1.5 = 225.
    ExpectRect(list.Commands()[1].rect, 225, 150, 75, 60);
}

TEST_F(RootDrawTest, FiveHundredObjectsOnElevenWindowsCollectWithoutGrowingTheList) {
    for (int w = 0; w < 11; ++w) {
        Toolkit::Window* window = AddWindow("w" + std::to_string(w), w);
        for (int i = 0; i < 45; ++i) {
            Paint(*window->ContentPane(), "o", static_cast<float>(i), static_cast<float>(w));
        }
    }
    root->CollectDraw(list, 1080, 1920);
    EXPECT_EQ(list.Size(), 495u);
    // Clearing has to keep the storage, so a second pass over the same 11 * 45 objects fits
    // without a new allocation.
    const std::size_t capacity = list.Commands().capacity();
    list.Clear();
    root->CollectDraw(list, 1080, 1920);
    EXPECT_EQ(list.Commands().capacity(), capacity);
}

}  // namespace
