/*
 * Decodes PNG and JPEG bytes into RGBA pixels through libpng's simplified interface and libjpeg.
 * Decode picks the decoder by the leading signature bytes, and both decoders check the sides
 * before they size the output. libjpeg reports faults through callbacks, so RunJpeg turns them
 * into a return code that DecodeJpeg maps to a message. Whatever fails, Decode empties the output
 * at the end.
 */
#include "engine/render/ImageDecoder.h"

#include <png.h>
#include <csetjmp>
#include <cstdio>
#include <cstring>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace Engine {
namespace {

constexpr std::uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t JpegSignature[] = {0xff, 0xd8, 0xff};

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::uint8_t (&signature)[N]) {
    // The length is compared first so that memcmp never reads past a short or empty input.
    return bytes.size() >= N && std::memcmp(bytes.data(), signature, N) == 0;
}

bool SideFits(std::uint32_t width, std::uint32_t height, std::string& error) {
    if (width == 0 || height == 0 || width > ImageDecoder::MaxSide ||
        height > ImageDecoder::MaxSide) {
        error = "picture of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels refused (each side 1 to " + std::to_string(ImageDecoder::MaxSide) + ")";
        return false;
    }
    return true;
}

bool DecodePng(std::span<const std::uint8_t> bytes, PixelImage& out, std::string& error) {
    png_image image;
    // libpng requires this structure zeroed, with the version set, before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    // Comes before Resize so that the sides a header claims cannot ask for more than 4096 x 4096 x
    // 4 bytes, 64 MiB.
    if (!SideFits(image.width, image.height, error)) {
        png_image_free(&image);
        return false;
    }
    // Asks libpng to convert to four 8-bit channels whatever the file holds. The row stride of 0
    // passed below means rows packed without gaps.
    image.format = PNG_FORMAT_RGBA;
    out.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
    // Frees the image whether it succeeds or not.
    if (png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) == 0) {
        // The message is an array inside `image` itself, so it can still be read after libpng has
        // freed its own state.
        error = std::string("PNG: ") + image.message;
        return false;
    }
    return true;
}

// libjpeg reports a fatal fault by calling error_exit, which must not return:
// it jumps back to the decoding function. Nothing with a destructor lives in
// that function's frame between setjmp and the jump.
struct JpegFault {
    // Has to stay the first member: the callbacks get only a pointer to it and cast that to the
    // whole JpegFault.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    // A warning about corrupt data (a truncated file, say): the decoder goes
    // on with made-up pixels, which are refused at the end.
    bool corrupt;
};

void OnJpegFatal(j_common_ptr info) {
    auto* fault = reinterpret_cast<JpegFault*>(info->err);
    info->err->format_message(info, fault->message);
    std::longjmp(fault->jump, 1);
}

void OnJpegMessage(j_common_ptr info, int level) {
    auto* fault = reinterpret_cast<JpegFault*>(info->err);
    // Negative levels are warnings, the others trace output. Only the first warning's text is
    // kept.
    if (level < 0 && !fault->corrupt) {
        fault->corrupt = true;
        info->err->format_message(info, fault->message);
    }
}

// 0 when decoded, else 1 with the fault's message in `fault`, 2 when a side
// is out of range (the sides are then in `width` and `height`).
int RunJpeg(std::span<const std::uint8_t> bytes, PixelImage& out, JpegFault& fault,
            std::uint32_t& width, std::uint32_t& height) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&fault.manager);
    // jpeg_std_error fills in the default handlers, so these replacements must come after it.
    fault.manager.error_exit = OnJpegFatal;
    fault.manager.emit_message = OnJpegMessage;
    fault.message[0] = '\0';
    fault.corrupt = false;
    jpeg_create_decompress(&info);
    // setjmp returns 0 when called directly and 1 when OnJpegFatal jumps back, so this branch
    // frees the decompressor after a fatal fault in the calls below.
    if (setjmp(fault.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return 1;
    }
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    width = info.image_width;
    height = info.image_height;
    if (width == 0 || height == 0 || width > ImageDecoder::MaxSide ||
        height > ImageDecoder::MaxSide) {
        jpeg_destroy_decompress(&info);
        return 2;
    }
    // jpeg_read_header chooses a default output colour space, so this has to come after it and
    // before jpeg_start_decompress.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out.Resize(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    // The library advances output_scanline by the rows it delivers. At a width of 100 the stride
    // is 400, so row 3 starts at byte 1200.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgba.data() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return fault.corrupt ? 1 : 0;
}

bool DecodeJpeg(std::span<const std::uint8_t> bytes, PixelImage& out, std::string& error) {
    JpegFault fault;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    switch (RunJpeg(bytes, out, fault, width, height)) {
        case 0:
            return true;
        case 2:
            // The sides are already known to be out of range; this call writes the message and
            // returns false.
            return SideFits(width, height, error);
        default:
            error = std::string("JPEG: ") + fault.message;
            return false;
    }
}

}  // namespace

bool ImageDecoder::Decode(std::span<const std::uint8_t> bytes, PixelImage& out,
                          std::string& error) {
    bool decoded = false;
    if (StartsWith(bytes, PngSignature)) {
        decoded = DecodePng(bytes, out, error);
    } else if (StartsWith(bytes, JpegSignature)) {
        decoded = DecodeJpeg(bytes, out, error);
    } else {
        error = "not a PNG or JPEG picture (" + std::to_string(bytes.size()) + " bytes)";
    }
    // A failed decode may already have sized `out` and written rows, all of them for a JPEG
    // refused only for its warnings.
    if (!decoded) {
        out = PixelImage{};
    }
    return decoded;
}

bool ImageDecoder::Decode(std::string_view bytes, PixelImage& out, std::string& error) {
    return Decode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                bytes.size()),
                  out, error);
}

}  // namespace Engine
