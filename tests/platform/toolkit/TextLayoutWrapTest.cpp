/*
 * Checks where the text layout breaks lines, by building a layout from runs and joining its lines
 * back into one string to compare. Lines point to ranges of pieces, and pieces point to byte
 * ranges inside the runs, so the runs must still be there, unchanged, when a layout is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/TextLayout.h"

namespace {

using Toolkit::TextLayout;
using Toolkit::TextRun;

// The lines' texts joined by "|", pieces of one line side by side.
std::string LinesOf(const TextLayout& layout, const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextLayout::Line& line : layout.Lines()) {
        // Compares addresses, so the separator goes before each line but the first, even when
        // lines have equal content.
        if (&line != &layout.Lines().front()) {
            out += "|";
        }
        for (std::size_t i = 0; i < line.pieceCount; ++i) {
            const TextLayout::Piece& p = layout.Pieces()[line.firstPiece + i];
            out += runs[p.run].text.substr(p.offset, p.length);
        }
    }
    return out;
}

struct WrapCase {
    std::vector<std::string> runs;
    float wrap;
    const char* lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.lines << " at " << c.wrap;
}

class TextLayoutWrap : public ::testing::TestWithParam<WrapCase> {};

// At size 20 a glyph is 11 wide, so 44 holds four.
TEST_P(TextLayoutWrap, LinesBreakAtTheirLastSpaceOrInsideAWordLongerThanALine) {
    std::vector<TextRun> runs;
    for (const std::string& text : GetParam().runs) {
        // The runs carry no style of their own, so the size given to Build applies.
        runs.push_back(TextRun{text, std::nullopt, std::nullopt});
    }
    TextLayout layout;
    layout.Build(runs, 20, false, GetParam().wrap);
    EXPECT_EQ(LinesOf(layout, runs), GetParam().lines);
    // Only a glyph wider than the whole line may pass it.
    for (const TextLayout::Line& line : layout.Lines()) {
        // For "x" at width 5 the bound is 11: a line takes at least one glyph, even one that
        // doesn't fit.
        EXPECT_LE(line.width, std::max(GetParam().wrap, 11.0f));
    }
}

// "aaa bbb" is 77 wide at 44, so it breaks at the space, which is dropped. In "aa " and "bbbb" the
// break falls between two runs, and the first keeps its trailing space. An accented letter is 2
// bytes but one glyph of 11.
INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutWrap,
                         ::testing::Values(WrapCase{{"aaa bbb"}, 44, "aaa|bbb"},
                                           WrapCase{{"abcdefghij"}, 44, "abcd|efgh|ij"},
                                           WrapCase{{"ab cdefghijkl"}, 44, "ab|cdef|ghij|kl"},
                                           WrapCase{{"aa ", "bbbb"}, 55, "aa |bbbb"},
                                           WrapCase{{"\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9\xc3\xa9"},
                                                    44,
                                                    "\xc3\xa9\xc3\xa9\xc3\xa9|\xc3\xa9\xc3\xa9"},
                                           WrapCase{{"ab\ncd ef"}, 44, "ab|cd|ef"},
                                           WrapCase{{"short"}, 400, "short"},
                                           WrapCase{{"x"}, 5, "x"}));

TEST(TextLayoutWrapTest, ASingleLineFieldAndAZeroWidthDoNotWrap) {
    const std::vector<TextRun> runs{TextRun{"aaa bbb ccc", std::nullopt, std::nullopt}};
    TextLayout layout;
    layout.Build(runs, 20, true, 44);
    EXPECT_EQ(layout.Lines().size(), 1u);
    // Width 0 means no limit, so the 121 wide text stays on one line.
    layout.Build(runs, 20, false, 0);
    EXPECT_EQ(layout.Lines().size(), 1u);
}

}  // namespace
