/*
 * Queues drawing commands, renders them into a small off-screen target and checks the pixels that
 * come back. A test adds commands to the shared list_ and adjusts them through the returned
 * reference; DrawFrame renders the list and reads the result into frame_; ExpectPixel and LitBox
 * then look at frame_, so they describe the latest frame only. DrawFrame does not empty list_, so
 * a test that wants a different second frame clears it first. Picture, font and warning checks
 * also rely on the fixture's resource folder, its log and the drawer's text cache.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/app/LogConsole.h"

namespace {

using BrixelTest::Describe;
using BrixelTest::kBlack;
using BrixelTest::Near;
using BrixelTest::Rgba;
using Kind = Engine::DrawCommand::Kind;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};

class DrawerTest : public BrixelTest::OffscreenFixture {
  protected:
    // Reads frame_, so a DrawFrame has to come first. The tolerance applies to each channel and
    // absorbs rounding; a mismatch is recorded without ending the test, so one run can show
    // several wrong pixels.
    void ExpectPixel(int x, int y, Rgba expected, int tolerance = 2) {
        const Rgba seen = frame_.Pixel(x, y);
        EXPECT_TRUE(Near(seen, expected, tolerance))
            << "at (" << x << "," << y << ") saw " << Describe(seen) << ", wanted "
            << Describe(expected);
    }
    // The box of pixels brighter than `threshold` in any channel; empty when none.
    struct Box {
        // The edges start inside out, so the first lit pixel sets all four through min and max.
        // They are inclusive: 10 to 39 is 30 pixels wide. With nothing lit, left stays INT_MAX and
        // right -1, which satisfy many one-sided checks, so look at lit first.
        int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
        int lit = 0;
    };
    Box LitBox(int threshold = 96) const {
        Box box;
        for (int y = 0; y < frame_.height; ++y) {
            for (int x = 0; x < frame_.width; ++x) {
                const Rgba p = frame_.Pixel(x, y);
                // Alpha is left out of the maximum, because the black background is opaque too and
                // would count as lit.
                if (std::max({p[0], p[1], p[2]}) > threshold) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                    ++box.lit;
                }
            }
        }
        return box;
    }
    // A 2 x 2 picture: red, green on top; blue, white below.
    void WriteQuad(const std::string& path) const {
        // Four different colours, so that a flip or a quarter turn cannot pass for the plain
        // picture.
        Engine::PixelImage quad;
        quad.Resize(2, 2);
        quad.SetPixel(0, 0, kRed);
        quad.SetPixel(1, 0, kGreen);
        quad.SetPixel(0, 1, kBlue);
        quad.SetPixel(1, 1, kWhite);
        WritePicture(path, quad);
    }
    int Warnings() const { return static_cast<int>(log_.Texts(Engine::LogType::Warning).size()); }
};

// The rectangle is half-open: x runs from 10 to 10 + 30 - 1 = 39 and y from 20 to 20 + 15 - 1 =
// 34. The samples are two opposite corners and the first pixel beyond each side.
TEST_F(DrawerTest, FillRectCoversExactlyItsPixels) {
    Add(Kind::FillRect, {10, 20, 30, 15}, {1, 0, 0, 1});
    DrawFrame(list_);
    ExpectPixel(10, 20, kRed);
    ExpectPixel(39, 34, kRed);
    ExpectPixel(9, 20, kBlack);
    ExpectPixel(40, 20, kBlack);
    ExpectPixel(10, 19, kBlack);
    ExpectPixel(10, 35, kBlack);
}

// Both squares cover 25 to 49, so (30, 30) shows which one was drawn last, while (10, 10) and (60,
// 60) lie in one square each.
TEST_F(DrawerTest, LaterCommandsDrawOverEarlierOnes) {
    Add(Kind::FillRect, {0, 0, 50, 50}, {1, 0, 0, 1});
    Add(Kind::FillRect, {25, 25, 50, 50}, {0, 0, 1, 1});
    DrawFrame(list_);
    ExpectPixel(10, 10, kRed);
    ExpectPixel(30, 30, kBlue);
    ExpectPixel(60, 60, kBlue);
}

// Half-transparent red over white keeps red at 255 and halves the others: 0 * 0.5 + 255 * 0.5 =
// 127.5, hence 128 with a tolerance of 3. The right half has alpha 0 and must leave the white as
// it was.
TEST_F(DrawerTest, AlphaBlendsOverWhatIsBelow) {
    Add(Kind::FillRect, {0, 0, 100, 80}, Engine::Color::White());
    Add(Kind::FillRect, {0, 0, 50, 80}, {1, 0, 0, 0.5f});
    Add(Kind::FillRect, {50, 0, 50, 80}, {0, 0, 1, 0});
    DrawFrame(list_);
    ExpectPixel(20, 40, {255, 128, 128, 255}, 3);
    ExpectPixel(70, 40, kWhite);
}

// The outer clip spans 10 to 59 both ways, the inner one x 40 to 89 and y 40 to 69, so red may
// appear only from 40 to 59. After one pop the outer clip holds again and cuts the green square to
// 10 to 29; after the second the blue corner is drawn unclipped.
TEST_F(DrawerTest, ClipsNestAsIntersectionsAndPopBack) {
    Add(Kind::PushClip, {10, 10, 50, 50});
    Add(Kind::PushClip, {40, 40, 50, 30});
    Add(Kind::FillRect, {0, 0, 100, 80}, {1, 0, 0, 1});
    Add(Kind::PopClip, {});
    Add(Kind::FillRect, {0, 0, 30, 30}, {0, 1, 0, 1});
    Add(Kind::PopClip, {});
    Add(Kind::FillRect, {90, 0, 10, 10}, {0, 0, 1, 1});
    DrawFrame(list_);
    struct Case {
        int x, y;
        Rgba colour;
    };
    const std::vector<Case> cases = {
        {40, 40, kRed},   {59, 59, kRed},    // the intersection of both clips
        {60, 50, kBlack}, {45, 65, kBlack},  // inside the inner clip only
        {39, 45, kBlack},                    // inside the outer clip only
        {10, 10, kGreen}, {29, 29, kGreen},  // back to the outer clip
        {5, 5, kBlack},                      // the green fill outside the outer clip
        {95, 5, kBlue},                      // no clip left
    };
    for (const Case& c : cases) {
        ExpectPixel(c.x, c.y, c.colour);
    }
}

// The clips have no pixel in common, and that empty intersection has to mean that nothing is
// drawn, not that no clip is set. One pop comes before any push and one is left over after the two
// that match; neither may disturb the green fill at the end.
TEST_F(DrawerTest, DisjointClipsDrawNothingAndAStrayPopIsHarmless) {
    Add(Kind::PopClip, {});
    Add(Kind::PushClip, {0, 0, 20, 20});
    Add(Kind::PushClip, {50, 50, 20, 20});
    Add(Kind::FillRect, {0, 0, 100, 80}, {1, 0, 0, 1});
    Add(Kind::PopClip, {});
    Add(Kind::PopClip, {});
    Add(Kind::PopClip, {});
    Add(Kind::FillRect, {80, 60, 20, 20}, {0, 1, 0, 1});
    DrawFrame(list_);
    // Red would be lit too, so a box that starts at (80, 60) rules it out over the whole frame,
    // not just at sampled points.
    EXPECT_EQ(LitBox().left, 80);
    EXPECT_EQ(LitBox().top, 60);
    ExpectPixel(99, 79, kGreen);
}

// The first frame ends with its clip still pushed. If that clip lived on, the blue fill would stop
// at pixel 9 and (50, 50) would stay black.
TEST_F(DrawerTest, ClipsDoNotLeakIntoTheNextFrame) {
    Add(Kind::PushClip, {0, 0, 10, 10});
    DrawFrame(list_);
    list_.Clear();
    Add(Kind::FillRect, {0, 0, 100, 80}, {0, 0, 1, 1});
    DrawFrame(list_);
    ExpectPixel(50, 50, kBlue);
}

// The centre is (50, 30) with radii 30 and 20. (22, 30) is 28 of 30 along the long axis, so
// inside; the corner (21, 11) gives (29/30)^2 + (19/20)^2, about 1.84, well above the 1 of the
// outline.
TEST_F(DrawerTest, EllipseFillsItsInscribedShapeOnly) {
    Add(Kind::Ellipse, {20, 10, 60, 40}, {0, 1, 0, 1});
    DrawFrame(list_);
    ExpectPixel(50, 30, kGreen);
    ExpectPixel(22, 30, kGreen);  // near the left end of the long axis
    ExpectPixel(50, 12, kGreen);  // near the top of the short axis
    ExpectPixel(21, 11, kBlack);  // the rectangle's corners stay empty
    ExpectPixel(78, 48, kBlack);
    ExpectPixel(50, 52, kBlack);  // outside the rectangle
}

TEST_F(DrawerTest, RotatedRectangleTurnsAboutItsCentre) {
    // A 40 x 10 bar turned 90 degrees stands 10 wide and 40 high about (50, 40).
    Engine::DrawCommand& bar = Add(Kind::FillRect, {30, 35, 40, 10}, {1, 0, 0, 1});
    // Rotation is in degrees. Unturned, the bar would cover x 30 to 69, so the black samples at x
    // 32 and 67 fail if the angle is ignored, and the red ones at y 22 and 57 fail as well.
    bar.rotation = 90;
    DrawFrame(list_);
    ExpectPixel(50, 22, kRed);
    ExpectPixel(50, 57, kRed);
    ExpectPixel(32, 40, kBlack);
    ExpectPixel(67, 40, kBlack);
}

// One transform with the picture it should give. The name becomes part of the test's name, so it
// must be unique in the suite and made of letters, digits or underscores.
struct ImageCase {
    const char* name;
    bool flipX;
    bool flipY;
    float rotation;
    // Colours seen at the centres of the top-left, top-right, bottom-left and bottom-right
    // quarters.
    Rgba topLeft, topRight, bottomLeft, bottomRight;
};

// The parameter lives in a derived fixture, so the plain DrawerTest cases run once and not once
// per transform.
class DrawerImageTest : public DrawerTest, public ::testing::WithParamInterface<ImageCase> {};

// The picture covers 20 to 59, so each of its four pixels becomes a 20 x 20 block, and the samples
// sit mid-block, away from the seams between colours. The two black samples are just outside the
// left and right edges.
TEST_P(DrawerImageTest, PictureLandsOnItsRectangleTurnedAndFlipped) {
    const ImageCase& c = GetParam();
    WriteQuad("Sprite/Test/quad");
    Engine::DrawCommand& image = Add(Kind::Image, {20, 20, 40, 40});
    image.image = "Sprite/Test/quad";
    image.flipX = c.flipX;
    image.flipY = c.flipY;
    image.rotation = c.rotation;
    DrawFrame(list_);
    ExpectPixel(30, 30, c.topLeft);
    ExpectPixel(50, 30, c.topRight);
    ExpectPixel(30, 50, c.bottomLeft);
    ExpectPixel(50, 50, c.bottomRight);
    ExpectPixel(19, 30, kBlack);
    ExpectPixel(60, 50, kBlack);
    EXPECT_EQ(Warnings(), 0);
}

// A positive angle turns clockwise as seen on screen: at 90 degrees the red top-left quarter moves
// to the top right and the blue bottom-left one takes its place. At 180 degrees each colour moves
// to the opposite corner.
INSTANTIATE_TEST_SUITE_P(
    Transforms, DrawerImageTest,
    ::testing::Values(ImageCase{"Plain", false, false, 0, kRed, kGreen, kBlue, kWhite},
                      ImageCase{"FlipX", true, false, 0, kGreen, kRed, kWhite, kBlue},
                      ImageCase{"FlipY", false, true, 0, kBlue, kWhite, kRed, kGreen},
                      ImageCase{"Clockwise90", false, false, 90, kBlue, kRed, kWhite, kGreen},
                      ImageCase{"Half", false, false, 180, kWhite, kBlue, kGreen, kRed}),
    [](const auto& info) { return std::string(info.param.name); });

// The tint multiplies channel by channel: white times (1, 0, 0) is red, green times (1, 0, 0) is
// black.
TEST_F(DrawerTest, ImageIsTintedAndShowsOnlyItsSourcePart) {
    WriteQuad("Sprite/Test/quad");
    Engine::DrawCommand& tinted = Add(Kind::Image, {0, 0, 40, 40}, {1, 0, 0, 1});
    tinted.image = "Sprite/Test/quad";
    // The top-right quarter (green) alone, stretched.
    Engine::DrawCommand& part = Add(Kind::Image, {60, 0, 40, 40});
    part.image = "Sprite/Test/quad";
    // The source is given in fractions of the picture, not pixels: from half the width and the top
    // edge, half as wide and half as high, which is the single pixel (1, 0). The samples close to
    // the corners catch any neighbouring colour bleeding in.
    part.source = {0.5f, 0, 0.5f, 0.5f};
    DrawFrame(list_);
    ExpectPixel(10, 10, kRed);    // red stays red
    ExpectPixel(30, 10, kBlack);  // green loses its green
    ExpectPixel(30, 30, kRed);    // white becomes the tint
    ExpectPixel(61, 1, kGreen);
    ExpectPixel(98, 38, kGreen);
}

// WriteQuad adds ".png" itself, so the file is quad.png, and the command's name must not be looked
// up as quad.png.png.
TEST_F(DrawerTest, PictureNamedWithItsExtensionIsTheSameFile) {
    WriteQuad("Sprite/Test/quad");
    Engine::DrawCommand& image = Add(Kind::Image, {0, 0, 40, 40});
    image.image = "Sprite/Test/quad.png";
    DrawFrame(list_);
    ExpectPixel(10, 10, kRed);
    ExpectPixel(30, 30, kWhite);
    EXPECT_EQ(Warnings(), 0);
}

// The same list is drawn twice, so a single warning shows that the failed lookup is remembered and
// not reported again with each frame.
TEST_F(DrawerTest, MissingPictureShowsMagentaAndWarnsOnce) {
    Engine::DrawCommand& image = Add(Kind::Image, {10, 10, 20, 20});
    image.image = "Sprite/Nowhere/none";
    DrawFrame(list_);
    DrawFrame(list_);
    ExpectPixel(10, 10, kMagenta);
    ExpectPixel(29, 29, kMagenta);
    ExpectPixel(30, 30, kBlack);
    const std::vector<std::string> warnings = log_.Texts(Engine::LogType::Warning);
    // Stops here on a wrong count, since the next line indexes the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Sprite/Nowhere/none"), std::string::npos) << warnings[0];
}

// Unlike the missing picture, this file is found and fails only when it is decoded. The command
// leaves out the extension, yet the warning has to give the real file name.
TEST_F(DrawerTest, UnreadablePictureShowsMagentaNamingTheFile) {
    WriteFile("Sprite/Bad/broken.png", "not a picture at all");
    Engine::DrawCommand& image = Add(Kind::Image, {0, 0, 10, 10});
    image.image = "Sprite/Bad/broken";
    DrawFrame(list_);
    ExpectPixel(5, 5, kMagenta);
    const std::vector<std::string> warnings = log_.Texts(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("broken.png"), std::string::npos) << warnings[0];
}

// --- text

class DrawerTextTest : public DrawerTest {
  protected:
    // Returns the queued command so that a test can still set its font or alignment before
    // DrawFrame.
    Engine::DrawCommand& AddText(std::string_view text, Engine::PixelRect rect,
                                 Engine::Color color = Engine::Color::White(), float size = 20) {
        Engine::DrawCommand& command = Add(Kind::Text, rect, color);
        command.text = text;
        command.fontSize = size;
        return command;
    }
};

TEST_F(DrawerTextTest, TextIsDrawnInsideItsRectangleInItsColour) {
    AddText("Hello", {10, 10, 80, 30}, {1, 0, 0, 1});
    DrawFrame(list_);
    const Box box = LitBox();
    // Must come before the edge checks: an empty box has left INT_MAX and right -1 and would pass
    // them all.
    ASSERT_GT(box.lit, 30);
    EXPECT_GE(box.left, 10);
    EXPECT_GE(box.top, 10);
    EXPECT_LT(box.right, 90);
    EXPECT_LT(box.bottom, 40);
    // Glyph heights near the size asked for: "H" and "l" stand about 15 of 20 pixels.
    EXPECT_GE(box.bottom - box.top, 11);
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            const Rgba p = frame_.Pixel(x, y);
            // Smoothed glyph edges may be any shade of red, so only green and blue are checked.
            // The first wrong pixel ends the test, which keeps the output short.
            ASSERT_LT(std::max(p[1], p[2]), 8) << "not red at " << x << "," << y;
        }
    }
}

TEST_F(DrawerTextTest, AlignmentPlacesTheTextInItsRectangle) {
    using A = Engine::DrawCommand::Align;
    // Where the centre of the lit pixels may fall in the 100 x 80 rectangle.
    struct Case {
        A align, valign;
        int minX, maxX, minY, maxY;
    };
    // The centred case allows 6 pixels either side of x = 50 and 7 either side of y = 40, because
    // glyph shapes do not fill their line evenly. The other cases only ask for the right corner
    // region.
    const std::vector<Case> cases = {
        {A::Start, A::Start, 0, 25, 0, 25},
        {A::End, A::End, 75, 100, 55, 80},
        {A::Center, A::Center, 44, 56, 33, 47},
        {A::End, A::Start, 75, 100, 0, 25},
    };
    for (const Case& c : cases) {
        list_.Clear();
        Engine::DrawCommand& text = AddText("Ab", {0, 0, 100, 80});
        text.align = c.align;
        text.valign = c.valign;
        DrawFrame(list_);
        const Box box = LitBox();
        ASSERT_GT(box.lit, 10);
        const int centreX = (box.left + box.right) / 2;
        const int centreY = (box.top + box.bottom) / 2;
        // The loop variable is a reference into the vector, so subtracting data() gives the case's
        // index.
        SCOPED_TRACE("case " + std::to_string(&c - cases.data()) + ": centre " +
                     std::to_string(centreX) + "," + std::to_string(centreY));
        EXPECT_GE(centreX, c.minX);
        EXPECT_LE(centreX, c.maxX);
        EXPECT_GE(centreY, c.minY);
        EXPECT_LE(centreY, c.maxY);
    }
}

// The cache counts one entry for "Score" in white and in green, so colour is applied when drawing
// and is not part of what identifies an entry. A different text adds a second one.
TEST_F(DrawerTextTest, TextTexturesAreReusedAcrossFramesAndColoursAndDroppedWhenUnused) {
    AddText("Score", {0, 0, 100, 40});
    for (int i = 0; i < 5; ++i) {
        DrawFrame(list_);
    }
    list_.Clear();
    AddText("Score", {0, 0, 100, 40}, {0, 1, 0, 1});
    DrawFrame(list_);
    EXPECT_EQ(drawer_.Texts().Size(), 1u);
    AddText("Other", {0, 40, 100, 40});
    DrawFrame(list_);
    EXPECT_EQ(drawer_.Texts().Size(), 2u);
    list_.Clear();
    // Frames with an empty list age both entries. The 40 extra frames leave room for entries to be
    // dropped somewhat later than the exact limit.
    for (std::uint64_t i = 0; i < Window::TextCache::kKeepFrames + 40; ++i) {
        DrawFrame(list_);
    }
    EXPECT_EQ(drawer_.Texts().Size(), 0u);
}

// The missing font is asked for at sizes 20 and 24, so one warning in total means it is reported
// per name and not per size. The text must still appear.
TEST_F(DrawerTextTest, MissingFontFallsBackToTheDefaultWithOneWarning) {
    Engine::DrawCommand& text = AddText("Fallback", {0, 0, 100, 40});
    text.font = "NoSuchFont";
    DrawFrame(list_);
    list_.Clear();
    Engine::DrawCommand& bigger = AddText("Fallback", {0, 0, 100, 40}, Engine::Color::White(), 24);
    bigger.font = "NoSuchFont";
    DrawFrame(list_);
    EXPECT_GT(LitBox().lit, 30);
    const std::vector<std::string> warnings = log_.Texts(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("NoSuchFont"), std::string::npos) << warnings[0];
}

TEST_F(DrawerTextTest, FontFromTheResourceFolderIsUsed) {
    // A monospaced face sets "iiii" far wider than the proportional default.
    const std::filesystem::path mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    std::filesystem::create_directories(Resources() / "DynamicFont");
    // The face has to be installed on the machine: copy_file throws if it is not, and the test
    // fails there. The command then names it without folder or extension.
    std::filesystem::copy_file(mono, Resources() / "DynamicFont" / "Mono.ttf");
    AddText("iiii", {0, 0, 100, 40});
    DrawFrame(list_);
    // LitBox returns a copy, so this measurement survives the next DrawFrame, which overwrites
    // frame_.
    const Box proportional = LitBox();
    list_.Clear();
    Engine::DrawCommand& text = AddText("iiii", {0, 0, 100, 40});
    text.font = "Mono";
    DrawFrame(list_);
    const Box monospaced = LitBox();
    EXPECT_GT(monospaced.right - monospaced.left, proportional.right - proportional.left + 10);
    EXPECT_EQ(Warnings(), 0);
}

// Neither an empty string nor size 0 may leave an entry in the text cache, besides drawing
// nothing.
TEST_F(DrawerTextTest, EmptyTextAndZeroSizeDrawNothing) {
    AddText("", {0, 0, 100, 40});
    AddText("Zero", {0, 40, 100, 40}, Engine::Color::White(), 0);
    DrawFrame(list_);
    EXPECT_EQ(LitBox().lit, 0);
    EXPECT_EQ(drawer_.Texts().Size(), 0u);
}

}  // namespace
