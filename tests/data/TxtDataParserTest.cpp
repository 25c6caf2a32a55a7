/*
 * Exercises the text parser on files written to a temporary folder, checking both views it offers:
 * the lines in order through begin() and end(), and the values found by key. Failures must show
 * twice, as an exception and as an error in the captured log.
 */
#include "data/config/TxtDataParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

using BrixelTest::TempFolder;
using QuorelCore::TxtDataParser;
using Values = std::vector<std::string>;

namespace {

class TxtDataParserTest : public ::testing::Test {
  protected:
    TempFolder temp;
    BrixelTest::LogCapture log;
};

// A byte order mark and outer blanks are dropped. The text before the first equals sign is the key
// and the remaining pieces are its values, so "pair=a=b" gives "a" and "b". A line without the
// sign is a key with no values, unlike an unknown key, which gives null.
TEST_F(TxtDataParserTest, LinesAreTrimmedAndSplitAtEveryEquals) {
    temp.Write("a.txt",
               "\xEF\xBB\xBF  name=value \r\npair=a=b\nplain line\r\n\n\xE4\xB8\xAD=\xE6\x96\x87");
    TxtDataParser parser(temp / "a.txt");
    EXPECT_EQ((std::vector<std::string>{"name=value", "pair=a=b", "plain line", "",
                                        "\xE4\xB8\xAD=\xE6\x96\x87"}),
              std::vector<std::string>(parser.begin(), parser.end()));
    EXPECT_EQ((Values{"value"}), *parser.GetValue("name"));
    EXPECT_EQ((Values{"a", "b"}), *parser.GetValue("pair"));
    EXPECT_EQ((Values{}), *parser.GetValue("plain line"));
    EXPECT_EQ((Values{}), *parser.GetValue(""));
    EXPECT_EQ((Values{"\xE6\x96\x87"}), *parser.GetValue("\xE4\xB8\xAD"));
    EXPECT_EQ(nullptr, parser.GetValue("missing"));
}

// Blank lines share the empty key, so the second one in dup.txt is the repeat. It is already in
// the line list when the exception comes, while "d=4" is never reached.
TEST_F(TxtDataParserTest, ARepeatedKeyIsLoggedAndRaisedAndEarlierLinesStay) {
    temp.Write("first.txt", "a=1");
    temp.Write("dup.txt", "b=2\n\nc=3\n\nd=4\n");
    TxtDataParser parser(temp / "first.txt");
    EXPECT_THROW(parser.Read(temp / "dup.txt"), std::runtime_error);
    EXPECT_EQ((std::vector<std::string>{"a=1", "b=2", "", "c=3", ""}),
              std::vector<std::string>(parser.begin(), parser.end()));
    EXPECT_NE(nullptr, parser.GetValue("c"));
    EXPECT_EQ(nullptr, parser.GetValue("d"));
    EXPECT_EQ((std::vector<std::string>{"An item with the same key has already been added. Key: "}),
              log.Texts(Engine::LogType::Error));
}

TEST_F(TxtDataParserTest, AMissingFileIsLoggedAndRaised) {
    EXPECT_THROW(TxtDataParser parser(temp / "missing.txt"), std::filesystem::filesystem_error);
    ASSERT_EQ(1u, log.Texts(Engine::LogType::Error).size());
    EXPECT_NE(std::string::npos, log.Texts(Engine::LogType::Error)[0].find("missing.txt"));
}

TEST_F(TxtDataParserTest, DisposeDropsEverything) {
    temp.Write("a.txt", "k=v\n");
    TxtDataParser parser(temp / "a.txt");
    parser.Dispose();
    EXPECT_EQ(parser.begin(), parser.end());
    EXPECT_EQ(nullptr, parser.GetValue("k"));
    EXPECT_THROW(parser.Read(temp / "a.txt"), std::logic_error);
}

}  // namespace
