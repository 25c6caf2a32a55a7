/*
 * Checks how log text with colour tags is turned into console output, first as a pure string
 * conversion and then through the real standard output. The table cases call the converter with
 * its terminal flag on and off and compare both results. The echo cases point file descriptor 1 at
 * a pipe or a pseudo-terminal, write one line through LogConsole, and read back what arrived, so
 * they also cover the choice between coloured and plain output. LogConsole keeps its state
 * statically, so its fixture resets it around each test.
 */
#include "engine/app/ConsoleRichText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/app/LogConsole.h"

namespace {

using Engine::ConsoleRichText;

// One input with both expected outputs. The name also becomes the suffix of the generated test, so
// it must be unique and made of letters, digits or underscores.
struct TagCase {
    const char* name;
    std::string text;
    std::string coloured;
    std::string plain;
};

// The sequences spelled out: 24-bit foreground colours, and back to the default.
const std::string Green = "\x1b[38;2;0;128;0m";
const std::string Red = "\x1b[38;2;255;0;0m";
const std::string Off = "\x1b[39m";

// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of
// TagCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const TagCase& c, std::ostream* out) {
    *out << c.name;
}

class ConsoleRichTextTagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(ConsoleRichTextTagTest, TagsBecomeColoursOnATerminalAndVanishElsewhere) {
    const TagCase& c = GetParam();
    EXPECT_EQ(ConsoleRichText::ForTerminal(c.text, true), c.coloured);
    EXPECT_EQ(ConsoleRichText::ForTerminal(c.text, false), c.plain);
}

// The short form #f00f doubles each digit to ff0000ff and the alpha part is dropped, which gives
// plain 255;0;0. In the nested case the inner closing tag emits green again, and only the outer
// one emits the default colour. An unknown colour opens nothing, so its closing tag has nothing to
// close and stays in the text too.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConsoleRichTextTagTest,
    ::testing::Values(TagCase{"NoTags", "[GlobalMgr]StartUp Start", "[GlobalMgr]StartUp Start",
                              "[GlobalMgr]StartUp Start"},
                      TagCase{"NamedColour", "<color=green>[MainLauncher]Main</color>",
                              Green + "[MainLauncher]Main" + Off, "[MainLauncher]Main"},
                      TagCase{"HexColour", "a <color=#FF0000>b</color> c",
                              "a " + Red + "b" + Off + " c", "a b c"},
                      TagCase{"ShortHexWithAlpha", "<color=#f00f>x</color>", Red + "x" + Off, "x"},
                      // A closing tag goes back to the enclosing colour.
                      TagCase{"Nested", "<color=green>a<color=red>b</color>c</color>d",
                              Green + "a" + Red + "b" + Green + "c" + Off + "d", "abcd"},
                      // A tag left open ends with the line.
                      TagCase{"LeftOpen", "<color=red>unclosed", Red + "unclosed" + Off,
                              "unclosed"},
                      // What does not read as a tag stays as written.
                      TagCase{"UnknownColour", "<color=nocolour>x</color>",
                              "<color=nocolour>x</color>", "<color=nocolour>x</color>"},
                      TagCase{"StrayClosingTag", "x</color>", "x</color>", "x</color>"},
                      TagCase{"UnfinishedTag", "<color=green", "<color=green", "<color=green"},
                      TagCase{"OtherAngles", "1 < 2 <b>", "1 < 2 <b>", "1 < 2 <b>"},
                      TagCase{"Empty", "", "", ""}),
    [](const ::testing::TestParamInfo<TagCase>& info) { return std::string(info.param.name); });

