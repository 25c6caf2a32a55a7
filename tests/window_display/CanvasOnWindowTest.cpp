/*
 * Drives a canvas UI through a real window by queueing SDL events, then checks the pixels drawn
 * and the listeners fired. SetUp builds the scene the tests share, and a test acts on it by
 * pushing input and running frames, since a queued event has no effect until a frame handles it.
 * Two coordinate systems meet here: objects are placed in canvas units from the centre of the
 * canvas, while clicks and pixel checks use window pixels from the top left. The scroll and
 * toolkit tests add their own objects to the shared scene before sending input.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "WindowFixture.h"
#include "canvas/Button.h"
#include "canvas/CanvasRoot.h"
#include "canvas/CanvasScaler.h"
#include "canvas/Graphic.h"
#include "canvas/InputField.h"
#include "canvas/LayoutGroup.h"
#include "canvas/ScrollRect.h"
#include "engine/input/EventSystem.h"
#include "engine/input/StandaloneInputModule.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Root.h"
#include "toolkit/Window.h"
#include "window/GameLayers.h"

namespace {

using Engine::SceneObject;
using Rgba = std::array<std::uint8_t, 4>;

// A y-down canvas laid out for 720 x 1280 on the 405 x 720 window (a factor of 0.5625), with
// the engine's event system: a red image, a blue button, an entry field and a scroll view.
class CanvasOnWindowTest : public BrixelTest::WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Window::GameLayers::Connect(*window_);
        SceneObject* events = SceneObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        canvas_ = SceneObject::Create("Canvas");
        canvas_->AddComponent<Canvas::CanvasScaler>();
        canvas_->AddComponent<Canvas::CanvasRoot>();
        // Window pixels x 33.75..146.25, y 118.125..151.875.
        Make("Red", {-200, -400}, {200, 60}, {1, 0, 0, 1});
        // Window pixels x 270..360, y 506.25..551.25.
        button_ = Make("Button", {200, 300}, {160, 80}, {0, 0, 1, 1})
                      ->GetSceneObject()
                      ->AddComponent<Canvas::Button>();
        // The listeners capture the fixture and count in its members, so a test reads clicks_ and
        // ended_ after the frames that handle its input.
        button_->onClick.AddListener([this] { ++clicks_; });
        // Window pixels x 90..315, y 337.5..382.5.
        field_ = Make("Field", {0, 0}, {400, 80}, {1, 1, 1, 1})
                     ->GetSceneObject()
                     ->AddComponent<Canvas::InputField>();
        field_->onEndEdit.AddListener([this] { ++ended_; });
        // The new objects get frames of their own here, so that a test can capture the picture or
        // click at once.
        RunFrames(2);
    }
    void TearDown() override {
        // The focus is dropped through a static call, not through field_, and this happens before
        // the base class destroys the window.
        Canvas::InputField::ClearFocus();
        WindowFixture::TearDown();
    }

    // Places an image by its centre, in units from the centre of its parent. For the button at
    // (200, 300) with size 160 x 80, the left edge is 360 + 200 - 80 = 480 units, which is pixel
    // 270, and the top is 640 + 300 - 40 = 900 units, which is pixel 506.25. Without a parent
    // argument the image goes directly on the canvas.
    Canvas::Image* Make(const char* name, Engine::Vector2 at, Engine::Vector2 size,
                        Engine::Color color, SceneObject* parent = nullptr) {
        SceneObject* go = SceneObject::Create(name, parent != nullptr ? parent : canvas_);
        go->GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto* image = go->AddComponent<Canvas::Image>();
        image->size = size;
        image->color = color;
        return image;
    }
    // Queues the press and the release together before any frame runs, so both are already waiting
    // when the first frame starts.
    void Click(int x, int y) {
        PushButton(true, x, y);
        PushButton(false, x, y);
        RunFrames(2);
    }
    void PushWheel(int x, int y, float notches) {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = SDL_GetWindowID(window_->Target().NativeWindow());
        // The whole-number field loses any fraction of a notch: 0.5 becomes 0 here, while preciseY
        // below keeps 0.5.
        event.wheel.y = static_cast<Sint32>(notches);
        event.wheel.preciseY = notches;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        event.wheel.mouseX = x;
        event.wheel.mouseY = y;
        SDL_PushEvent(&event);
    }

    SceneObject* canvas_ = nullptr;
    Canvas::Button* button_ = nullptr;
    Canvas::InputField* field_ = nullptr;
    int clicks_ = 0;
    int ended_ = 0;
};

TEST_F(CanvasOnWindowTest, TheCanvasIsDrawnScaledWithItsYDownTheWindow) {
    Engine::PixelImage frame;
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot(frame));
    struct Case {
        int x, y;
        Rgba colour;
    };
    // The points lie a few pixels inside or outside the edges, because the scaled edges fall on
    // fractions of a pixel. For example, the red image starts at x 33.75, so 36 is red and 31 is
    // still black.
    const std::vector<Case> cases = {
        {36, 120, {255, 0, 0, 255}}, {144, 150, {255, 0, 0, 255}},    {31, 135, {0, 0, 0, 255}},
        {90, 154, {0, 0, 0, 255}},   {272, 508, {0, 0, 255, 255}},    {358, 549, {0, 0, 255, 255}},
        {315, 555, {0, 0, 0, 255}},  {92, 340, {255, 255, 255, 255}}, {87, 360, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame.Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    }
}

TEST_F(CanvasOnWindowTest, AClickOnTheWindowReachesTheCanvasButtonUnderIt) {
    // These two points are near opposite corners of the button, so a wrong scale or a flipped y
    // would lose at least one of them.
    Click(274, 510);
    Click(356, 548);
    Click(365, 530);  // beside it
    Click(315, 556);  // below it
    EXPECT_EQ(clicks_, 2);
}

TEST_F(CanvasOnWindowTest, TypingGoesToTheFocusedFieldUntilReturnOrATapElsewhere) {
    PushText("lost");  // nothing has the focus yet
    RunFrames(1);
    Click(200, 360);
    ASSERT_TRUE(field_->IsFocused());
    PushText("ab");
    PushKey(true, SDLK_BACKSPACE);
    // This is one character of two UTF-8 bytes. The backspace before it took the "b" away, which
    // leaves "a" followed by this character.
    PushText("\xC3\xA9");
    PushKey(true, SDLK_RETURN);
    RunFrames(1);
    EXPECT_EQ(field_->text, "a\xC3\xA9");
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_EQ(ended_, 1);
    // Return has ended the edit, so this text must be dropped and the field must keep its value.
    PushText("z");
    RunFrames(1);
    EXPECT_EQ(field_->text, "a\xC3\xA9");

    Click(200, 360);
    ASSERT_TRUE(field_->IsFocused());
    Click(200, 600);  // on nothing of the canvas
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_EQ(ended_, 2);
}

TEST_F(CanvasOnWindowTest, TheWheelOverAScrollViewScrollsItsContent) {
    // A view 400 x 200 at (0, 400): window pixels x 90..315, y 528.75..641.25.
    Canvas::Image* view = Make("View", {0, 400}, {400, 200}, {0, 0, 0, 1});
    auto* scroll = view->GetSceneObject()->AddComponent<Canvas::ScrollRect>();
    // Six rows of 100 units in a view 200 high leave the content room to move, so the 120 expected
    // below is a plain wheel step and not the end of the range.
    scroll->size = {400, 200};
    SceneObject* content = SceneObject::Create("Content", view->GetSceneObject());
    content->AddComponent<Canvas::LayoutGroup>();
    scroll->content = content;
    for (int i = 0; i < 6; ++i) {
        Make("Row", {0, 0}, {400, 100}, {0, 1, 0, 1}, content);
    }
    RunFrames(1);
    // A negative notch count moves the content forward. Two notches give 120, which is 60 units a
    // notch.
    PushWheel(200, 600, -2);
    RunFrames(2);
    EXPECT_FLOAT_EQ(scroll->Scroll().y, 120);
    PushWheel(30, 600, -2);  // beside the view
    RunFrames(2);
    EXPECT_FLOAT_EQ(scroll->Scroll().y, 120);
    // Five notches back would be 300 units, more than the 120 scrolled so far, so the offset must
    // stop at 0 and not become negative.
    PushWheel(200, 600, 5);
    RunFrames(2);
    EXPECT_FLOAT_EQ(scroll->Scroll().y, 0);
}

// A toolkit object that counts the presses that reach it.
class Pad : public Toolkit::Object {
  public:
    // Draws nothing, so the canvas picture stays as it was; presses are counted by the listeners
    // the test adds.
    void Draw(Toolkit::DrawContext&) override {}
};

TEST_F(CanvasOnWindowTest, APressOnACanvasGraphicDoesNotReachTheToolkitBelowIt) {
    Toolkit::Root* root = Toolkit::Root::Create();
    auto window = std::make_unique<Toolkit::Window>();
    window->SetSize(720, 1280);
    // The whole stage, under the canvas.
    auto pad = std::make_unique<Pad>();
    pad->SetSize(720, 1280);
    // The raw pointer is taken before ownership moves to the window's content pane, and is valid
    // until the root is destroyed.
    Pad* under = pad.get();
    window->ContentPane()->AddChild(std::move(pad));
    root->ShowWindow(std::move(window));
    RunFrames(2);
    int began = 0;
    int clicks = 0;
    under->OnTouchBegin().Add([&began](Toolkit::EventContext&) { ++began; });
    under->OnClick().Add([&clicks](Toolkit::EventContext&) { ++clicks; });
    Click(300, 530);  // the canvas button
    Click(200, 600);  // the toolkit alone
    // Pressed beside the canvas, released on it: the whole gesture is the toolkit's.
    PushButton(true, 200, 600);
    // The pointer ends over the canvas button, yet clicks_ must not rise, because the press began
    // on the toolkit.
    PushMotion(300, 530);
    PushButton(false, 300, 530);
    RunFrames(2);
    // The canvas fixture's TearDown does not destroy the toolkit root, so the test does it, while
    // the counters its listeners refer to still exist.
    Toolkit::Root::Destroy();
    EXPECT_EQ(clicks_, 1);
    // The click at (200, 600) and the drag that starts there give two presses and two clicks; the
    // click on the canvas button adds to clicks_ alone.
    EXPECT_EQ(began, 2);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
