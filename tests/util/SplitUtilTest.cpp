/*
 * Checks the splitting of bracketed, comma-separated text into pieces, groups of pieces and an
 * ordered dictionary. Groups are cut at opening brackets, and their pieces are then cleaned as in
 * the flat split.
 */
#include "util/text/SplitUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/text/NumberErrors.h"

using QuorelCore::SplitUtil;
using Pieces = std::vector<std::string>;
using Groups = std::vector<Pieces>;

namespace {

TEST(SplitUtilTest, OneArrayStripsBracketsTrimsAndKeepsEmptyPieces) {
    struct Case {
        const char* text;
        Pieces expected;
    };
    // Brackets are stripped at the ends of each piece, so "[[a],[b]]" gives a and b while "a[b" is
    // kept. Trimming also covers the ideographic space U+3000.
    const Case cases[] = {
        {"[1, 2 ,3]", {"1", "2", "3"}},
        {"a,,b", {"a", "", "b"}},
        {"", {""}},
        {"[]", {""}},
        {"x]", {"x"}},
        {"[[a],[b]]", {"a", "b"}},
        {" \xE4\xB8\xAD\xE3\x80\x80, b", {"\xE4\xB8\xAD", "b"}},
        {"a[b", {"a[b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, SplitUtil::SplitOneArray(c.text)) << c.text;
    }
}

TEST(SplitUtilTest, TwoArrayDropsTheFirstCharacterAndSplitsAtOpeningBrackets) {
    // Without its first character the text is "[1,2],[3,4]]". Cutting at "[" gives "", "1,2]," and
    // "3,4]]", hence the empty first group and the empty piece after 2.
    EXPECT_EQ((Groups{{""}, {"1", "2", ""}, {"3", "4"}}),
              SplitUtil::SplitTwoArray("[[1,2],[3,4]]"));
    EXPECT_EQ((Groups{{"1", "2"}, {"3", "4"}}), SplitUtil::SplitTwoArray("[1,2][3,4]"));
    EXPECT_EQ((Groups{{""}}), SplitUtil::SplitTwoArray("["));
    EXPECT_EQ((Groups{{"k", "v"}}), SplitUtil::SplitDictionaryTwoArray("{k,v}"));
}

TEST(SplitUtilTest, DictionaryTakesTheFirstTwoPiecesOfEachGroupInOrder) {
    // The third piece x is ignored, and a group with a single piece adds no entry.
    SplitUtil::Dictionary d = SplitUtil::SplitDictionary("{k1,v1}{k2,v2,x}{lonely}");
    ASSERT_EQ(2u, d.size());
    auto it = d.begin();
    EXPECT_EQ("k1", it->first);
    EXPECT_EQ("v1", it->second);
    ++it;
    EXPECT_EQ("k2", it->first);
    EXPECT_EQ("v2", it->second);
    EXPECT_EQ(nullptr, d.find("lonely"));
}

TEST(SplitUtilTest, AbsentTextRepeatedKeyAndEmptyGroupTextRaise) {
    EXPECT_THROW(SplitUtil::SplitOneArray(std::nullopt), QuorelCore::ArgumentNullException);
    EXPECT_THROW(SplitUtil::SplitTwoArray(std::nullopt), QuorelCore::ArgumentNullException);
    EXPECT_THROW(SplitUtil::SplitDictionary(std::nullopt), QuorelCore::ArgumentNullException);
    EXPECT_THROW(SplitUtil::SplitDictionary("{a,1}{a,2}"), QuorelCore::ArgumentException);
    // Empty text has no first character to drop, so it raises, while the flat split returns one
    // empty piece.
    EXPECT_THROW(SplitUtil::SplitTwoArray(""), QuorelCore::ArgumentOutOfRangeException);
}

}  // namespace
