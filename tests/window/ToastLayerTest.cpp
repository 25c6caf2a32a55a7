#include <gtest/gtest.h>

#include <string_view>

#include "OffscreenFixture.h"
#include "engine/render/PixelImage.h"
#include "host/Toast.h"
#include "support/EngineFixture.h"
#include "window/FrameRenderer.h"
#include "window/GameLayers.h"

namespace {

// The host's toast in the game's layers, on a picture of the design's shape.
class ToastLayerTest : public BrixelTest::OffscreenFixture {
  protected:
    void TearDown() override { Host::Toast::Clear(); }
    // The text commands of the last frame.
    int TextsOf(std::string_view text) const {
        int n = 0;
        for (const Engine::DrawCommand& c : frames_.LastList().Commands()) {
            n += c.kind == Engine::DrawCommand::Kind::Text && c.text == text ? 1 : 0;
        }
        return n;
    }

    BrixelTest::EngineHarness engine_;
    Window::FrameRenderer frames_{target_};
};

TEST_F(ToastLayerTest, AShowingToastIsDrawnNearTheBottomAndGoesAfterItsTime) {
    Window::GameLayers::AddTo(frames_);
    Host::Toast::Show("At least $100 to redeem, come on!");
    frames_.RenderFrame();
    EXPECT_EQ(TextsOf("At least $100 to redeem, come on!"), 1);
    Engine::PixelImage shot;
    ASSERT_TRUE(target_.ReadLastFrame(shot));
    // The dark strip left of the text's middle, in the lower part of the picture.
    const Engine::DrawCommand& strip = frames_.LastList().Commands().front();
    EXPECT_GT(strip.rect.y, kHeight / 2.0f);
    EXPECT_LT(strip.rect.y + strip.rect.height, static_cast<float>(kHeight));
    EXPECT_NE(shot.Pixel(static_cast<int>(strip.rect.x) + 1,
                         static_cast<int>(strip.rect.y + strip.rect.height / 2)),
              BrixelTest::kBlack);

    engine_.Runtime().RunFor(Host::Toast::ShortSeconds + 0.1);
    frames_.RenderFrame();
    EXPECT_EQ(frames_.LastList().Size(), 0u);
}

}  // namespace
