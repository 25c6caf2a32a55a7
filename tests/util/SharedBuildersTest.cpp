// The shared builders and holders of the main thread: StringUtil, StrExt,
// StringGCUtil and BoxingGCUtil.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>

#include "util/text/BoxingGCUtil.h"
#include "util/text/NumberErrors.h"
#include "util/text/StrExt.h"
#include "util/text/StringGCUtil.h"
#include "util/text/StringUtil.h"

using namespace QuorelCore;

namespace {

TEST(StringUtilTest, FormatAndConcatGoThroughTheSharedBuilderAndReturnCopies) {
    // The first result is checked after the second call has reused the builder, so a result that
    // merely pointed into it would show the wrong text.
    std::string first = StringUtil::Format("[{0}]{1:00}", "Mgr", 5);
    std::string second = StringUtil::Concat("a", "b", "c");
    EXPECT_EQ("[Mgr]05", first);
    EXPECT_EQ("abc", second);
    EXPECT_EQ("xy", StringUtil::Concat("x", "y"));
    // Index 1 needs a second argument, but only one is passed.
    EXPECT_THROW(StringUtil::Format("{1}", 1), FormatException);
}

TEST(StringUtilTest, ShareBuilderIsHandedOutEmpty) {
    StringBuilder& shared = StringUtil::GetShareStringBuilder();
    shared.Append("left over");
    // Fetching the builder is what empties it: this call returns the same object and drops "left
    // over", so the length read next is 0.
    EXPECT_EQ(&shared, &StringUtil::GetShareStringBuilder());
    EXPECT_EQ(0u, shared.Length());
    shared.Append("x");
    StringUtil::ClearShareStringBuilder();
    EXPECT_EQ("", shared.ToString());
}

TEST(StrExtTest, FormatsUpToFiftyCharacters) {
    EXPECT_EQ("Lv.07 1.50", StrExt::Format("Lv.{0:00} {1:0.00}", 7, 1.5f));
    std::string fifty(50, 'a');
    EXPECT_EQ(fifty, StrExt::Format("{0}", fifty));
}

TEST(StrExtTest, PassingFiftyCharactersRaisesAndKeepsWhatWasAppended) {
    std::string fortyNine(49, 'a');
    // 49 + 2 = 51 units pass the limit. The append of "bc" is refused as a whole, so not even the
    // "b" that would fit is kept.
    EXPECT_THROW(StrExt::Format("{0}{1}", fortyNine, "bc"), ArgumentOutOfRangeException);
    EXPECT_EQ(fortyNine, StrExt::Builder().ToString());
    // Fifty Chinese characters are fifty code units, though 150 bytes.
    std::string chinese;
    for (int i = 0; i < 50; ++i) {
        chinese += "\xE4\xB8\xAD";
    }
    EXPECT_EQ(chinese, StrExt::Format("{0}", chinese));
    EXPECT_THROW(StrExt::Format("{0}!", chinese), ArgumentOutOfRangeException);
}

TEST(StringGCUtilTest, FormatReturnsTheSharedTextPaddedWithSpaces) {
    // The result is a reference to the shared text, not a copy, and its size stays 2048: 5
    // characters of text and 2043 spaces. A caller who needs the text beyond the next call has to
    // copy it.
    const std::string& result = StringGCUtil::Format("{0}-{1}", "ab", 12);
    EXPECT_EQ(&StringGCUtil::Str, &result);
    ASSERT_EQ(2048u, result.size());
    EXPECT_EQ("ab-12", result.substr(0, 5));
    EXPECT_EQ(std::string(2043, ' '), result.substr(5));
    StringGCUtil::Format("z");
    // The rest of "ab-12" is gone too, so the old text is blanked before the new one is written.
    EXPECT_EQ("z   ", result.substr(0, 4)) << "the text follows the next call";
    // A null format gives an empty text instead of raising.
    EXPECT_EQ("", StringGCUtil::Format(nullptr, 1));
    StringGCUtil::Clear();
    EXPECT_EQ(0u, StringGCUtil::Builder.Length());
}

TEST(BoxingGCUtilTest, EachGetterReusesOneHolderOfItsType) {
    const std::any& first = BoxingGCUtil::GetInt(1);
    const std::any& second = BoxingGCUtil::GetInt(2);
    // Both references name one holder, so the first now reads 2. Take the value out before calling
    // the same getter again.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(2, std::any_cast<int32_t>(first));
    EXPECT_EQ(7u, std::any_cast<uint32_t>(BoxingGCUtil::GetUInt(7)));
    EXPECT_EQ(0.5f, std::any_cast<float>(BoxingGCUtil::GetFloat(0.5f)));
    EXPECT_EQ(0.25, std::any_cast<double>(BoxingGCUtil::GetDouble(0.25)));
    EXPECT_NE(&BoxingGCUtil::GetFloat(1), &BoxingGCUtil::GetDouble(1));
}

}  // namespace
