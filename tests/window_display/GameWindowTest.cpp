/*
 * Checks how the game window maps between its own pixels and the content area that keeps the
 * design's aspect. The tests resize the window or queue SDL events, run frames, and then read the
 * engine's screen size, a screenshot, the key state or the fixture's pointer log. Window
 * coordinates start at the top left and include the bars, screenshots hold the content alone, and
 * pointer events count from the content's bottom left. Typed text takes a separate path, to a sink
 * of three callbacks.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "window/PngFile.h"

namespace {

using Kind = Engine::DrawCommand::Kind;
using Strings = std::vector<std::string>;
using Rgba = std::array<std::uint8_t, 4>;

class GameWindowTest : public BrixelTest::WindowFixture {
  protected:
    // Paints the whole content white, with a red square at the content's top left.
    void PaintMarkers() {
        // Commands are painted in the order they are added, so the white fill must come before the
        // red corner. The fill sets no colour and relies on the command's default, which the tests
        // read back as white.
        window_->Frames().AddProducer([](Engine::DrawList& list, int width, int height) {
            list.Add(Kind::FillRect).rect = {0, 0, static_cast<float>(width),
                                             static_cast<float>(height)};
            Engine::DrawCommand& corner = list.Add(Kind::FillRect);
            corner.rect = {0, 0, 10, 10};
            corner.color = {1, 0, 0, 1};
        });
    }
};

TEST_F(GameWindowTest, OpensAtTheDesignSizeAndSetsTheScreenSize) {
    RunFrames(1);
    EXPECT_EQ(window_->Target().Width(), 405);
    EXPECT_EQ(window_->Target().Height(), 720);
    EXPECT_EQ(Engine::Application::ScreenWidth(), 405);
    EXPECT_EQ(Engine::Application::ScreenHeight(), 720);
}

TEST_F(GameWindowTest, AWiderWindowKeepsTheContentAspectBetweenBars) {
    PaintMarkers();
    ResizeWindow(810, 720);
    const Window::Letterbox::Area& content = window_->Target().Layout().Content();
    // The height allows a factor of 1, so the content stays 405 wide. The bars share 810 - 405 =
    // 405 pixels, and the left one gets 202 of them, as 202.5 is cut to a whole pixel.
    EXPECT_EQ(content, (Window::Letterbox::Area{202, 0, 405, 720}));
    EXPECT_EQ(Engine::Application::ScreenWidth(), 405);
    EXPECT_EQ(Engine::Application::ScreenHeight(), 720);
    Engine::PixelImage frame;
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot(frame));
    EXPECT_EQ(frame.width, 405);
    EXPECT_EQ(frame.height, 720);
    EXPECT_EQ(frame.Pixel(5, 5), (Rgba{255, 0, 0, 255}));
    // This is the last pixel of the content, so a bar showing up in the captured picture would be
    // noticed here.
    EXPECT_EQ(frame.Pixel(404, 719), (Rgba{255, 255, 255, 255}));
}

TEST_F(GameWindowTest, ScreenshotOfTheWindowIsItsLastFrameAsPng) {
    PaintMarkers();
    RunFrames(1);
    BrixelTest::TempDir dir;
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshotAsPNG(dir.Path() / "window.png"));
    Engine::PixelImage read;
    std::string error;
    ASSERT_TRUE(Window::PngFile::Read(dir.Path() / "window.png", read, error)) << error;
    EXPECT_EQ(read.width, 405);
    EXPECT_EQ(read.height, 720);
    // The square covers pixels 0 to 9, so (9, 9) is its last red pixel and (10, 10) the first
    // white one.
    EXPECT_EQ(read.Pixel(9, 9), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(read.Pixel(10, 10), (Rgba{255, 255, 255, 255}));
}

TEST_F(GameWindowTest, MouseButtonsBecomePointerEventsInContentPixelsFromTheBottomLeft) {
    ResizeWindow(810, 720);  // the content starts at x = 202
    PushButton(true, 212, 700);
    PushMotion(222, 690);
    PushButton(false, 222, 690);
    PushButton(true, 300, 100, SDL_BUTTON_RIGHT);
    PushButton(false, 300, 100, SDL_BUTTON_RIGHT);
    RunFrames(2);
    // Positions are pixel centres with y turned over: x is 212 - 202 + 0.5 = 10.5 and y is 720 -
    // 700 - 0.5 = 19.5. The left button is pointer 0 and the right one pointer 1.
    EXPECT_EQ(PointerLog(),
              (Strings{"Down 0 at 10.5,19.5", "Move 0 at 20.5,29.5", "Up 0 at 20.5,29.5",
                       "Down 1 at 98.5,619.5", "Up 1 at 98.5,619.5"}));
}

TEST_F(GameWindowTest, APressOnABarTouchesNothingButADragOntoABarStillEnds) {
    ResizeWindow(810, 720);
    PushButton(true, 100, 300);  // on the left bar
    // Moving onto the content does not start a gesture that was pressed on a bar, so neither this
    // motion nor the release is logged.
    PushMotion(250, 300);
    PushButton(false, 250, 300);
    PushButton(true, 210, 300);  // on the content, released on the left bar
    // Window x 20 lies left of the content, so the position is held at the first content pixel,
    // 0.5. The release is still delivered, and the pointer does not stay down.
    PushMotion(20, 300);
    PushButton(false, 20, 300);
    RunFrames(2);
    EXPECT_EQ(PointerLog(),
              (Strings{"Down 0 at 8.5,419.5", "Move 0 at 0.5,419.5", "Up 0 at 0.5,419.5"}));
}

TEST_F(GameWindowTest, MotionWithoutAButtonIsNoPointerEvent) {
    PushMotion(50, 50);
    PushMotion(60, 60);
    RunFrames(2);
    EXPECT_TRUE(PointerLog().empty());
}

TEST_F(GameWindowTest, EscapeIsTheEngineKey) {
    PushKey(true, SDLK_ESCAPE);
    RunFrames(2);
    // GetKey reports a held state: it is still true two frames after the press, and turns false
    // only once the release is handled.
    EXPECT_TRUE(Engine::Input::GetKey(Engine::KeyCode::Escape));
    PushKey(false, SDLK_ESCAPE);
    RunFrames(2);
    EXPECT_FALSE(Engine::Input::GetKey(Engine::KeyCode::Escape));
}

TEST_F(GameWindowTest, ClosingTheWindowQuitsTheApplication) {
    PushQuit();
    RunFrames(1);
    EXPECT_TRUE(Runtime().HasQuit());
}

TEST_F(GameWindowTest, TypedTextGoesToTheTextSink) {
    Strings typed;
    // The callbacks are, in order, for text, backspace and submit. They write to one list, so the
    // test also checks the order between text and keys.
    window_->Input().SetTextSink({[&typed](std::string_view text) { typed.emplace_back(text); },
                                  [&typed] { typed.emplace_back("<backspace>"); },
                                  [&typed] { typed.emplace_back("<submit>"); }});
    PushText("ab");
    PushText("\xC3\xA9");
    PushKey(true, SDLK_BACKSPACE);
    // The release of the key must add no second "<backspace>" to the list.
    PushKey(false, SDLK_BACKSPACE);
    PushKey(true, SDLK_RETURN);
    RunFrames(1);
    EXPECT_EQ(typed, (Strings{"ab", "\xC3\xA9", "<backspace>", "<submit>"}));
}

}  // namespace
