/*
 * Pins down how INI text becomes sections of keys with values and comments, and how GetString
 * writes them back. Text enters through the constructor, InitFormString, InitFormFile or a byte
 * vector with an encoding, and is read line by line. Two pieces of state carry over from line to
 * line: the current section and the latest comment, which is attached to each key that follows.
 * Lookups tell a missing entry from an entry without a value, and a line that cannot be read
 * throws a runtime_error carrying its line number.
 */
#include "data/config/IniDataParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "util/codec/EncodeConst.h"

using QuorelCore::IniDataParser;

namespace {

// Tail of the parse error, appended directly to the line number. The leading space is part of the
// expected text.
const std::string kLineError = " 行填写错误, 注释使用 # ; //  数据格式为 key=value, 不支持回车";

TEST(IniDataParserTest, ParsesSectionsKeysAndCommentsThatStayCurrent) {
    IniDataParser parser(
        "top = 1\r\n"
        "# shared comment\n"
        "a=x=y\n"
        "\n"
        "b = 2 \n"
        "  [ net ]  \n"
        "host= example\n"
        "[]\n"
        "back=0\n");
    EXPECT_EQ("1", parser.Get("top"));
    EXPECT_EQ("x=y", parser.Get("a")) << "a second = stays in the value";
    // One comment line serves several keys: neither the key a nor the blank line after it ends the
    // comment, so b gets it too.
    EXPECT_EQ("# shared comment", parser.GetValue("a")->comment);
    EXPECT_EQ("# shared comment", parser.GetValue("b")->comment);
    // Spaces outside the brackets are ignored, but those inside belong to the section name, so
    // "net" without them finds nothing.
    EXPECT_EQ("example", parser.Get(" net ", "host")) << "the name between the brackets";
    EXPECT_EQ(std::nullopt, parser.Get("net", "host"));
    EXPECT_EQ("0", parser.Get("back")) << "[] returns to the section \"\"";
    EXPECT_EQ("0", parser.Get(std::nullopt, "back"));
    // The key top comes before the first comment line, so its comment is empty.
    EXPECT_EQ("", parser.GetValue("top")->comment);
    EXPECT_TRUE(parser.Has("b"));
    EXPECT_FALSE(parser.Has("missing"));
}

TEST(IniDataParserTest, EveryCommentMarkerAndRepeatedKeysAndSections) {
    IniDataParser parser("[s]\n; one\nk=1\n// two\nk=2\n[t]\nx=1\n[s]\nm=3\n#three\n");
    // A repeated key takes the later value along with the comment current at that point.
    EXPECT_EQ("2", parser.Get("s", "k"));
    EXPECT_EQ("// two", parser.GetValue("s", "k")->comment);
    EXPECT_EQ("3", parser.Get("s", "m"));
    // Two entries, k and m: the second k replaced the first, and the second [s] header reopened
    // the section instead of starting a fresh one.
    EXPECT_EQ(2u, parser.GetSection("s")->datas.size());
}

TEST(IniDataParserTest, ALineWithoutEqualsFailsWithItsNumberAndKeepsEarlierKeys) {
    IniDataParser parser;
    try {
        parser.InitFormString("a=1\n# note\nbroken line\nc=3");
        FAIL() << "expected a parse error";
    } catch (const std::runtime_error& e) {
        // Line numbers start at 1 and count comment lines: a=1 is 1, the note is 2, the broken
        // line is 3.
        EXPECT_EQ("initialize is error : 3" + kLineError, e.what());
    }
    // Keys are stored as the lines are read, so a failed parse leaves the parser partly filled: a
    // is there, c was never reached.
    EXPECT_EQ("1", parser.Get("a"));
    EXPECT_FALSE(parser.Has("c"));
}

TEST(IniDataParserTest, LookupsOnAnEmptyParserGiveNull) {
    IniDataParser parser;
    EXPECT_EQ(std::nullopt, parser.Get("k"));
    EXPECT_EQ(std::nullopt, parser.Get("s", "k"));
    EXPECT_EQ(nullptr, parser.GetValue("k"));
    // Even the unnamed section does not exist until something is stored in it, so callers must
    // expect null here.
    EXPECT_EQ(nullptr, parser.GetSection());
    // Removing what does not exist does nothing; an exception here would fail the test.
    parser.Remove("s", "k");
    parser.ClearSection("s");
}

TEST(IniDataParserTest, SetKeepsOldPartsForAbsentOnes) {
    IniDataParser parser;
    parser.Set("s", "k", "v", "; c");
    // Null for the value or the comment means "leave as it is", so this call changes neither.
    parser.Set("s", "k", std::nullopt, std::nullopt);
    EXPECT_EQ("v", parser.Get("s", "k"));
    EXPECT_EQ("; c", parser.GetValue("s", "k")->comment);
    parser.Set("fresh", std::nullopt);
    EXPECT_NE(nullptr, parser.GetValue("fresh"));
    EXPECT_FALSE(parser.Has("fresh")) << "a new key set to null holds no value";
    parser.Remove("s", "k");
    EXPECT_FALSE(parser.Has("s", "k"));
    // Removing the last key leaves an empty section behind; ClearSection drops the section itself.
    EXPECT_NE(nullptr, parser.GetSection("s"));
    parser.ClearSection("s");
    EXPECT_EQ(nullptr, parser.GetSection("s"));
    parser.ClearData();
    EXPECT_TRUE(parser.GetData().empty());
}

TEST(IniDataParserTest, GetStringWritesTheUnnamedSectionFirstThenSectionsByName) {
    IniDataParser parser;
    parser.Set("zeta", "z", "1");
    parser.Set("alpha", "second", "2", "# for second");
    parser.Set("alpha", "first", "1");
    parser.Set("loose", "x");
    parser.Set("alpha", "third", std::nullopt, "# c");
    // Sections are sorted by name, so alpha precedes zeta although it was set later, while keys
    // keep the order they were set in: second, first, third. The unnamed section gets no header,
    // and a null value is written as "third=".
    EXPECT_EQ(
        "loose=x\n"
        "[alpha]\n"
        "# for second\nsecond=2\n"
        "first=1\n"
        "# c\nthird=\n"
        "[zeta]\n"
        "z=1\n",
        parser.GetString());
}

TEST(IniDataParserTest, TextRoundTripsThroughGetString) {
    // A hex escape takes in all hex digits that follow it, so a letter from a to f or a digit
    // placed right after one of these would change the byte.
    IniDataParser parser("[s]\n# note\na=1\nb=2\nk=v\n[\xE4\xB8\xAD]\n\xE9\x94\xAE=\xE5\x80\xBC\n");
    // The comment stays current across the header that follows it.
    const std::string expected =
        "[s]\n# note\na=1\n# note\nb=2\n# note\nk=v\n"
        "[\xE4\xB8\xAD]\n# note\n\xE9\x94\xAE=\xE5\x80\xBC\n";
    EXPECT_EQ(expected, parser.GetString());
    // Writing repeats the shared comment before each key. Parsing that longer text gives the same
    // text again, so the output is stable after one pass.
    EXPECT_EQ(expected, IniDataParser(parser.GetString()).GetString());
}

TEST(IniDataParserTest, FilesAreCreatedWhenMissingAndBytesDecodedAsUtf8) {
    BrixelTest::TempFolder temp;
    std::filesystem::path file = temp / "settings.ini";
    IniDataParser parser;
    // A missing file is created and read as empty, without an error.
    parser.InitFormFile(file, QuorelCore::EncodeConst::UTF8);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(parser.GetData().empty());
    temp.Write("settings.ini", "[s]\nk=\xFF\n");
    parser.InitFormFile(file, QuorelCore::EncodeConst::UTF8_NoBOM);
    // The byte FF can never occur in UTF-8. It is decoded to the replacement character U+FFFD,
    // which is EF BF BD in UTF-8.
    EXPECT_EQ("\xEF\xBF\xBD", parser.Get("s", "k"));
    const std::vector<uint8_t> bytes = {'a', '=', '1'};
    EXPECT_EQ("1", IniDataParser(bytes, QuorelCore::EncodeConst::UTF8).Get("a"));
    // Only the file itself is created, not its parent folders, so a path through missing folders
    // throws.
    EXPECT_THROW(
        parser.InitFormFile(temp / "no" / "such" / "folder.ini", QuorelCore::EncodeConst::UTF8),
        std::filesystem::filesystem_error);
}

TEST(IniDataParserTest, ArbitraryBytesEitherParseOrFailCleanly) {
    // The fixed seed gives the same 300 inputs on every run, so a failure can be reproduced.
    std::mt19937 random(11);
    // Mostly characters the parser treats specially, plus the pieces of a multi-byte character and
    // a byte that is invalid in UTF-8.
    const std::string alphabet = "ab=[]#;/ \r\n\t\xE4\xB8\xAD\xFF";
    for (int round = 0; round < 300; ++round) {
        // The length runs from 0 to 199, so empty input can occur too.
        std::vector<uint8_t> bytes(random() % 200);
        for (uint8_t& b : bytes) {
            b = static_cast<uint8_t>(alphabet[random() % alphabet.size()]);
        }
        try {
            IniDataParser parser(bytes, QuorelCore::EncodeConst::UTF8);
            IniDataParser again(parser.GetString());
            EXPECT_EQ(parser.GetString(), again.GetString());
        } catch (const std::runtime_error& e) {
            // The message must begin with the parse error prefix. An exception that is not a
            // runtime_error is not caught here and fails the test.
            EXPECT_EQ(0u, std::string(e.what()).find("initialize is error : "));
        }
    }
}

}  // namespace
