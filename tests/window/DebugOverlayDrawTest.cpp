/*
 * Renders the debug GUI as a layer over a scene and reads the pixels back. The blue scene is added
 * to the FrameRenderer before GameLayers, so the GUI lands on top of it. The GUI frame is
 * completed, from BeginFrame to EndFrame, before RenderFrame draws it.
 */
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/app/Application.h"
#include "engine/gui/DebugGui.h"
#include "engine/render/PixelImage.h"
#include "window/FrameRenderer.h"
#include "window/GameLayers.h"

namespace {

using Engine::DebugGui;

class DebugOverlayDrawTest : public BrixelTest::OffscreenFixture {
  protected:
    void TearDown() override {
        // Application and DebugGui keep static state, and a GUI frame left behind would upset the
        // test that expects none.
        Engine::Application::Reset();
        DebugGui::Reset();
    }
    Window::FrameRenderer frames_{target_};
};

TEST_F(DebugOverlayDrawTest, TheLastGuiFrameIsDrawnOnTopClippedToItsWindow) {
    frames_.AddProducer([](Engine::DrawList& list, int, int) {
        Engine::DrawCommand& under = list.Add(Engine::DrawCommand::Kind::FillRect);
        under.rect = {0, 0, 100, 80};
        under.color = {0, 0, 1, 1};
    });
    Window::GameLayers::AddTo(frames_);
    DebugGui::BeginFrame();
    DebugGui::BeginWindow({10, 10, 40, 30}, "");
    // Wider than its window: the part outside stays unpainted.
    DebugGui::Button({0, 0, 80, 30}, "");
    DebugGui::EndWindow();
    DebugGui::EndFrame();
    frames_.RenderFrame();
    Engine::PixelImage shot;
    ASSERT_TRUE(target_.ReadLastFrame(shot));
    // The button's grey over the window's dark panel over the scene's blue.
    const auto inside = shot.Pixel(20, 20);
    // Blue is slightly above red because a little of the scene shows through the panel and the
    // button.
    EXPECT_NEAR(inside[0], 71, 4);
    EXPECT_NEAR(inside[2], 76, 4);
    // x 70 lies within the full width of the button (10..90) but right of the window, which ends
    // at 50. The point (5, 5) is outside both.
    EXPECT_EQ(shot.Pixel(70, 20), (BrixelTest::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(shot.Pixel(5, 5), (BrixelTest::Rgba{0, 0, 255, 255}));
}

TEST_F(DebugOverlayDrawTest, NothingIsDrawnWithoutAGuiFrame) {
    Window::GameLayers::AddTo(frames_);
    frames_.RenderFrame();
    // Without a GUI frame the layers add no commands, not even an empty panel.
    EXPECT_EQ(frames_.LastList().Size(), 0u);
}

}  // namespace