// Control characters that come with the text (a nick, a server message) show escaped on a
// terminal and in a file alike; the console's own colour sequences and the line breaks of
// multi-line text stay as they are.
TEST(ConsoleRichTextTest, ControlCharactersOfTheTextShowEscaped) {
    struct Case {
        const char* name;
        std::string text;
        std::string coloured;
        std::string plain;
    };
    const Case cases[] = {
        {"escape sequence", "nick \x1b[2J\x1b]0;owned\x07", "nick \\x1B[2J\\x1B]0;owned\\x07",
         "nick \\x1B[2J\\x1B]0;owned\\x07"},
        {"carriage return and backspace", "paid\r\bfree", "paid\\x0D\\x08free",
         "paid\\x0D\\x08free"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7F", "a\\x00b\\x7F"},
        {"C1 control",
         "x\xc2\x9b"
         "31m",
         "x\\u009B31m", "x\\u009B31m"},
        {"inside a colour", "<color=green>\x1b[5m</color>", Green + "\\x1B[5m" + Off, "\\x1B[5m"},
        {"line breaks and tabs stay", "a\n\tb", "a\n\tb", "a\n\tb"},
        {"other text stays", "héllo \xc2\xa0ok", "héllo \xc2\xa0ok", "héllo \xc2\xa0ok"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConsoleRichText::ForTerminal(c.text, true), c.coloured) << c.name;
        EXPECT_EQ(ConsoleRichText::ForTerminal(c.text, false), c.plain) << c.name;
    }
}

// Runs `write` with standard output on `fd`, then restores it.
template <class Write>
void WithStdoutOn(int fd, Write write) {
    // Text already buffered belongs to the old output and has to leave before the descriptor
    // changes.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    // ASSERT_GE returns from the function on failure, which is why this helper returns void; at
    // this point nothing has been redirected yet.
    ASSERT_GE(saved, 0);
    dup2(fd, STDOUT_FILENO);
    write();
    // The output must be flushed while descriptor 1 still points at `fd`; later it would land on
    // the restored output and the reader would find nothing.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
}

// Reads until end of file or an error, treating both as the end of the text. The reads block, so
// the caller has to close the writing end first, or the loop would wait for more input without
// end.
std::string ReadAvailable(int fd) {
    std::string text;
    char buffer[256];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

class LogConsoleEchoTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::LogConsole::Reset(); }
    void TearDown() override { Engine::LogConsole::Reset(); }

    // Static, so that it can be handed to WithStdoutOn as a plain function. Echo is on only around
    // the one write.
    static void EchoGreenLine() {
        Engine::LogConsole::SetEcho(true);
        Engine::LogConsole::Write(Engine::LogType::Log, "<color=green>[MainLauncher]Main</color>");
        Engine::LogConsole::SetEcho(false);
    }
};

TEST_F(LogConsoleEchoTest, APipeGetsTheTextWithoutTagsAndTheCapturedLineKeepsThem) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    WithStdoutOn(fds[1], EchoGreenLine);
    // WithStdoutOn has already replaced the copy on descriptor 1, so this closes the last writing
    // end and lets the read reach end of file.
    close(fds[1]);
    EXPECT_EQ(ReadAvailable(fds[0]), "[MainLauncher]Main\n");
    close(fds[0]);
    EXPECT_TRUE(Engine::LogConsole::HasLine("<color=green>[MainLauncher]Main</color>"));
}

TEST_F(LogConsoleEchoTest, AnEscapeSequenceInALineReachesTheOutputEscapedAndWhole) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The length counts 5 characters for "nick ", 1 for the escape, 3 for "[2J", 1 for the NUL and
    // 4 for "tail", which makes 14. Without it the line would end before the NUL and the test
    // could not see whether the tail is kept.
    const std::string line("nick \x1b[2J\0tail", 14);
    WithStdoutOn(fds[1], [&] {
        Engine::LogConsole::SetEcho(true);
        Engine::LogConsole::Write(Engine::LogType::Log, line);
        Engine::LogConsole::SetEcho(false);
    });
    close(fds[1]);
    EXPECT_EQ(ReadAvailable(fds[0]), "nick \\x1B[2J\\x00tail\n");
    close(fds[0]);
    EXPECT_TRUE(Engine::LogConsole::HasLine(line));
}

TEST_F(LogConsoleEchoTest, ATerminalGetsTheTagsAsColours) {
    // A pseudo-terminal makes standard output a real terminal without needing one on the machine.
    // Its other end can be opened only after grantpt and unlockpt, and O_NOCTTY keeps it from
    // becoming the controlling terminal of the test process.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    WithStdoutOn(terminal, EchoGreenLine);
    // Once the terminal end is closed, reading the master stops after the pending text instead of
    // blocking; on Linux it stops with an error, which ReadAvailable takes as the end.
    close(terminal);
    // The terminal may end the line with "\r\n".
    const std::string shown = ReadAvailable(master);
    close(master);
    EXPECT_EQ(shown.substr(0, shown.find_first_of("\r\n")), Green + "[MainLauncher]Main" + Off);
    EXPECT_TRUE(Engine::LogConsole::HasLine("<color=green>[MainLauncher]Main</color>"));
}

}  // namespace
