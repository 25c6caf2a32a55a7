/*
 * Draws small canvas scenes offscreen and checks the resulting pixels. A test builds scene objects
 * with Make, then Draw has CanvasDraw collect the canvases into the draw list and renders that
 * list to a frame. Texts reads the text commands of the same list, so it reflects the latest Draw.
 * Expected positions rest on the y flip: a graphic at screen y 60 with height 20 covers rows 10 to
 * 30 of the 80.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "canvas/CanvasDraw.h"
#include "canvas/CanvasGroup.h"
#include "canvas/CanvasRoot.h"
#include "canvas/Graphic.h"
#include "canvas/InputField.h"
#include "canvas/LayoutGroup.h"
#include "canvas/RichText.h"
#include "canvas/ScrollRect.h"
#include "canvas/Slider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "support/EngineFixture.h"

namespace {

using BrixelTest::kBlack;
using BrixelTest::Rgba;
using Engine::SceneObject;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// A canvas on the 100 x 80 target with an engine to hold its objects: screen y grows upward,
// so a graphic centred at screen y lies around target row 80 - y.
class CanvasDrawTest : public BrixelTest::OffscreenFixture {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        Engine::Resources::SetRoot(Resources());
        canvas_ = SceneObject::Create("Canvas");
        canvas_->AddComponent<Canvas::CanvasRoot>();
    }
    // Focus is static and would otherwise carry over from the field test into the next one.
    void TearDown() override { Canvas::InputField::ClearFocus(); }

    // The position is the centre in screen coordinates, also below a parent, whose scale then
    // shrinks the graphic without moving its centre.
    template <class T = Canvas::Image>
    T* Make(const char* name, Engine::Vector2 at, Engine::Vector2 size, Engine::Color color,
            SceneObject* parent = nullptr) {
        SceneObject* go = SceneObject::Create(name, parent != nullptr ? parent : canvas_);
        go->GetTransform().SetPosition({at.x, at.y, 0});
        T* graphic = go->AddComponent<T>();
        graphic->size = size;
        graphic->color = color;
        return graphic;
    }
    const Engine::PixelImage& Draw() {
        // The list outlives a draw, so a second Draw in one test has to start from an empty one.
        list_.Clear();
        canvases_.Collect(list_, kWidth, kHeight);
        return DrawFrame(list_);
    }
    // The brightest channel among the pixels of a target rectangle.
    int Brightest(const Engine::PixelImage& frame, int x0, int y0, int x1, int y1) const {
        // x1 and y1 are exclusive. A result of 0 means that the whole area is black.
        int most = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgba p = frame.Pixel(x, y);
                most = std::max(
                    {most, static_cast<int>(p[0]), static_cast<int>(p[1]), static_cast<int>(p[2])});
            }
        }
        return most;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Engine::DrawCommand& c : list_.Commands()) {
            if (c.kind == Engine::DrawCommand::Kind::Text) {
                texts.emplace_back(c.text);
            }
        }
        return texts;
    }

    BrixelTest::EngineHarness engine_;
    SceneObject* canvas_ = nullptr;
    Canvas::CanvasDraw canvases_;
};

struct PixelCase {
    int x, y;
    Rgba colour;
};

TEST_F(CanvasDrawTest, ImagesAreDrawnAtTheirScreenRectanglesScaledTintedAndCut) {
    // Target x 10..40, rows 10..30.
    Make("Red", {25, 60}, {30, 20}, {1, 0, 0, 1});
    // Half its size under a scaled parent: x 15..35, rows 50..70.
    SceneObject* half = SceneObject::Create("Half", canvas_);
    // The 40 x 40 image below becomes 20 x 20 around x 25, row 60.
    half->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Make("Blue", {25, 20}, {40, 40}, {0, 0, 1, 1}, half);
    // Under a group at half alpha: x 65..85, rows 10..30.
    SceneObject* faded = SceneObject::Create("Faded", canvas_);
    // Full green at alpha 0.5 over black gives about 128, the value expected below.
    faded->AddComponent<Canvas::CanvasGroup>()->alpha = 0.5f;
    Make("Green", {75, 60}, {20, 20}, {0, 1, 0, 1}, faded);
    // A slider at a quarter: its 40 wide fill (x 55..95, rows 50..70) shows x 55..65.
    SceneObject* bar = SceneObject::Create("Bar", canvas_);
    auto* slider = bar->AddComponent<Canvas::Slider>();
    slider->fillRect = Make("Fill", {75, 20}, {40, 20}, {1, 1, 1, 1}, bar);
    // A quarter of the 40 wide fill is 10, so x 64 is white and x 67 stays black.
    slider->SetValue(0.25f);

    const Engine::PixelImage& frame = Draw();
    // Most points lie just inside or just outside an edge, so a wrong size, position or flip shows
    // up.
    const std::vector<PixelCase> cases = {
        {11, 11, kRed},
        {38, 28, kRed},
        {42, 20, kBlack},
        {25, 8, kBlack},
        {16, 51, kBlue},
        {34, 69, kBlue},
        {13, 60, kBlack},
        {25, 72, kBlack},
        {56, 60, kWhite},
        {64, 60, kWhite},
        {67, 60, kBlack},
        {90, 60, kBlack},
        {75, 20, {0, 128, 0, 255}},
    };
    // Near leaves room for rounding in blended colours such as the half green.
    for (const PixelCase& c : cases) {
        EXPECT_TRUE(BrixelTest::Near(frame.Pixel(c.x, c.y), c.colour))
            << c.x << "," << c.y << ": " << BrixelTest::Describe(frame.Pixel(c.x, c.y));
    }
}

TEST_F(CanvasDrawTest, LaterGraphicsCoverEarlierOnesAndHigherCanvasesCoverLowerOnes) {
    Make("Under", {50, 40}, {40, 40}, {1, 0, 0, 1});
    Make("Over", {50, 40}, {20, 20}, {0, 0, 1, 1});
    // Made later but sorted below: the canvas with the higher order is drawn over it.
    SceneObject* low = SceneObject::Create("Low");
    low->AddComponent<Canvas::CanvasRoot>()->sortingOrder = 1;
    canvas_->GetComponent<Canvas::CanvasRoot>()->sortingOrder = 2;
    Make("Hidden", {35, 40}, {6, 6}, {1, 1, 1, 1}, low);
    Make("Beside", {10, 40}, {6, 6}, {1, 1, 1, 1}, low);
    const Engine::PixelImage& frame = Draw();
    // Hidden spans x 32..38, inside Under (x 30..70) but left of Over (x 40..60), so red here
    // means that Under covers it. Beside lies clear of both and proves that the lower canvas is
    // drawn at all.
    EXPECT_EQ(frame.Pixel(33, 40), kRed);
    EXPECT_EQ(frame.Pixel(10, 40), kWhite);
    EXPECT_EQ(frame.Pixel(50, 40), kBlue);
    EXPECT_EQ(frame.Pixel(65, 40), kRed);
}

TEST_F(CanvasDrawTest, ASpriteIsDrawnAsItsPictureAndInactiveObjectsNotAtAll) {
    Engine::PixelImage picture;
    picture.Resize(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            picture.SetPixel(x, y, {255, 255, 0, 255});
        }
    }
    // The sprite below refers to this picture by its path with the extension, so the file has to
    // exist before Draw.
    WritePicture("Sprite/Pic", picture);
    auto sprite = std::make_shared<Engine::Sprite>("Pic", Engine::Vector2{2, 2});
    sprite->image = "Sprite/Pic.png";
    // A white tint keeps the yellow of the picture; plain white at this spot would mean that the
    // sprite was ignored.
    Make("Pic", {20, 40}, {20, 20}, {1, 1, 1, 1})->sprite = sprite;
    Make("Hidden", {70, 40}, {20, 20}, {1, 0, 0, 1})->GetSceneObject()->SetActive(false);
    const Engine::PixelImage& frame = Draw();
    EXPECT_EQ(frame.Pixel(20, 40), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(frame.Pixel(70, 40), kBlack);
}

TEST_F(CanvasDrawTest, WhatLiesBelowAScrollViewIsClippedToItsViewport) {
    // The view spans x 30..70, rows 30..50.
    SceneObject* view = SceneObject::Create("View", canvas_);
    view->GetTransform().SetPosition({50, 40, 0});
    auto* scroll = view->AddComponent<Canvas::ScrollRect>();
    scroll->size = {40, 20};
    scroll->vertical = false;
    // As large as the target, so the shape that stays visible is that of the clip.
    Make("Wide", {50, 40}, {100, 80}, {1, 0, 0, 1}, view);
    // A sibling of the view at x 5..15, rows 65..75. It would vanish if the clip stayed on for
    // later graphics.
    Make("After", {10, 10}, {10, 10}, {0, 0, 1, 1});
    const Engine::PixelImage& frame = Draw();
    const std::vector<PixelCase> cases = {
        {31, 31, kRed},
        {68, 48, kRed},
        {28, 40, kBlack},
        {72, 40, kBlack},
        {50, 28, kBlack},
        {50, 52, kBlack},
        // The clip ends with the view.
        {10, 70, kBlue},
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(frame.Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    }
}

TEST_F(CanvasDrawTest, TextsShowCentredInTheirRectangleWithoutTags) {
    auto* label = Make<Canvas::RichText>("Label", {50, 40}, {60, 30}, {1, 1, 1, 1});
    // Brightest takes the largest channel, so red letters count as much as white ones.
    label->text = "<color=#ff0000>II</color>";
    label->fontSize = 24;
    const Engine::PixelImage& frame = Draw();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"II"}));
    // Drawn in the middle of the rectangle (x 20..80, rows 25..55), not at its edges.
    EXPECT_GT(Brightest(frame, 40, 30, 60, 50), 200);
    // Letters set from the left edge of the rectangle would leave light here.
    EXPECT_EQ(Brightest(frame, 20, 25, 35, 55), 0);
    EXPECT_EQ(Brightest(frame, 0, 0, 100, 24), 0);
}

TEST_F(CanvasDrawTest, AFieldShowsItsDimmedPlaceholderItsTextAndACaretWhileFocused) {
    // The box is black and spans x 5..95, rows 20..60, so light found in that area comes from the
    // text.
    auto* box = Make("Field", {50, 40}, {90, 40}, {0, 0, 0, 1});
    auto* field = box->GetSceneObject()->AddComponent<Canvas::InputField>();
    field->placeholder = "EE";
    field->textColor = {1, 1, 1, 1};
    const Engine::PixelImage& empty = Draw();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"EE"}));
    // Measured before the next Draw, as the frame is held by reference. The bounds below bracket
    // half of 255, about 128.
    const int dimmed = Brightest(empty, 5, 20, 95, 60);
    EXPECT_GT(dimmed, 100);
    EXPECT_LT(dimmed, 160);

    field->text = "EE";
    const Engine::PixelImage& typed = Draw();
    EXPECT_GT(Brightest(typed, 5, 20, 95, 60), 240);
    field->Focus();
    // The caret is part of the text command, so it is checked in the list rather than in the
    // pixels.
    Draw();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"EE|"}));
}

}  // namespace
