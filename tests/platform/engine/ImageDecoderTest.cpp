/*
 * Decodes small PNG and JPEG pictures from memory and checks size, pixels and the error text on
 * failure. Good pictures come from the test image folder, and most of the bad ones are made by
 * cutting or altering those same bytes. The bad inputs run through one parameterised test, which
 * also checks that a failed decode empties the caller's image.
 */
#include "engine/render/ImageDecoder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "support/TestImages.h"

namespace {

using Engine::ImageDecoder;
using Engine::PixelImage;
using Rgba = std::array<std::uint8_t, 4>;

// JPEG is lossy: each channel within this of what was encoded.
void ExpectNear(const Rgba& actual, const Rgba& expected, int tolerance) {
    // The bytes are promoted to int before the subtraction, so a difference can be negative and
    // abs sees its true size.
    for (int i = 0; i < 4; ++i) {
        EXPECT_LE(std::abs(actual[i] - expected[i]), tolerance) << "channel " << i;
    }
}

TEST(ImageDecoderTest, APngGivesItsPixelsAsRgbaRowsFromTheTop) {
    PixelImage image;
    std::string error;
    ASSERT_TRUE(ImageDecoder::Decode(BrixelTest::ReadTestImage("quad.png"), image, error)) << error;
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.Pixel(0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(image.Pixel(1, 1), (Rgba{255, 0, 0, 255}));
    // The half-transparent pixels keep blue at 255 beside alpha 128, so colour isn't multiplied by
    // alpha.
    EXPECT_EQ(image.Pixel(2, 0), (Rgba{0, 0, 255, 128}));
    EXPECT_EQ(image.Pixel(3, 1), (Rgba{0, 0, 255, 128}));
}

TEST(ImageDecoderTest, AJpegGivesOpaqueRgbaPixels) {
    PixelImage image;
    std::string error;
    ASSERT_TRUE(ImageDecoder::Decode(BrixelTest::ReadTestImage("halves.jpg"), image, error))
        << error;
    EXPECT_EQ(image.width, 16);
    EXPECT_EQ(image.height, 8);
    ExpectNear(image.Pixel(2, 3), {255, 0, 0, 255}, 12);
    ExpectNear(image.Pixel(13, 6), {0, 255, 0, 255}, 12);
}

TEST(ImageDecoderTest, ADecoderReusedAfterAFaultStillDecodes) {
    PixelImage image;
    std::string error;
    const std::string jpeg = BrixelTest::ReadTestImage("halves.jpg");
    // Half a JPEG fails partway through. The full decode that follows uses the same image and
    // error objects and must not be affected by what the failure left.
    EXPECT_FALSE(ImageDecoder::Decode(jpeg.substr(0, jpeg.size() / 2), image, error));
    error.clear();
    EXPECT_TRUE(ImageDecoder::Decode(jpeg, image, error)) << error;
    EXPECT_EQ(image.width, 16);
}

struct BadBytes {
    const char* name;
    std::string bytes;
    const char* fault;  // a part of the error text
};

// GoogleTest finds this overload by argument type and prints the short name in place of the raw
// picture bytes.
void PrintTo(const BadBytes& bad, std::ostream* out) {
    *out << bad.name;
}

std::string WithJpegSize(std::string jpeg, int width, int height) {
    // The baseline frame header: FF C0, length (2), precision (1), height, width.
    const auto frame = jpeg.find("\xff\xc0");
    // Both sizes are stored high byte first, starting after 2 marker, 2 length and 1 precision
    // bytes, hence offset 5. A height of 4097 is 0x1001 and is written as 10 01. The input must
    // contain a baseline frame header.
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xff);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xff);
    return jpeg;
}

std::string Flipped(std::string bytes, std::size_t at) {
    // XOR with a value other than zero changes the byte whatever it held before. The position must
    // lie within the bytes.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
    return bytes;
}

std::vector<BadBytes> BadCases() {
    const std::string png = BrixelTest::ReadTestImage("quad.png");
    const std::string jpeg = BrixelTest::ReadTestImage("halves.jpg");
    // The end of a PNG is a 12-byte IEND chunk, preceded by the 4-byte checksum of the chunk
    // before it. Cutting or changing 20 bytes from the end therefore reaches past both into that
    // chunk's data. A width of zero is expected as a JPEG fault, not as a size refusal.
    return {
        {"Empty", "", "not a PNG or JPEG picture (0 bytes)"},
        {"Text", "<html>not found</html>", "not a PNG or JPEG picture (22 bytes)"},
        {"PngSignatureOnly", png.substr(0, 8), "PNG: "},
        {"PngCutInItsData", png.substr(0, png.size() - 20), "PNG: "},
        {"PngDataCorrupt", Flipped(png, png.size() - 20), "PNG: "},
        {"PngWiderThanTheLimit", BrixelTest::ReadTestImage("wide.png"),
         "picture of 5000 x 1 pixels refused"},
        {"JpegSignatureOnly", jpeg.substr(0, 3), "JPEG: "},
        {"JpegCutInHalf", jpeg.substr(0, jpeg.size() / 2), "JPEG: "},
        {"JpegHigherThanTheLimit", WithJpegSize(jpeg, 16, 4097),
         "picture of 16 x 4097 pixels refused"},
        {"JpegOfNoPixels", WithJpegSize(jpeg, 0, 8), "JPEG: "},
    };
}

class ImageDecoderRefusal : public ::testing::TestWithParam<BadBytes> {};

TEST_P(ImageDecoderRefusal, IsRefusedNamingTheFaultAndLeavesNoPicture) {
    PixelImage image;
    // The image starts with 3 x 3 pixels, so the empty checks below prove that the failed decode
    // cleared it.
    image.Resize(3, 3);
    std::string error;
    EXPECT_FALSE(ImageDecoder::Decode(GetParam().bytes, image, error));
    EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;
    EXPECT_TRUE(image.Empty());
    EXPECT_TRUE(image.rgba.empty());
}

// GoogleTest needs each name to be unique and made of letters and digits, so new cases must follow
// that form.
INSTANTIATE_TEST_SUITE_P(BadBytes, ImageDecoderRefusal, ::testing::ValuesIn(BadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
