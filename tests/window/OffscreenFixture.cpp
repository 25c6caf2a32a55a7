/*
 * Sets up the off-screen drawing that the window tests share: a command goes into list_, DrawFrame
 * renders it and copies the pixels into frame_, and pictures or other files are written below the
 * temporary resource root.
 */
#include "OffscreenFixture.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/storage/Resources.h"
#include "window/PngFile.h"

namespace BrixelTest {

OffscreenFixture::OffscreenFixture() {
    // Members are built before this body runs, so the temporary folder already exists.
    Engine::Resources::SetRoot(resources_.Path());
}

OffscreenFixture::~OffscreenFixture() = default;

// These checks cannot sit in the constructor, because ASSERT_TRUE returns from the function on
// failure.
void OffscreenFixture::SetUp() {
    ASSERT_TRUE(library_.Ok()) << library_.Error();
    ASSERT_TRUE(target_.Ok()) << target_.Error();
}

// The reference is to frame_, so the next call overwrites what it shows. The pixels are read back
// only after EndFrame.
const Engine::PixelImage& OffscreenFixture::DrawFrame(const Engine::DrawList& list) {
    EXPECT_TRUE(target_.BeginFrame());
    drawer_.Draw(list, kWidth, kHeight);
    target_.EndFrame();
    EXPECT_TRUE(target_.ReadLastFrame(frame_));
    return frame_;
}

Engine::DrawCommand& OffscreenFixture::Add(Engine::DrawCommand::Kind kind, Engine::PixelRect rect,
                                           Engine::Color color) {
    Engine::DrawCommand& command = list_.Add(kind);
    command.rect = rect;
    command.color = color;
    return command;
}

void OffscreenFixture::WritePicture(const std::string& path,
                                    const Engine::PixelImage& image) const {
    const std::filesystem::path file = resources_.Path() / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    if (!Window::PngFile::Write(file, image, error)) {
        throw std::runtime_error(error);
    }
}

void OffscreenFixture::WriteFile(const std::string& relativePath,
                                 const std::string& content) const {
    const std::filesystem::path file = resources_.Path() / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the content is written out
    // before a test draws.
    std::ofstream(file, std::ios::binary) << content;
}

bool Near(Rgba a, Rgba b, int tolerance) {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])) > tolerance) {
            return false;
        }
    }
    return true;
}

std::string Describe(Rgba pixel) {
    return "(" + std::to_string(pixel[0]) + "," + std::to_string(pixel[1]) + "," +
           std::to_string(pixel[2]) + "," + std::to_string(pixel[3]) + ")";
}

}  // namespace BrixelTest
