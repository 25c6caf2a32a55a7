// brixel_artgen: draws the placeholder art into a resource folder.
//   brixel_artgen <resource folder>
// Blocks are squares of the five block colours with a star of a lighter tint;
// the screens get plain white shapes to tint.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "Painter.h"
#include "window/PngFile.h"

namespace {

using Artgen::Painter;
using Artgen::Rgba;

// The block colours 1 to 5, as the board tints its score texts.
constexpr Rgba kBlockColours[] = {
    {0x2b, 0x9f, 0xff, 0xff}, {0x54, 0xeb, 0x2e, 0xff}, {0xfe, 0xc8, 0x08, 0xff},
    {0xcd, 0x33, 0xff, 0xff}, {0xff, 0x29, 0x61, 0xff},
};
constexpr int kBlockSize = 64;
constexpr int kShapeSize = 64;

// Moves the three colour channels towards `with` by `amount` (0 to 1) and keeps the alpha of
// `colour`. Fractions are cut off: 43 towards 255 by 0.55 is 159.6 and becomes 159.
Rgba Mix(Rgba colour, Rgba with, float amount) {
    Rgba out = colour;
    for (int i = 0; i < 3; ++i) {
        out[i] = static_cast<std::uint8_t>(colour[i] + (with[i] - colour[i]) * amount);
    }
    return out;
}

bool Save(const std::filesystem::path& root, const std::string& name, Painter& painter) {
    const std::filesystem::path file = root / (name + ".png");
    std::error_code made;
    // Names such as "Sprite/Block/star_1" need their folders first. A folder that already exists
    // is no error.
    std::filesystem::create_directories(file.parent_path(), made);
    std::string error;
    // `made` is tested first, so no write is tried without its folder, and the message below comes
    // from whichever step failed.
    if (made || !Window::PngFile::Write(file, painter.Image(), error)) {
        std::fprintf(stderr, "brixel_artgen: %s\n",
                     made ? (file.string() + ": " + made.message()).c_str() : error.c_str());
        return false;
    }
    return true;
}

bool DrawBlocks(const std::filesystem::path& root) {
    constexpr Rgba kWhite{255, 255, 255, 255};
    constexpr Rgba kBlack{0, 0, 0, 255};
    bool ok = true;
    for (int i = 0; i < 5; ++i) {
        const Rgba colour = kBlockColours[i];
        const std::string number = std::to_string(i + 1);
        Painter block(kBlockSize);
        // The darker square goes down first; the plain one, inset four pixels further, leaves it
        // showing as a rim.
        block.RoundedRect(1, 8, Mix(colour, kBlack, 0.35f));
        block.RoundedRect(5, 6, colour);
        // Save stands before `ok` so that it runs even after an earlier failure: every picture is
        // tried and every fault printed.
        ok = Save(root, "Sprite/Block/icon_star_" + number, block) && ok;
        Painter star(kBlockSize);
        // The star gets a picture of its own, transparent around it, rather than being painted on
        // the block.
        star.Star(10, Mix(colour, kWhite, 0.55f));
        ok = Save(root, "Sprite/Block/star_" + number, star) && ok;
    }
    return ok;
}

bool DrawShapes(const std::filesystem::path& root) {
    constexpr Rgba kWhite{255, 255, 255, 255};
    Painter square(kShapeSize);
    // Filled directly, so the square is opaque up to its borders with no smoothed edge.
    square.Fill(kWhite);
    Painter rounded(kShapeSize);
    rounded.RoundedRect(0, 12, kWhite);
    Painter circle(kShapeSize);
    circle.Disc(0, kWhite);
    Painter frame(kShapeSize);
    // Only a band of four pixels is painted; the middle stays transparent.
    frame.Frame(4, 8, kWhite);
    bool ok = Save(root, "Sprite/Shape/Square", square);
    ok = Save(root, "Sprite/Shape/RoundedRect", rounded) && ok;
    ok = Save(root, "Sprite/Shape/Circle", circle) && ok;
    return Save(root, "Sprite/Shape/Frame", frame) && ok;
}

// The card road's pictures: the PayPal and Amazon cards, the hand of the tips page and its
// three step pictures.
bool DrawPpCardArt(const std::filesystem::path& root) {
    constexpr Rgba kPayPal{0, 112, 186, 255};
    constexpr Rgba kAmazon{255, 153, 0, 255};
    constexpr Rgba kHand{255, 224, 178, 255};
    constexpr Rgba kSteps[] = {{76, 175, 80, 255}, {33, 150, 243, 255}, {233, 30, 99, 255}};
    Painter paypal(kShapeSize);
    paypal.RoundedRect(0, 10, kPayPal);
    Painter amazon(kShapeSize);
    amazon.RoundedRect(0, 10, kAmazon);
    Painter hand(kShapeSize);
    // Inset 8 of a 64 pixel picture gives a disc of radius 24, clear of the borders.
    hand.Disc(8, kHand);
    bool ok = Save(root, "Image/PpCard/pp_card", paypal);
    ok = Save(root, "Image/PpCard/amazon_card", amazon) && ok;
    ok = Save(root, "Image/PpCard/hand", hand) && ok;
    for (int i = 0; i < 3; ++i) {
        Painter step(kShapeSize);
        // With no inset the disc has radius 32 and touches all four sides.
        step.Disc(0, kSteps[i]);
        ok = Save(root, "Image/pp_tips_img_round_" + std::to_string(i + 1), step) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brixel_artgen <resource folder>\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    // Unlike the saves within a group, the groups stop at the first that fails: later ones are not
    // drawn.
    const bool ok = DrawBlocks(root) && DrawShapes(root) && DrawPpCardArt(root);
    return ok ? 0 : 1;
}
