/*
 * Checks that screen captures go through whichever capturer is registered, and that they fail with
 * a warning when there is none. FakeScreen supplies the two functions a capturer consists of, one
 * to read a frame and one to write an image, and records the writes. Tests register it, capture,
 * then unregister with the token they were given, so that none stays behind for the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ScreenCapture.h"
#include "support/LogCapture.h"

namespace {

using Engine::PixelImage;
using Engine::ScreenCapture;

// A capturer whose frame is a 1 x 1 picture of `shade`, recording what it wrote.
struct FakeScreen {
    std::uint8_t shade = 0;
    bool drawn = true;
    std::vector<std::string> written;
    // Both functions hold `this`, so the FakeScreen must stay in place until its capturer is
    // unregistered or replaced.
    ScreenCapture::Capturer Capturer() {
        return {[this](PixelImage& out) {
                    if (!drawn) {
                        return false;
                    }
                    out.Resize(1, 1);
                    out.SetPixel(0, 0, {shade, shade, shade, 255});
                    return true;
                },
                [this](const PixelImage& image, const std::filesystem::path& path) {
                    // Records the path with the first channel of the pixel, so "a.png:7" proves
                    // that the frame just read is the one written.
                    written.push_back(path.string() + ":" + std::to_string(image.Pixel(0, 0)[0]));
                    return true;
                }};
    }
};

class ScreenCaptureTest : public ::testing::Test {
  protected:
    BrixelTest::LogCapture log_;
};

TEST_F(ScreenCaptureTest, WithoutACapturerEveryCaptureFailsWithAWarning) {
    PixelImage image;
    EXPECT_FALSE(ScreenCapture::Available());
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(image));
    EXPECT_FALSE(ScreenCapture::CaptureScreenshotAsPNG("shot.png"));
    EXPECT_FALSE(ScreenCapture::WritePNG(image, "part.png"));
    // The three capture and write calls warn once each; asking Available logs nothing.
    EXPECT_EQ(log_.Texts(Engine::LogType::Warning).size(), 3u);
}

TEST_F(ScreenCaptureTest, CaptureReadsTheFrameThenWritesIt) {
    FakeScreen screen;
    screen.shade = 7;
    const int token = ScreenCapture::Register(screen.Capturer());
    ASSERT_TRUE(ScreenCapture::CaptureScreenshotAsPNG("a.png"));
    // Makes reading the frame fail. The writer isn't called then, so the list keeps its one entry,
    // and the log names the file that wasn't made.
    screen.drawn = false;
    EXPECT_FALSE(ScreenCapture::CaptureScreenshotAsPNG("b.png"));
    EXPECT_EQ(screen.written, (std::vector<std::string>{"a.png:7"}));
    EXPECT_TRUE(log_.HasContaining("b.png"));
    ScreenCapture::Unregister(token);
    EXPECT_FALSE(ScreenCapture::Available());
}

TEST_F(ScreenCaptureTest, UnregisteringAReplacedCapturerKeepsTheNewOne) {
    FakeScreen first;
    FakeScreen second;
    second.shade = 9;
    const int old = ScreenCapture::Register(first.Capturer());
    const int current = ScreenCapture::Register(second.Capturer());
    // The second Register replaced the first capturer, so the old token no longer matches and is
    // ignored. Otherwise a late clean-up by the former owner would remove its successor.
    ScreenCapture::Unregister(old);
    PixelImage image;
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(image));
    EXPECT_EQ(image.Pixel(0, 0)[0], 9);
    ScreenCapture::Unregister(current);
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(image));
}

}  // namespace
