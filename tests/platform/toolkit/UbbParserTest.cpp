/*
 * Feeds markup strings to UbbParser::Parse and checks the two outputs it fills, the styled runs
 * and the plain text. A table of named cases drives one parameterised test, where markup, plain
 * text and runs are written out by hand. The remaining tests reuse the output containers, parse a
 * fixed string of broken tags and parse seeded random markup. Those last two check a relation
 * instead of exact runs: the run texts joined in order must equal the plain text.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "toolkit/UbbParser.h"

namespace {

using Engine::Color;
using Toolkit::TextRun;
using Toolkit::UbbParser;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// An empty optional means that no tag set the style, which the tests tell apart from any explicit
// colour or size.
TextRun Plain(std::string text) {
    return {std::move(text), std::nullopt, std::nullopt};
}
TextRun Colored(std::string text, Color color, std::optional<float> size = std::nullopt) {
    return {std::move(text), color, size};
}
TextRun Sized(std::string text, float size) {
    return {std::move(text), std::nullopt, size};
}

// The name ends up in the generated test name, so it has to be unique in the table and hold only
// characters that GoogleTest accepts there.
struct UbbCase {
    const char* name;
    std::string markup;
    std::string plain;
    std::vector<TextRun> runs;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of UbbCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const UbbCase& c, std::ostream* os) {
    *os << c.name;
}

class UbbParsing : public ::testing::TestWithParam<UbbCase> {};

TEST_P(UbbParsing, GivesTheRunsAndThePlainText) {
    const UbbCase& c = GetParam();
    std::vector<TextRun> runs;
    std::string plain;
    UbbParser::Parse(c.markup, runs, plain);
    EXPECT_EQ(plain, c.plain);
    // This has to be an ASSERT: the loop below indexes the expected runs by the actual count, so a
    // longer result would read past the end of c.runs.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, c.runs[i].text) << "run " << i;
        EXPECT_EQ(runs[i].color.has_value(), c.runs[i].color.has_value()) << "run " << i;
        // The presence check above lets the test carry on after a failure, so both optionals are
        // tested again before they are dereferenced.
        if (runs[i].color && c.runs[i].color) {
            // The tolerance absorbs the conversion from hex digits to float but is smaller than
            // one step of 1/255 (about 0.0039), so a channel that is off by one still fails. Alpha
            // is not compared.
            EXPECT_NEAR(runs[i].color->r, c.runs[i].color->r, 1e-3) << "run " << i;
            EXPECT_NEAR(runs[i].color->g, c.runs[i].color->g, 1e-3) << "run " << i;
            EXPECT_NEAR(runs[i].color->b, c.runs[i].color->b, 1e-3) << "run " << i;
        }
        EXPECT_EQ(runs[i].size, c.runs[i].size) << "run " << i;
    }
}

// Tags nest like a stack. In "[color=#FF0000]a[size=30]b[/color]c" the closing colour tag also
// ends the size still open inside it, so "c" comes out plain. Whatever is not a valid tag stays as
// text: in "[[size=10]x" the first bracket becomes a run of its own and the tag after it still
// applies. Text on both sides of an empty tag pair merges into one run, "ab", not two.
INSTANTIATE_TEST_SUITE_P(
    Cases, UbbParsing,
    ::testing::Values(
        UbbCase{"NoMarkup", "Hello", "Hello", {Plain("Hello")}}, UbbCase{"Empty", "", "", {}},
        UbbCase{"ColourRun",
                "Pay [color=#FF0000]100[/color] now",
                "Pay 100 now",
                {Plain("Pay "), Colored("100", kRed), Plain(" now")}},
        UbbCase{"SizeRun", "[size=40]Big[/size]", "Big", {Sized("Big", 40)}},
        UbbCase{"NestedSizeInColour",
                "[color=#0000FF]a[size=20]b[/size]c[/color]",
                "abc",
                {Colored("a", kBlue), Colored("b", kBlue, 20.0f), Colored("c", kBlue)}},
        UbbCase{"InnerColourWins",
                "[color=#0000FF]a[color=#FF0000]b[/color]c[/color]",
                "abc",
                {Colored("a", kBlue), Colored("b", kRed), Colored("c", kBlue)}},
        UbbCase{"UnknownTagIsText",
                "[b]bold[/b] [url=x]y[/url]",
                "[b]bold[/b] [url=x]y[/url]",
                {Plain("[b]bold[/b] [url=x]y[/url]")}},
        UbbCase{"UnclosedTagClosesAtTheEnd",
                "x[color=#FF0000]red to the end",
                "xred to the end",
                {Plain("x"), Colored("red to the end", kRed)}},
        UbbCase{"StrayClosingTagIsText", "a[/color]b", "a[/color]b", {Plain("a[/color]b")}},
        UbbCase{"ClosingOuterClosesInner",
                "[color=#FF0000]a[size=30]b[/color]c",
                "abc",
                {Colored("a", kRed), Colored("b", kRed, 30.0f), Plain("c")}},
        UbbCase{"BadColourIsText",
                "[color=red]a[/color]",
                "[color=red]a[/color]",
                {Plain("[color=red]a[/color]")}},
        UbbCase{"BadSizeIsText",
                "[size=0]a[size=x]b[size=-3]c",
                "[size=0]a[size=x]b[size=-3]c",
                {Plain("[size=0]a[size=x]b[size=-3]c")}},
        UbbCase{"UnterminatedBracketIsText",
                "a[color=#FF0000",
                "a[color=#FF0000",
                {Plain("a[color=#FF0000")}},
        UbbCase{"BracketInsideACandidateTag", "[[size=10]x", "[x", {Plain("["), Sized("x", 10)}},
        UbbCase{"ClosingTagWithValueIsText",
                "[size=5]a[/size=5]",
                "a[/size=5]",
                {Sized("a[/size=5]", 5)}},
        UbbCase{"EmptyTagsLeaveNoRun", "a[color=#FF0000][/color]b", "ab", {Plain("ab")}}),
    [](const ::testing::TestParamInfo<UbbCase>& info) { return std::string(info.param.name); });

// If Parse appended to its outputs, the second call would leave three runs and the plain text
// "abc".
TEST(UbbParser, ReparsingReplacesTheRuns) {
    std::vector<TextRun> runs;
    std::string plain;
    UbbParser::Parse("[color=#FF0000]a[/color]b", runs, plain);
    UbbParser::Parse("c", runs, plain);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "c");
    EXPECT_EQ(plain, "c");
}

TEST(UbbParser, ArbitraryBracketSoupNeverLosesText) {
    // Whatever the markup, the plain text is the markup less the tags that applied,
    // so no character of ordinary text can vanish.
    const std::string soup = "][[]]][/][=][color=][size=][/size][color=#12345G]]]";
    std::vector<TextRun> runs;
    std::string plain;
    UbbParser::Parse(soup, runs, plain);
    std::string joined;
    for (const TextRun& run : runs) {
        joined += run.text;
    }
    EXPECT_EQ(joined, plain);
    // No tag in the soup applies: the values are empty or hold a bad hex digit, and the closing
    // tag has nothing to close. The plain text is therefore the whole input.
    EXPECT_EQ(plain, soup);
}

TEST(UbbParser, RandomMarkupAlwaysParsesToRunsThatSpellThePlainText) {
    // Fragments of tags, values and text in random order: nothing may crash,
    // runs never come out empty, and the runs spell the plain text.
    const char* pieces[] = {
        "[",  "]", "/", "=",        "color",           "size",     "#FF0000",   "#12",
        "40", "0", "x", "\xC3\xA9", "[color=#00FF00]", "[/color]", "[size=12]", "[/size]",
        "\n"};
    // The fixed seed makes each run of the test parse the same markup. Taking the remainder of the
    // raw output avoids the standard distributions, whose results differ between library
    // implementations.
    std::mt19937 random(12345);
    std::vector<TextRun> runs;
    std::string plain;
    for (int round = 0; round < 3000; ++round) {
        std::string markup;
        // Lengths run from 0 to 23 pieces, so empty markup can come up too.
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) {
            markup += pieces[random() % std::size(pieces)];
        }
        // The outputs are reused from round to round. Text left over in both would still match
        // when joined, but would show as plain text longer than the markup.
        UbbParser::Parse(markup, runs, plain);
        std::string joined;
        for (const TextRun& run : runs) {
            EXPECT_FALSE(run.text.empty()) << markup;
            joined += run.text;
        }
        ASSERT_EQ(joined, plain) << markup;
        // Parsing can remove tags but adds nothing, so the markup length is an upper bound.
        ASSERT_LE(plain.size(), markup.size()) << markup;
    }
}

}  // namespace
