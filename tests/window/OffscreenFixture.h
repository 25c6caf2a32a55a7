#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "window/Drawer.h"
#include "window/OffscreenTarget.h"
#include "window/SdlLibrary.h"

namespace BrixelTest {

using Rgba = std::array<std::uint8_t, 4>;

inline constexpr Rgba kBlack{0, 0, 0, 255};

// An off-screen target of 100 x 80 pixels with a drawer, a captured log and
// an empty resource folder of its own.
class OffscreenFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 80;

    OffscreenFixture();
    ~OffscreenFixture() override;

    void SetUp() override;

    // Draws the list as one frame and returns what the target then holds.
    const Engine::PixelImage& DrawFrame(const Engine::DrawList& list);
    Engine::DrawCommand& Add(Engine::DrawCommand::Kind kind, Engine::PixelRect rect,
                             Engine::Color color = Engine::Color::White());
    // Writes a picture as "<resources>/<path>.png".
    void WritePicture(const std::string& path, const Engine::PixelImage& image) const;
    void WriteFile(const std::string& relativePath, const std::string& content) const;

    const std::filesystem::path& Resources() const { return resources_.Path(); }

    LogCapture log_;
    TempDir resources_{"brixel-window"};
    Window::SdlLibrary library_{Window::SdlLibrary::Parts::Fonts};
    Window::OffscreenTarget target_{kWidth, kHeight};
    Window::Drawer drawer_{target_.Renderer()};
    Engine::DrawList list_;
    Engine::PixelImage frame_;
};

// Whether two pixels differ by at most `tolerance` in every channel.
bool Near(Rgba a, Rgba b, int tolerance = 2);
std::string Describe(Rgba pixel);

}  // namespace BrixelTest
