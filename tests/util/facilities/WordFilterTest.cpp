// The two forbidden-word filters: MaskWorder (lists by first character) and
// DFAMaskWorder (a character tree).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/facilities/DFAMaskWorder.h"
#include "util/facilities/MaskWorder.h"

using QuorelCore::DFAMaskWorder;
using QuorelCore::MaskWorder;
using Words = std::vector<std::string>;

namespace {

const std::string kBadWord = "\xE5\x9D\x8F\xE4\xBA\xBA";  // two Chinese characters, six bytes

TEST(MaskWorderTest, MasksListedWordsAndLeavesCleanTextsAlone) {
    MaskWorder filter(Words{"bad"});
    EXPECT_EQ("this is ***", filter.Replace("this is bad"));
    // Here true means that the text has no listed word. DFAMaskWorder::Search answers the other
    // way round, so the two cannot be swapped without inverting the result.
    EXPECT_FALSE(filter.Search("this is bad"));
    EXPECT_EQ("bob is fine", filter.Replace("bob is fine"));
    EXPECT_TRUE(filter.Search("bob is fine"));
    EXPECT_EQ("", filter.Replace(""));
    EXPECT_TRUE(filter.Search(""));
}

TEST(MaskWorderTest, TheFirstListedWordWinsAtAPosition) {
    // List order decides, not length: with "ab" first two characters are masked, with "abc" first
    // three are.
    EXPECT_EQ("**cd", MaskWorder(Words{"ab", "abc"}).Replace("abcd"));
    EXPECT_EQ("***d", MaskWorder(Words{"abc", "ab"}).Replace("abcd"));
    // Matches at 0 and 2 use up four characters, and the single "a" left at 4 is too short.
    EXPECT_EQ("****a", MaskWorder(Words{"aa"}).Replace("aaaaa")) << "no overlapping";
}

TEST(MaskWorderTest, WordsAreTrimmedStoredOnceAndEmptyOnesSkipped) {
    MaskWorder filter(Words{"  bad\t", "bad", "", "   ", "bar"});
    ASSERT_EQ(1u, filter.MaskWordLib().size());
    // "  bad\t" and "bad" become one entry, and the words under a first character keep their list
    // order. Blank words add no key, hence the map size of 1.
    EXPECT_EQ((std::vector<std::u16string>{u"bad", u"bar"}), filter.MaskWordLib().at(u'b'));
    EXPECT_EQ("*** ***", filter.Replace("bad bar"));
}

TEST(DFAMaskWorderTest, MasksTheShortestWordAtEachStart) {
    // The walk down the tree stops at the first node that ends a word, so "ab" wins and "abc" is
    // not reached.
    EXPECT_EQ("**cd", DFAMaskWorder(Words{"ab", "abc"}).Replace("abcd"));
    DFAMaskWorder abc(Words{"abc"});
    EXPECT_EQ("xx***x", abc.Replace("xxabcx"));
    EXPECT_TRUE(abc.Search("xxabcx"));
    EXPECT_FALSE(abc.Search("xxabx"));
    // The try at 0 reads "aa" and fails on the third "a"; the next one starts at 1, not after the
    // failed part, and finds "aab".
    EXPECT_EQ("a***", DFAMaskWorder(Words{"aab"}).Replace("aaab")) << "restart after a failed try";
}

TEST(DFAMaskWorderTest, ResumesOnTheMaskedTextOnePastTheMatchStart) {
    // "bc" would match the original text at 1, but that unit is masked by then.
    EXPECT_EQ("**cd", DFAMaskWorder(Words{"ab", "bc"}).Replace("abcd"));
    // After the match at 0 the search goes on at 1, which is already a mark, and the "a" at 2
    // begins a word it cannot finish.
    EXPECT_EQ("**a", DFAMaskWorder(Words{"aa"}).Replace("aaa"));
}

TEST(DFAMaskWorderTest, FindsAShortWordInsideALongerWordsUnfinishedPrefixAtTheEnd) {
    DFAMaskWorder filter(Words{"abc", "b"});
    // From "a" the text runs out halfway through "abc". The search must then still try position 1,
    // where "b" is a whole word.
    EXPECT_TRUE(filter.Search("ab"));
    EXPECT_EQ("a*", filter.Replace("ab"));
    EXPECT_EQ("a*x", filter.Replace("abx"));
}

TEST(DFAMaskWorderTest, EmptyTextAndCaseAreTakenAsTheyAre) {
    // The empty word must not turn into a match at every position.
    DFAMaskWorder filter(Words{"Bad", ""});
    EXPECT_EQ("", filter.Replace(""));
    EXPECT_FALSE(filter.Search(""));
    EXPECT_FALSE(filter.Search("bad"));
    EXPECT_EQ("bad", filter.Replace("bad"));
    // True means clean for this filter, so it tells upper and lower case apart as well.
    EXPECT_TRUE(MaskWorder(Words{"Bad"}).Search("bad"));
}

TEST(WordFilterTest, ChineseWordsMaskWithOneMarkPerCharacter) {
    const std::string text = "\xE4\xBD\xA0\xE6\x98\xAF" + kBadWord + "!";
    // Marks are counted in UTF-16 units, not bytes: the six bytes of the word give two marks.
    EXPECT_EQ("\xE4\xBD\xA0\xE6\x98\xAF**!", MaskWorder(Words{kBadWord}).Replace(text));
    EXPECT_EQ("\xE4\xBD\xA0\xE6\x98\xAF**!", DFAMaskWorder(Words{kBadWord}).Replace(text));
    // A character outside the basic plane is two code units, so two marks.
    const std::string emoji = "\xF0\x9F\x92\xA9";
    EXPECT_EQ("x**", MaskWorder(Words{emoji}).Replace("x" + emoji));
    EXPECT_EQ("x**", DFAMaskWorder(Words{emoji}).Replace("x" + emoji));
}

TEST(WordFilterTest, InvalidUtf8TextsAreFilteredWithoutFault) {
    const std::string broken = "bad\xFF\xE4";
    // Masking rebuilds the text from its decoded form, so the stray byte FF and the cut-off
    // sequence E4 each come back as U+FFFD, three bytes long.
    EXPECT_EQ("***\xEF\xBF\xBD\xEF\xBF\xBD", MaskWorder(Words{"bad"}).Replace(broken));
    EXPECT_EQ("***\xEF\xBF\xBD\xEF\xBF\xBD", DFAMaskWorder(Words{"bad"}).Replace(broken));
    EXPECT_EQ(broken, MaskWorder(Words{"zzz"}).Replace(broken))
        << "unchanged text comes back as given";
}

}  // namespace
