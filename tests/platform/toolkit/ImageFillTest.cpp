/*
 * Checks the pure computation that trims a picture to its fill amount. It yields a destination
 * rectangle in pixels and a source rectangle as fractions of the picture, both cut by the same
 * share so that the visible part is not stretched. The table covers methods, origins and flips,
 * and a separate test covers the amounts that show nothing.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <limits>

#include "toolkit/ImageFill.h"

namespace {

using Engine::PixelRect;
using Toolkit::FillGeometry;
using Toolkit::FillMethod;
using Toolkit::FillOrigin;

// One row of the table: the inputs, then the expected rectangles, with rect in pixels and source
// in fractions from 0 to 1.
struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    bool flipX;
    bool flipY;
    PixelRect rect;
    PixelRect source;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FillCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageFillGeometry : public ::testing::TestWithParam<FillCase> {};

// Compares field by field with float tolerance; the label tells whether the destination or the
// source was wrong.
void ExpectRect(const PixelRect& actual, const PixelRect& expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
    EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

// The picture covers x 100..300, y 50..150.
constexpr PixelRect kWhole{100, 50, 200, 100};

TEST_P(ImageFillGeometry, TrimsTheRectAndTheSourceAlike) {
    const FillCase& c = GetParam();
    const FillGeometry g =
        FillGeometry::Compute(kWhole, c.method, c.origin, c.amount, c.flipX, c.flipY);
    EXPECT_FALSE(g.empty);
    ExpectRect(g.rect, c.rect, "rect");
    ExpectRect(g.source, c.source, "source");
}

// A fill of 0.25 from the right keeps 200 * 0.25 = 50 pixels, starting at 100 + 150 = 250, with
// the source starting at 0.75. A flip leaves the destination alone and mirrors the source: from
// the left it also starts at 0.75. The radial case is trimmed from the bottom although its origin
// is Top, no fill ignores the amount, and 3.0 is clamped to 1. Case names become test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFillGeometry,
    ::testing::Values(
        FillCase{
            "NoFill", FillMethod::None, FillOrigin::Left, 0.3f, false, false, kWhole, {0, 0, 1, 1}},
        FillCase{"HorizontalFromLeft",
                 FillMethod::Horizontal,
                 FillOrigin::Left,
                 0.25f,
                 false,
                 false,
                 {100, 50, 50, 100},
                 {0, 0, 0.25f, 1}},
        FillCase{"HorizontalFromRight",
                 FillMethod::Horizontal,
                 FillOrigin::Right,
                 0.25f,
                 false,
                 false,
                 {250, 50, 50, 100},
                 {0.75f, 0, 0.25f, 1}},
        FillCase{"VerticalFromTop",
                 FillMethod::Vertical,
                 FillOrigin::Top,
                 0.4f,
                 false,
                 false,
                 {100, 50, 200, 40},
                 {0, 0, 1, 0.4f}},
        FillCase{"VerticalFromBottom",
                 FillMethod::Vertical,
                 FillOrigin::Bottom,
                 0.4f,
                 false,
                 false,
                 {100, 110, 200, 40},
                 {0, 0.6f, 1, 0.4f}},
        FillCase{"RadialDrawnAsVerticalFromBottom",
                 FillMethod::Radial360,
                 FillOrigin::Top,
                 0.5f,
                 false,
                 false,
                 {100, 100, 200, 50},
                 {0, 0.5f, 1, 0.5f}},
        FillCase{"FlippedHorizontalShowsTheOtherEndOfThePicture",
                 FillMethod::Horizontal,
                 FillOrigin::Left,
                 0.25f,
                 true,
                 false,
                 {100, 50, 50, 100},
                 {0.75f, 0, 0.25f, 1}},
        FillCase{"FlippedVerticalFromBottom",
                 FillMethod::Vertical,
                 FillOrigin::Bottom,
                 0.4f,
                 false,
                 true,
                 {100, 110, 200, 40},
                 {0, 0, 1, 0.4f}},
        FillCase{"AmountAboveOneIsFull",
                 FillMethod::Horizontal,
                 FillOrigin::Right,
                 3.0f,
                 false,
                 false,
                 kWhole,
                 {0, 0, 1, 1}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(ImageFill, NothingIsShownAtAmountZeroOrBelowOrNaN) {
    // NaN compares false with every number, so a plain "amount <= 0" test would let it through; it
    // needs handling of its own.
    for (float amount : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        const FillGeometry g = FillGeometry::Compute(kWhole, FillMethod::Vertical,
                                                     FillOrigin::Bottom, amount, false, false);
        EXPECT_TRUE(g.empty) << amount;
    }
}

}  // namespace
