/*
 * Puts a toolkit stage with one red rectangle on the game window and checks that drawing, clicks
 * and typing agree on where things are. Objects are placed in design units from the top left of
 * the stage, while the tests sample and press in window pixels, so each position goes through the
 * 0.5625 factor. Input is queued as SDL events and handled when frames run, after which the tests
 * read listener results or the text field's state.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "WindowFixture.h"
#include "engine/render/ScreenCapture.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Root.h"
#include "toolkit/TextInput.h"
#include "toolkit/Window.h"
#include "window/GameLayers.h"

namespace {

using Rgba = std::array<std::uint8_t, 4>;

// A toolkit object that fills its rectangle with one colour.
class Swatch : public Toolkit::Object {
  public:
    explicit Swatch(Engine::Color colour) : colour_(colour) {}
    void Draw(Toolkit::DrawContext& context) override {
        // No rectangle is passed with the command; the pixel test expects the fill to cover just
        // the object's own position and size.
        context.Add(Engine::DrawCommand::Kind::FillRect, colour_);
    }

  private:
    Engine::Color colour_;
};

// The toolkit's stage on the window: design 720 x 1280 shown at 405 x 720 (a factor of 0.5625).
class ToolkitOnWindowTest : public BrixelTest::WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Window::GameLayers::Connect(*window_);
        root_ = Toolkit::Root::Create();
        auto window = std::make_unique<Toolkit::Window>();
        window->SetSize(720, 1280);
        auto swatch = std::make_unique<Swatch>(Engine::Color{1, 0, 0, 1});
        swatch->SetPosition(100, 200);
        swatch->SetSize(200, 100);
        // The window's content pane becomes the owner, so swatch_ is valid only until the root is
        // destroyed in TearDown.
        swatch_ = swatch.get();
        window->ContentPane()->AddChild(std::move(swatch));
        root_->ShowWindow(std::move(window));
        RunFrames(2);
    }
    void TearDown() override {
        // Destroying the root here keeps a stage from one test out of the next.
        Toolkit::Root::Destroy();
        WindowFixture::TearDown();
    }
    Toolkit::Root* root_ = nullptr;
    Swatch* swatch_ = nullptr;
};

TEST_F(ToolkitOnWindowTest, StageIsDrawnScaledToTheContent) {
    Engine::PixelImage frame;
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot(frame));
    // The swatch covers (56.25, 112.5) to (168.75, 168.75) in target pixels.
    struct Case {
        int x, y;
        Rgba colour;
    };
    // Two points lie just inside opposite corners, and the other four lie off the left, right, top
    // and bottom edges in that order.
    const std::vector<Case> cases = {
        {58, 114, {255, 0, 0, 255}}, {167, 167, {255, 0, 0, 255}}, {54, 140, {0, 0, 0, 255}},
        {171, 140, {0, 0, 0, 255}},  {100, 110, {0, 0, 0, 255}},   {100, 171, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame.Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    }
}

TEST_F(ToolkitOnWindowTest, AClickOnTheWindowReachesTheToolkitObjectUnderIt) {
    std::vector<Toolkit::Object*> began;
    // Storing the initiator, and not just a count, shows that the event names the swatch itself as
    // the object pressed.
    swatch_->OnTouchBegin().Add(
        [&began](Toolkit::EventContext& context) { began.push_back(context.initiator); });
    int clicks = 0;
    swatch_->OnClick().Add([&clicks](Toolkit::EventContext&) { ++clicks; });
    // Pixel (100, 140) is stage point (177.8, 248.9), inside the swatch, which spans 100 to 300
    // and 200 to 300. Pixel x 30 is stage x 53.3, left of it.
    PushButton(true, 100, 140);
    PushButton(false, 100, 140);
    PushButton(true, 30, 140);  // beside it
    PushButton(false, 30, 140);
    RunFrames(2);
    EXPECT_EQ(began, (std::vector<Toolkit::Object*>{swatch_}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ToolkitOnWindowTest, TypingGoesToTheFocusedTextInputAfterATapOnIt) {
    auto input = std::make_unique<Toolkit::TextInput>();
    input->SetPosition(100, 600);
    input->SetSize(400, 80);
    Toolkit::TextInput* field = input.get();
    int submitted = 0;
    field->onSubmit.Add([&submitted](Toolkit::TextInput&) { ++submitted; });
    // The swatch's parent is the content pane, so the input joins the same stage and uses the same
    // coordinates.
    swatch_->Parent()->AddChild(std::move(input));
    RunFrames(1);
    PushText("lost");  // nothing has the focus yet
    RunFrames(1);
    // The input covers pixels (56.25, 337.5) to (281.25, 382.5).
    PushButton(true, 150, 360);
    PushButton(false, 150, 360);
    RunFrames(2);
    ASSERT_TRUE(field->HasFocus());
    PushText("ab");
    PushText("c");
    // Takes away only the "c" that arrived last, so the two-byte character that follows lands
    // after "ab".
    PushKey(true, SDLK_BACKSPACE);
    PushText("\xC3\xA9");
    PushKey(true, SDLK_RETURN);
    RunFrames(1);
    // The text typed before the tap must be missing, and Return must submit without adding a
    // character.
    EXPECT_EQ(field->Text(), "ab\xC3\xA9");
    EXPECT_EQ(submitted, 1);
}

}  // namespace
