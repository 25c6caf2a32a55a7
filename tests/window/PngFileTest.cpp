/*
 * Checks PNG writing and reading against libpng's simplified API, so that a fault shared by our
 * writer and reader cannot cancel itself out. Pictures go through files in a temporary folder, and
 * failures must return false with an error that names the file.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "window/PngFile.h"

namespace {

using Window::PngFile;

// Reads a PNG with libpng's own reader, apart from ours.
std::vector<std::uint8_t> ReadWithLibpng(const std::filesystem::path& file, int& width,
                                         int& height) {
    // The simplified API wants the structure zeroed and its version set before the first call. On
    // failure the result is empty.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> pixels;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        return pixels;
    }
    // Set between the two read calls: it asks libpng to convert to RGBA, and PNG_IMAGE_SIZE
    // depends on it. A 7 x 5 picture then needs 7 * 5 * 4 = 140 bytes.
    image.format = PNG_FORMAT_RGBA;
    pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        pixels.clear();
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return pixels;
}

// Neighbouring pixels differ and alpha falls with x, so swapped axes, mixed channels or lost alpha
// show up. For large sizes the casts wrap modulo 256: x = 7 gives 280, stored as 24.
Engine::PixelImage Gradient(int width, int height) {
    Engine::PixelImage image;
    image.Resize(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.SetPixel(
                x, y,
                {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 30),
                 static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(255 - x * 20)});
        }
    }
    return image;
}

TEST(PngFileTest, WrittenPictureReadsBackExactlyWithItsAlpha) {
    BrixelTest::TempDir dir;
    const Engine::PixelImage image = Gradient(7, 5);
    std::string error;
    ASSERT_TRUE(PngFile::Write(dir.Path() / "g.png", image, error)) << error;
    int width = 0;
    int height = 0;
    EXPECT_EQ(ReadWithLibpng(dir.Path() / "g.png", width, height), image.rgba);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 5);
    Engine::PixelImage back;
    ASSERT_TRUE(PngFile::Read(dir.Path() / "g.png", back, error)) << error;
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 5);
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(PngFileTest, GreyPictureIsReadAsOpaqueRgba) {
    BrixelTest::TempDir dir;
    // Row by row, so (1, 0) is 128 and (0, 1) is 255. The grey value is repeated in red, green and
    // blue, and the absent alpha becomes 255.
    const std::vector<std::uint8_t> grey = {0, 128, 255, 64};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = PNG_FORMAT_GRAY;
    const std::filesystem::path file = dir.Path() / "grey.png";
    ASSERT_NE(png_image_write_to_file(&image, file.c_str(), 0, grey.data(), 0, nullptr), 0);
    Engine::PixelImage back;
    std::string error;
    ASSERT_TRUE(PngFile::Read(file, back, error)) << error;
    EXPECT_EQ(back.Pixel(1, 0), (std::array<std::uint8_t, 4>{128, 128, 128, 255}));
    EXPECT_EQ(back.Pixel(0, 1), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
}

TEST(PngFileTest, BadFilesAreRefusedNamingTheFile) {
    BrixelTest::TempDir dir;
    std::ofstream(dir.Path() / "text.png") << "plain text, no picture";
    // A real PNG cut short after its header.
    std::string error;
    ASSERT_TRUE(PngFile::Write(dir.Path() / "whole.png", Gradient(40, 40), error)) << error;
    std::ifstream whole(dir.Path() / "whole.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(whole)), {});
    // The signature takes 8 bytes and the header chunk 25, so 60 bytes keep the header whole and
    // break off in what follows. The size can still be read, but the pixels cannot.
    std::ofstream(dir.Path() / "cut.png", std::ios::binary) << bytes.substr(0, 60);
    for (const char* name : {"missing.png", "text.png", "cut.png"}) {
        Engine::PixelImage out;
        // Cleared each round, so a name found below comes from this file's failure.
        error.clear();
        EXPECT_FALSE(PngFile::Read(dir.Path() / name, out, error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

// An empty picture must not leave a file behind, and missing parent folders are not created on the
// caller's behalf.
TEST(PngFileTest, WritingAnEmptyPictureOrIntoAMissingFolderFails) {
    BrixelTest::TempDir dir;
    std::string error;
    EXPECT_FALSE(PngFile::Write(dir.Path() / "empty.png", Engine::PixelImage{}, error));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "empty.png"));
    error.clear();
    EXPECT_FALSE(PngFile::Write(dir.Path() / "no" / "such" / "x.png", Gradient(2, 2), error));
    EXPECT_NE(error.find("x.png"), std::string::npos) << error;
}

}  // namespace
