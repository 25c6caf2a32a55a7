/*
 * Checks UTF-8 decoding of damaged input and the byte order mark of the two UTF-8 forms. Both
 * forms decode alike and differ in the preamble they report.
 */
#include "util/text/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Bytes.h"
#include "util/codec/EncodeConst.h"

using BrixelTest::BytesOf;
using QuorelCore::EncodeConst;

namespace {

const std::string kFffd = "\xEF\xBF\xBD";

std::string Repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

TEST(TextEncodingTest, InvalidSequencesBecomeOneReplacementPerMaximalSubpart) {
    // A cut-off sequence counts once: F1 80 80, E1 80 and C2 give three marks before the b. Bytes
    // that cannot start or continue a sequence count singly, so the surrogate ED A0 80 gives
    // three. The "A" is a separate literal because it would extend the hex escape.
    const std::pair<std::string, std::string> cases[] = {
        // The example of the Unicode Standard, section 3.9 (U+FFFD substitution).
        {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         "a" + Repeat(kFffd, 3) + "b" + kFffd + "c" + Repeat(kFffd, 2) + "d"},
        {"\xC0\xAF", Repeat(kFffd, 2)},
        {"\xE0\x80\xAF", Repeat(kFffd, 3)},
        {"\xED\xA0\x80", Repeat(kFffd, 3)},
        {"\xF4\x90\x80\x80", Repeat(kFffd, 4)},
        {"\xF8\x88\x80\x80\x80", Repeat(kFffd, 5)},
        {"\xE2\x82", kFffd},
        {"\xE2\x82"
         "A",
         kFffd + "A"},
        {"\xF0\x9F\x98", kFffd},
        {"\xFF", kFffd},
        {"ok \xE2\x82\xAC \xF0\x9F\x98\x80 你好", "ok \xE2\x82\xAC \xF0\x9F\x98\x80 你好"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(text, EncodeConst::UTF8.GetString(BytesOf(bytes)))
            << BrixelTest::ToHex(BytesOf(bytes));
        EXPECT_EQ(text, EncodeConst::UTF8_NoBOM.GetString(BytesOf(bytes)));
    }
}

TEST(TextEncodingTest, OnlyTheUtf8FormAnnouncesAByteOrderMark) {
    EXPECT_EQ("efbbbf", BrixelTest::ToHex(EncodeConst::UTF8.Preamble()));
    EXPECT_TRUE(EncodeConst::UTF8_NoBOM.Preamble().empty());
    // GetBytes does not add the mark; a writer has to put the preamble out itself.
    EXPECT_EQ(BytesOf("你好"), EncodeConst::UTF8.GetBytes("你好"));
    EXPECT_EQ(BytesOf("你好"), EncodeConst::UTF8_NoBOM.GetBytes("你好"));
}

}  // namespace
