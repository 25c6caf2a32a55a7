#include "util/text/Utf16.h"

#include <gtest/gtest.h>

#include <string>

using QuorelCore::Utf16;

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf16Test, RoundTripsEveryPlaneAndCountsCodeUnits) {
    // ASCII, two-byte, three-byte (Chinese) and four-byte (an emoji: a surrogate pair).
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
    std::u16string units = Utf16::FromUtf8(text);
    EXPECT_EQ((std::u16string{u'a', u'\u00E9', u'\u4E2D', 0xD83D, 0xDE00}), units);
    EXPECT_EQ(5u, Utf16::Length(text));
    EXPECT_EQ(text, Utf16::ToUtf8(units));
}

TEST(Utf16Test, InvalidUtf8BecomesOneReplacementPerMaximalSubpart) {
    struct Case {
        std::string input;
        std::u16string expected;
    };
    const Case cases[] = {
        {"\x80", u"\uFFFD"},                                // stray continuation byte
        {"a\xC3", u"a\uFFFD"},                              // truncated at the end
        {"\xE4\xB8", u"\uFFFD"},                            // truncated three-byte form
        {"\xE4\xB8x", u"\uFFFDx"},                          // broken inside, next byte kept
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xFF", u"\uFFFD"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, Utf16::FromUtf8(c.input)) << testing::PrintToString(c.input);
        EXPECT_EQ(c.expected.size(), Utf16::Length(c.input));
        EXPECT_EQ(Utf16::ToUtf8(c.expected), Utf16::ValidUtf8(c.input));
    }
}

TEST(Utf16Test, LoneSurrogatesBecomeReplacementInUtf8) {
    EXPECT_EQ("x" + kReplacement + "y", Utf16::ToUtf8(std::u16string{u'x', 0xD800, u'y'}));
    EXPECT_EQ(kReplacement, Utf16::ToUtf8(std::u16string{0xDC00}));
    EXPECT_EQ(kReplacement, Utf16::ToUtf8(std::u16string{0xD83D}));
}

TEST(Utf16Test, ValidUtf8KeepsValidTextAndGenuineReplacementCharacters) {
    const std::string text = "ok \xE4\xB8\xAD " + kReplacement;
    EXPECT_EQ(text, Utf16::ValidUtf8(text));
}

// Long texts are checked a word of ASCII at a time: every invalid form must be caught at every
// place against the word's edges, and valid text after it kept.
TEST(Utf16Test, ValidUtf8FindsEachInvalidFormAtEveryOffsetInLongText) {
    struct Form {
        std::string bytes;
        std::string expected;
    };
    const Form forms[] = {
        {"\x80", kReplacement},
        {"\xC3", kReplacement},
        {"\xE4\xB8", kReplacement},
        {"\xC0\xAF", kReplacement + kReplacement},
        {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        {"\xFF", kReplacement},
        {"\xE4\xB8\xAD", "\xE4\xB8\xAD"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const Form& form : forms) {
        for (std::size_t before = 0; before <= 17; ++before) {
            for (std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{9}}) {
                const std::string head(before, 'h');
                const std::string tail(after, 't');
                EXPECT_EQ(head + form.expected + tail, Utf16::ValidUtf8(head + form.bytes + tail))
                    << testing::PrintToString(form.bytes) << " after " << before;
            }
        }
    }
}

TEST(Utf16Test, ValidUtf8AtTheEndOfALongTextReplacesATruncatedForm) {
    const std::string head(16, 'a');
    EXPECT_EQ(head + kReplacement, Utf16::ValidUtf8(head + "\xF0\x9F\x98"));
    EXPECT_EQ(head + kReplacement + kReplacement + head,
              Utf16::ValidUtf8(head + "\x80\x80" + head));
}

TEST(Utf16Test, TrimRemovesUnicodeWhiteSpaceAtBothEnds) {
    // Ideographic space U+3000 and no-break space U+00A0 count as white space.
    EXPECT_EQ("a b", Utf16::Trim(std::string_view("\xE3\x80\x80 \t a b\r\n\xC2\xA0")));
    EXPECT_EQ("", Utf16::Trim(std::string_view(" \t ")));
    EXPECT_EQ(u"x", Utf16::Trim(std::u16string_view(u"\u3000x\u2028")));
    EXPECT_EQ(u"", Utf16::Trim(std::u16string_view(u"")));
}

}  // namespace
