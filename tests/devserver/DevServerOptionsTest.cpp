/*
 * Checks how the server's command line becomes a DevServerOptions value: the defaults, the options
 * given, and the text that explains a refusal. No server is started; the tests call the parser
 * with argument lists and look at the result or at the refusal it fills in.
 */
#include "devserver/DevServerOptions.h"

#include <gtest/gtest.h>

namespace DevServerTests {
namespace {

using DevServer::DevServerOptions;

// Fixes the build folder to "/build", so that the default paths can be compared as literal texts.
// An empty result means refused, and refusal then holds the reason.
std::optional<DevServerOptions> Parse(std::vector<std::string> args, std::string& refusal) {
    return DevServerOptions::Parse(args, "/build", refusal);
}

TEST(DevServerOptionsDefaults, PathsComeFromTheBuildFolderAndTheWorkingDirectory) {
    std::string refusal;
    const auto options = Parse({}, refusal);
    ASSERT_TRUE(options) << refusal;
    EXPECT_EQ(options->port, 18443);
    // No plain port by default: the cleartext channel has to be asked for.
    EXPECT_FALSE(options->plainPort);
    EXPECT_EQ(options->dataDir, "devserver-data");
    EXPECT_EQ(options->settings, "/build/resources/Preset/Settings.json");
    EXPECT_EQ(options->cert, "/build/devserver/server.pem");
    EXPECT_EQ(options->key, "/build/devserver/server.key");
    EXPECT_EQ(options->storeKey, "/build/devserver/store-signing.key") << "the server's own";
    EXPECT_EQ(options->content, "content/config");
    EXPECT_EQ(options->serverContent, "content/server");
    EXPECT_EQ(options->configSet, "content");
    EXPECT_FALSE(options->control);
}

TEST(DevServerOptionsValues, TakesEachOption) {
    std::string refusal;
    // 0 and 65535 are the two ends of the accepted port range. --control takes no value, so the
    // word after it must be read as the next option.
    const auto options =
        Parse({"--port", "0", "--plain-port", "65535", "--data-dir", "d", "--config-set", "builtin",
               "--control", "--make-certs", "c", "--store-key", "k"},
              refusal);
    ASSERT_TRUE(options) << refusal;
    EXPECT_EQ(options->storeKey, "k");
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->plainPort, 65535);
    EXPECT_EQ(options->dataDir, "d");
    EXPECT_EQ(options->configSet, "builtin");
    EXPECT_TRUE(options->control);
    EXPECT_EQ(options->makeCerts, "c");
}

TEST(DevServerOptionsRefusals, NameWhatIsWrong) {
    // 65536 is one past the range, and "80x" must not be read as 80. An empty value and a missing
    // value get different messages.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--port", "65536"}, "--port needs a port number"},
        {{"--port", "-1"}, "--port needs a port number"},
        {{"--port", "80x"}, "--port needs a port number"},
        {{"--plain-port", ""}, "--plain-port needs a port number"},
        {{"--port"}, "--port needs a value"},
        {{"--config-set", "other"}, "--config-set needs content or builtin"},
        {{"--bogus", "1"}, "unknown option --bogus"},
        {{"stray"}, "unexpected argument stray"},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(expected);
        std::string refusal;
        EXPECT_FALSE(Parse(args, refusal));
        // Searching backwards from position 0 finds a match at the start alone, so this tests for
        // a prefix; the message may go on after it.
        EXPECT_EQ(refusal.rfind(expected, 0), 0u) << refusal;
    }
}

}  // namespace
}  // namespace DevServerTests
