// brixel_boardshot SHOT.png OUTPUT.txt: checks a screenshot of `brixel --test-scene board`
// against the board the run printed ("board:" then ten rows of colour digits, the top row
// first): every cell shows its block's colour where the block must stand. Test support.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"
#include "window/PngFile.h"

namespace {

// The block sprites' colours 1 to 5.
constexpr std::array<std::array<int, 3>, 5> kColours{{{0x2b, 0x9f, 0xff},
                                                      {0x54, 0xeb, 0x2e},
                                                      {0xfe, 0xc8, 0x08},
                                                      {0xcd, 0x33, 0xff},
                                                      {0xff, 0x29, 0x61}}};
// The test scene's camera shows 12.8 world units over the 720 pixel height, centred on the board.
constexpr double kPixelsPerUnit = 720.0 / 12.8;
constexpr double kCellPitch = 0.715;
// Corners of a block's coloured face, off its star: 13 pixels along both axes from the centre.
constexpr int kCornerOffset = 13;
constexpr int kTolerance = 8;

std::vector<std::string> ReadBoard(const char* path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line) && line != "board:") {
    }
    std::vector<std::string> rows;
    while (rows.size() < 10 && std::getline(in, line)) {
        rows.push_back(line);
    }
    return rows;
}

bool Matches(const std::array<std::uint8_t, 4>& pixel, const std::array<int, 3>& colour) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(pixel[static_cast<std::size_t>(i)] - colour[static_cast<std::size_t>(i)]) >
            kTolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brixel_boardshot SHOT.png OUTPUT.txt\n");
        return 2;
    }
    Engine::PixelImage image;
    std::string error;
    if (!Window::PngFile::Read(argv[1], image, error)) {
        std::fprintf(stderr, "brixel_boardshot: %s\n", error.c_str());
        return 1;
    }
    const std::vector<std::string> rows = ReadBoard(argv[2]);
    if (rows.size() != 10) {
        std::fprintf(stderr, "brixel_boardshot: no board of ten rows in %s\n", argv[2]);
        return 1;
    }
    int wrong = 0;
    for (int y = 0; y < 10; ++y) {
        const std::string& row = rows[static_cast<std::size_t>(9 - y)];
        for (int x = 0; x < 10; ++x) {
            const int digit =
                x < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(x)] - '0' : -1;
            if (digit < 1 || digit > 5) {
                std::fprintf(stderr, "cell %d,%d: no colour printed\n", x, y);
                ++wrong;
                continue;
            }
            const double cx = image.width / 2.0 + (x - 4.5) * kCellPitch * kPixelsPerUnit;
            const double cy = image.height / 2.0 - (y - 4.5) * kCellPitch * kPixelsPerUnit;
            for (int sign : {-1, 1}) {
                const int px = static_cast<int>(cx) + sign * kCornerOffset;
                const int py = static_cast<int>(cy) + sign * kCornerOffset;
                const auto pixel = image.Pixel(px, py);
                if (!Matches(pixel, kColours[static_cast<std::size_t>(digit - 1)])) {
                    std::fprintf(stderr, "cell %d,%d colour %d: pixel %d,%d is %02x%02x%02x\n", x,
                                 y, digit, px, py, pixel[0], pixel[1], pixel[2]);
                    ++wrong;
                }
            }
        }
    }
    if (wrong > 0) {
        return 1;
    }
    std::printf("brixel_boardshot: all 100 cells show their colours\n");
    return 0;
}
