/*
 * Renders frames through a FrameRenderer whose producers fill a draw list, then checks the
 * target's pixels, the order of the calls, the log and the screenshots. Each RenderFrame runs the
 * producers in the order they were added and draws their joint list. Two pieces of global state
 * are involved: the engine's screen size, which RenderFrame sets, and the registered screen
 * capture, which needs a rendered frame before it can write a file.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/app/Application.h"
#include "engine/render/ScreenCapture.h"
#include "window/FrameRenderer.h"
#include "window/PngFile.h"

namespace {

using BrixelTest::kBlack;
using BrixelTest::Rgba;
using Kind = Engine::DrawCommand::Kind;

class FrameRendererTest : public BrixelTest::OffscreenFixture {
  protected:
    // RenderFrame changes the engine's global screen size, so it is reset for the tests that
    // follow.
    void TearDown() override { Engine::Application::Reset(); }
    // Being a member of the derived class, it is built after the fixture's target_ and destroyed
    // before it, so its reference to the target stays valid.
    Window::FrameRenderer frames_{target_};
};

// The second producer sees a size of 1 in both frames, which shows that the list is emptied in
// between; otherwise the second frame would report 3. The overlap from 30 to 59 is blue because
// the later producer draws on top.
TEST_F(FrameRendererTest, ProducersFillOneListInOrderAtTheTargetSize) {
    std::vector<std::string> calls;
    frames_.AddProducer([&](Engine::DrawList& list, int width, int height) {
        calls.push_back("scene " + std::to_string(width) + "x" + std::to_string(height));
        list.Add(Kind::FillRect).rect = {0, 0, 60, 60};
    });
    frames_.AddProducer([&](Engine::DrawList& list, int, int) {
        calls.push_back("toolkit after " + std::to_string(list.Size()));
        Engine::DrawCommand& over = list.Add(Kind::FillRect);
        over.rect = {30, 30, 60, 40};
        over.color = {0, 0, 1, 1};
    });
    frames_.RenderFrame();
    frames_.RenderFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 100x80", "toolkit after 1", "scene 100x80",
                                               "toolkit after 1"}));
    Engine::PixelImage shot;
    ASSERT_TRUE(target_.ReadLastFrame(shot));
    EXPECT_EQ(shot.Pixel(10, 10), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(shot.Pixel(40, 40), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(shot.Pixel(95, 5), kBlack);
}

TEST_F(FrameRendererTest, EngineScreenSizeFollowsTheTarget) {
    // A size different from the target's, so that the checks pass only if RenderFrame overwrites
    // it.
    Engine::Application::SetScreenSize(1080, 1920);
    frames_.RenderFrame();
    EXPECT_EQ(Engine::Application::ScreenWidth(), kWidth);
    EXPECT_EQ(Engine::Application::ScreenHeight(), kHeight);
}

// The failing producer comes first, so an exception that ended the frame would leave the white
// fill out. The exception's text must reach the log.
TEST_F(FrameRendererTest, AFailingProducerLeavesTheOthersDrawn) {
    frames_.AddProducer([](Engine::DrawList&, int, int) { throw std::runtime_error("broken"); });
    frames_.AddProducer([](Engine::DrawList& list, int, int) {
        list.Add(Kind::FillRect).rect = {0, 0, 100, 80};
    });
    frames_.RenderFrame();
    Engine::PixelImage shot;
    ASSERT_TRUE(target_.ReadLastFrame(shot));
    EXPECT_EQ(shot.Pixel(50, 40), (Rgba{255, 255, 255, 255}));
    EXPECT_TRUE(log_.HasContaining("broken"));
}

TEST_F(FrameRendererTest, ScreenshotWritesTheLastFrameAsPng) {
    BrixelTest::TempDir dir;
    frames_.RegisterScreenCapture();
    // No frame exists yet, so the capture has to fail without leaving a file behind.
    EXPECT_FALSE(Engine::ScreenCapture::CaptureScreenshotAsPNG(dir.Path() / "early.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "early.png"));
    Engine::Color color{1, 0, 0, 1};
    // The colour is captured by reference, so changing it between the two frames makes them
    // differ, and a green file proves that the last frame was saved.
    frames_.AddProducer([&color](Engine::DrawList& list, int, int) {
        Engine::DrawCommand& c = list.Add(Kind::FillRect);
        c.rect = {0, 0, 50, 80};
        c.color = color;
    });
    frames_.RenderFrame();
    color = {0, 1, 0, 1};
    frames_.RenderFrame();
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshotAsPNG(dir.Path() / "shot.png"));
    Engine::PixelImage read;
    std::string error;
    ASSERT_TRUE(Window::PngFile::Read(dir.Path() / "shot.png", read, error)) << error;
    EXPECT_EQ(read.width, kWidth);
    EXPECT_EQ(read.height, kHeight);
    EXPECT_EQ(read.Pixel(10, 10), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(read.Pixel(60, 10), kBlack);
}

TEST_F(FrameRendererTest, ScreenshotIntoAMissingFolderFailsWithAnError) {
    frames_.RegisterScreenCapture();
    // With a frame available, the missing folder is what makes the capture fail.
    frames_.RenderFrame();
    EXPECT_FALSE(Engine::ScreenCapture::CaptureScreenshotAsPNG("/nonexistent/folder/shot.png"));
    EXPECT_TRUE(log_.HasContaining("/nonexistent/folder/shot.png"));
}

TEST_F(FrameRendererTest, CaptureEndsWithTheRenderer) {
    {
        // Leaving the scope destroys the renderer, which must withdraw its capture; a later
        // request would otherwise reach a dead object.
        Window::FrameRenderer shortLived(target_);
        shortLived.RegisterScreenCapture();
        EXPECT_TRUE(Engine::ScreenCapture::Available());
    }
    EXPECT_FALSE(Engine::ScreenCapture::Available());
}

}  // namespace
