#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/PixelImage.h"
#include "support/TempDir.h"
#include "support/UnreachableSettings.h"
#include "window/PngFile.h"

namespace {

// The loading screen's bar, as the screen package places it on the 720 x 1280 design: x 80,
// y 1090, 560 x 40. The window's screenshot is 405 x 720, so every design unit is 0.5625 pixels.
constexpr float kPixelsPerUnit = 405.0f / 720.0f;
constexpr float kBarLeft = 80 * kPixelsPerUnit;
constexpr float kBarWidth = 560 * kPixelsPerUnit;
constexpr int kBarMiddleRow = static_cast<int>((1090 + 20) * kPixelsPerUnit);

bool SameColour(const std::array<std::uint8_t, 4>& a, const std::array<std::uint8_t, 4>& b) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(int{a[static_cast<std::size_t>(i)]} - int{b[static_cast<std::size_t>(i)]}) >
            8) {
            return false;
        }
    }
    return true;
}

// The game as a player starts it in a window, with a server address where nothing answers, so
// that the start-up waits for the server with its bar at 30.
class LoadingScreenshotTest : public ::testing::Test {
  protected:
    BrixelTest::TempDir dir{"brixel-loading-shot"};
};

TEST_F(LoadingScreenshotTest, BarIsFilledToThirtyPercentWhileTheServerIsAwaited) {
    const std::filesystem::path shot = dir.Path() / "loading.png";
    const std::string command = std::string("timeout 120 ") + BRIXEL_EXE + " --frames 60" +
                                " --data-dir " + (dir.Path() / "data").string() + " --settings " +
                                BrixelTest::WriteUnreachableSettings(dir.Path()).string() +
                                " --screenshot " + shot.string() + " > " +
                                (dir.Path() / "out.txt").string() + " 2>&1";
    ASSERT_EQ(0, std::system(command.c_str()));

    Engine::PixelImage image;
    std::string error;
    ASSERT_TRUE(Window::PngFile::Read(shot, image, error)) << error;
    ASSERT_EQ(405, image.width);
    ASSERT_EQ(720, image.height);

    const int left = static_cast<int>(kBarLeft) + 1;
    const auto fill = image.Pixel(left, kBarMiddleRow);
    const auto track = image.Pixel(static_cast<int>(kBarLeft + kBarWidth * 0.8f), kBarMiddleRow);
    ASSERT_FALSE(SameColour(fill, track)) << "the bar's fill and its track look alike";
    int end = left;
    while (end < image.width && SameColour(image.Pixel(end, kBarMiddleRow), fill)) {
        ++end;
    }
    // The turning marker rides the end of the fill, centred on it, and covers it.
    const auto marker = image.Pixel(end + 2, kBarMiddleRow);
    ASSERT_FALSE(SameColour(marker, track)) << "no marker where the fill ends";
    int markerEnd = end;
    while (markerEnd < image.width && SameColour(image.Pixel(markerEnd, kBarMiddleRow), marker)) {
        ++markerEnd;
    }
    EXPECT_NEAR(0.3f * kBarWidth, (end + markerEnd) / 2.0f - kBarLeft, 2.0f);
    // The empty part is the track all the way past half the bar.
    EXPECT_TRUE(SameColour(
        track, image.Pixel(static_cast<int>(kBarLeft + kBarWidth * 0.35f), kBarMiddleRow)));
}

}  // namespace
