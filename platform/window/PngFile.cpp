/*
 * Reads and writes whole PNG files through libpng's simplified interface, with the PngImage holder
 * releasing libpng's state on each way out. Reading goes in two steps, header then pixels, so the
 * size can be checked before memory is taken.
 */
#include "window/PngFile.h"

#include <png.h>

#include <cstring>

namespace Window {
namespace {

// The simplified libpng interface keeps the error jumps inside libpng.
struct PngImage {
    png_image image;
    PngImage() {
        // libpng expects a zeroed structure with the version set before its first call.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

// Bounds what one file may make us allocate.
constexpr png_uint_32 kMaxSide = 16384;

}  // namespace

bool PngFile::Read(const std::filesystem::path& path, Engine::PixelImage& out, std::string& error) {
    PngImage png;
    if (png_image_begin_read_from_file(&png.image, path.c_str()) == 0) {
        error = path.string() + ": " + png.image.message;
        return false;
    }
    // At the limit a picture takes 16384 x 16384 x 4 bytes, which is 1 GiB.
    if (png.image.width == 0 || png.image.height == 0 || png.image.width > kMaxSide ||
        png.image.height > kMaxSide) {
        error = path.string() + ": unsupported picture size";
        return false;
    }
    // Set between the two steps, this makes the second one convert to RGBA.
    png.image.format = PNG_FORMAT_RGBA;
    out.Resize(static_cast<int>(png.image.width), static_cast<int>(png.image.height));
    if (png_image_finish_read(&png.image, nullptr, out.rgba.data(), 0, nullptr) == 0) {
        error = path.string() + ": " + png.image.message;
        // Drops partly decoded rows. The earlier failures return before out is touched.
        out.Resize(0, 0);
        return false;
    }
    return true;
}

bool PngFile::Write(const std::filesystem::path& path, const Engine::PixelImage& image,
                    std::string& error) {
    // libpng gets a bare pointer, so the buffer must match the size exactly: 2 x 3 pixels need 24
    // bytes.
    if (image.Empty() ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = path.string() + ": no picture to write";
        return false;
    }
    PngImage png;
    png.image.width = static_cast<png_uint_32>(image.width);
    png.image.height = static_cast<png_uint_32>(image.height);
    png.image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&png.image, path.c_str(), 0, image.rgba.data(), 0, nullptr) == 0) {
        error = path.string() + ": " + png.image.message;
        return false;
    }
    return true;
}

}  // namespace Window
