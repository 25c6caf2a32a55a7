/*
 * Runs the screenshot manager against a fake 4 x 3 screen registered with ScreenCapture, so that a
 * capture can be checked pixel by pixel. Asking for a capture reads nothing yet; the reader lambda
 * is called while a frame runs, and the writer lambda then keeps the image and path it is handed.
 * Tests therefore set the manager's fields, ask for a capture, run one frame and only then look at
 * the recorded state.
 */
#include "presentation/media/ScreenshotMgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "engine/app/LogConsole.h"
#include "engine/render/ScreenCapture.h"

namespace {

using Engine::PixelImage;
using Engine::ScreenCapture;
using QuorelCore::ScreenshotMgr;

// A 4 x 3 screen whose pixel (x, y) is (10x, 10y, 7, 100), with a writer that keeps what it was
// given and writes a file (the window's real PNG writer sits above the layers under test).
class ScreenshotMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    void SetUp() override {
        // The token stands for this reader and writer pair. TearDown gives it back because both
        // lambdas capture the fixture and must not be called after it is gone.
        token = ScreenCapture::Register(
            {[this](PixelImage& out) {
                 ++reads;
                 out.Resize(4, 3);
                 for (int y = 0; y < 3; ++y) {
                     for (int x = 0; x < 4; ++x) {
                         out.SetPixel(x, y,
                                      {static_cast<std::uint8_t>(10 * x),
                                       static_cast<std::uint8_t>(10 * y), 7, 100});
                     }
                 }
                 return true;
             },
             [this](const PixelImage& image, const std::filesystem::path& path) {
                 written = image;
                 writtenPath = path;
                 // These bytes only make the file exist for the check on disk; the pixels are
                 // checked through the kept image.
                 std::ofstream(path, std::ios::binary) << "png";
                 return true;
             }});
        mgr = ScreenshotMgr::Instance();
    }
    void TearDown() override { ScreenCapture::Unregister(token); }

    int token = 0;
    int reads = 0;
    PixelImage written;
    std::filesystem::path writtenPath;
    ScreenshotMgr* mgr = nullptr;
};

TEST_F(ScreenshotMgrTest, TheDefaultsAreTheWholeDesignScreenAsScreenshotPng) {
    EXPECT_EQ(mgr->fileName, "Screenshot.png");
    EXPECT_EQ(mgr->captureX, 0);
    EXPECT_EQ(mgr->captureY, 0);
    EXPECT_EQ(mgr->captureWidth, 720);
    EXPECT_EQ(mgr->captureHeight, 1280);
}

TEST_F(ScreenshotMgrTest, AWholeCaptureWaitsForTheEndOfTheFrameAndWritesTheFrame) {
    mgr->CaptureScreenshot();
    EXPECT_EQ(reads, 0);  // not before the frame is drawn
    RunFrames(1);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(mgr->LastCaptureSucceeded());
    EXPECT_EQ(writtenPath, ScreenshotMgr::ScreenshotFolder() / "Screenshot.png");
    EXPECT_TRUE(std::filesystem::exists(writtenPath));
    EXPECT_EQ(written.width, 4);
    // Alpha is still 100 here, whereas a custom capture turns it into 255.
    EXPECT_EQ(written.Pixel(3, 2)[3], 100);  // the frame as drawn
    std::filesystem::remove(writtenPath);
}

TEST_F(ScreenshotMgrTest, ACustomCaptureCopiesItsRectangleOpaqueAndCutAtTheScreensEdge) {
    mgr->fileName = "Part.png";
    mgr->captureX = 1;
    mgr->captureY = 1;
    // Of the ten columns asked for from x = 1, the 4-wide screen has only 1, 2 and 3, hence the
    // written width of 3.
    mgr->captureWidth = 10;  // past the right edge
    mgr->captureHeight = 1;
    mgr->CustomCaptureScreenshot();
    RunFrames(1);
    ASSERT_TRUE(mgr->LastCaptureSucceeded());
    EXPECT_EQ(writtenPath, ScreenshotMgr::CustomCaptureFolder() / "Part.png");
    ASSERT_EQ(written.width, 3);
    ASSERT_EQ(written.height, 1);
    // Pixel (0, 0) of the result is screen pixel (1, 1), so red and green are both 10. Pixel (2,
    // 0) is screen pixel (3, 1), which gives 30 and 10.
    EXPECT_EQ(written.Pixel(0, 0), (std::array<std::uint8_t, 4>{10, 10, 7, 255}));
    EXPECT_EQ(written.Pixel(2, 0), (std::array<std::uint8_t, 4>{30, 10, 7, 255}));
    std::filesystem::remove(writtenPath);
}

TEST_F(ScreenshotMgrTest, ARectangleOffTheScreenWritesNothingAndWarns) {
    // Column 50 lies beyond the 4 columns, so cutting at the edge leaves nothing and the writer is
    // not called.
    mgr->captureX = 50;
    mgr->CustomCaptureScreenshot();
    RunFrames(1);
    EXPECT_FALSE(mgr->LastCaptureSucceeded());
    EXPECT_TRUE(writtenPath.empty());
    EXPECT_FALSE(Log().Texts(Engine::LogType::Warning).empty());
}

TEST_F(ScreenshotMgrTest, WithNothingDrawingTheScreenACaptureFailsWithAWarning) {
    // TearDown passes the same token again, so Unregister has to accept one that is already gone.
    ScreenCapture::Unregister(token);
    mgr->CaptureScreenshot();
    mgr->CustomCaptureScreenshot();
    RunFrames(1);
    EXPECT_FALSE(mgr->LastCaptureSucceeded());
    // Both requests were waiting for the same frame, and each one warns for itself.
    EXPECT_EQ(Log().Texts(Engine::LogType::Warning).size(), 2u);
}

}  // namespace
