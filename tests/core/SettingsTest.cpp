/*
 * Exercises the loading of the settings document: which path is chosen, which values are accepted
 * and what is logged on a refusal. Every test starts from a reset Settings whose default path is
 * the preset document. A document then comes from an explicit Load, from the environment variable
 * or from that default, the last two being read when Current is first called. Refused input leaves
 * empty values and a log line, which the tests read through the log member.
 */
#include "core/app/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

using ProjectApp::Settings;
using ProjectApp::SettingsValues;

namespace {

const std::filesystem::path kDefaultDocument =
    std::filesystem::path(BRIXEL_RESOURCES_DIR) / "Preset" / "Settings.json";

// Both cipher texts have exactly 16 letters and digits, the form the loader asks for, and the two
// app ids differ, so mixing up the platforms would show.
const char* const kOverride = R"({
  "AESKey": "OverrideKey12345",
  "AESIVector": "OverrideIv123456",
  "WebSocketUrls": ["wss://a.example", "wss://b.example", "wss://c.example"],
  "WebSocketCAFile": "/etc/ssl/ca.pem",
  "Domain": "game.example",
  "CrashReportAppIDForAndroid": "0123456789",
  "CrashReportAppIDForiOS": "abcdef0123"
})";

class SettingsTest : public ::testing::Test {
  protected:
    // A value inherited from the shell would win over the default path, so the variable is removed
    // before anything is loaded. Settings is shared by all tests of the process, hence the Reset.
    void SetUp() override {
        ::unsetenv(Settings::EnvironmentVariable);
        Settings::Reset();
        Settings::SetDefaultPath(kDefaultDocument);
    }
    void TearDown() override {
        ::unsetenv(Settings::EnvironmentVariable);
        Settings::Reset();
    }

    // No line of the log may show the cipher texts.
    void ExpectNoSecretLogged(const std::string& key, const std::string& iv) const {
        // Searching for an empty text succeeds at position 0, so both arguments must be non-empty
        // or every line would count as a match.
        for (const std::string& line : log.Texts()) {
            EXPECT_EQ(std::string::npos, line.find(key)) << line;
            EXPECT_EQ(std::string::npos, line.find(iv)) << line;
        }
    }

    // Covers the fields that kOverride sets; the contact and cleartext values have tests of their
    // own. A new field has to be added here by hand.
    static void ExpectEmpty(const SettingsValues& values) {
        EXPECT_EQ("", values.AESKey);
        EXPECT_EQ("", values.AESIVector);
        EXPECT_TRUE(values.WebSocketUrls.empty());
        EXPECT_TRUE(values.WebSocketCAFile.empty());
        EXPECT_EQ("", values.Domain);
        EXPECT_EQ("", values.CrashReportAppIDForAndroid);
        EXPECT_EQ("", values.CrashReportAppIDForiOS);
    }

    // Members are built before SetUp runs, so lines logged there are captured too.
    BrixelTest::LogCapture log;
    BrixelTest::TempFolder folder;
};

// Accepts lower-case digits only. An empty text passes as well, which is why the caller also
// checks the length.
bool IsHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(SettingsTest, DefaultDocumentHoldsLocalPlayValues) {
    const SettingsValues& values = Settings::Current();
    EXPECT_EQ(16u, values.AESKey.size());
    EXPECT_EQ(16u, values.AESIVector.size());
    ASSERT_EQ(3u, values.WebSocketUrls.size());
    for (const std::string& url : values.WebSocketUrls) {
        // rfind with position 0 tries only the start of the text, so this is a prefix test.
        EXPECT_EQ(0u, url.rfind("wss://localhost:", 0)) << url;
    }
    EXPECT_EQ(kDefaultDocument.parent_path() / "devserver-ca.pem", values.WebSocketCAFile);
    EXPECT_EQ("localhost", values.Domain);
    EXPECT_EQ(10u, values.CrashReportAppIDForAndroid.size());
    EXPECT_TRUE(IsHex(values.CrashReportAppIDForAndroid));
    EXPECT_EQ(values.CrashReportAppIDForAndroid, values.CrashReportAppIDForiOS);
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
    ExpectNoSecretLogged(values.AESKey, values.AESIVector);
}

TEST_F(SettingsTest, EnvironmentVariableNamesTheDocument) {
    const std::filesystem::path file = folder.Write("override.json", kOverride);
    ::setenv(Settings::EnvironmentVariable, file.c_str(), 1);
    EXPECT_EQ(file, Settings::DocumentPath());
    // No Load call is needed: Current reads the document that DocumentPath names.
    const SettingsValues& values = Settings::Current();
    EXPECT_EQ("OverrideKey12345", values.AESKey);
    EXPECT_EQ("OverrideIv123456", values.AESIVector);
    EXPECT_EQ((std::vector<std::string>{"wss://a.example", "wss://b.example", "wss://c.example"}),
              values.WebSocketUrls);
    // An absolute path is kept as written, unlike the relative one in
    // ValuesOfTheWrongFormAreRefusedOneByOne.
    EXPECT_EQ("/etc/ssl/ca.pem", values.WebSocketCAFile);
    EXPECT_EQ("game.example", values.Domain);
    EXPECT_EQ("0123456789", values.CrashReportAppIDForAndroid);
    EXPECT_EQ("abcdef0123", values.CrashReportAppIDForiOS);
    ExpectNoSecretLogged("OverrideKey12345", "OverrideIv123456");
}

// A variable that is set but empty counts as unset; taken literally it would name an empty path.
TEST_F(SettingsTest, EmptyEnvironmentVariableMeansTheDefault) {
    ::setenv(Settings::EnvironmentVariable, "", 1);
    EXPECT_EQ(kDefaultDocument, Settings::DocumentPath());
}

TEST_F(SettingsTest, CommandLineDocumentWinsOverTheEnvironment) {
    ::setenv(Settings::EnvironmentVariable, kDefaultDocument.c_str(), 1);
    EXPECT_TRUE(Settings::Load(folder.Write("cli.json", kOverride)));
    EXPECT_EQ("game.example", Settings::Current().Domain);
}

TEST_F(SettingsTest, MalformedOverrideIsOneErrorLineAndEmptyValues) {
    // Cut off inside the key: the parser's own message would quote it.
    const std::filesystem::path file =
        folder.Write("broken.json", R"({"Domain": "x", "AESKey": "Secret9876543210)");
    ::setenv(Settings::EnvironmentVariable, file.c_str(), 1);
    // The load happens inside Current, so the error lines can be read only after this call. Domain
    // stands intact before the cut, yet it is dropped too: a parse failure keeps nothing.
    ExpectEmpty(Settings::Current());
    const auto errors = log.Texts(Engine::LogType::Error);
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("[Settings]Settings document is not valid JSON"));
    EXPECT_NE(std::string::npos, errors[0].find(file.string()));
    ExpectNoSecretLogged("Secret9876543210", "Secret9876543210");
}

TEST_F(SettingsTest, MissingOrNonObjectDocumentGivesEmptyValues) {
    // Each path is paired with the start of its one error line. A folder exists but cannot be read
    // as a document, so it reports like an absent file. A list parses but is no object, and an
    // empty file already fails in the parser.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder.Path() / "absent.json", "[Settings]Settings document cannot be read: "},
        {folder.Path(), "[Settings]Settings document cannot be read: "},
        {folder.Write("list.json", "[1, 2]"), "[Settings]Settings document is not a JSON object: "},
        {folder.Write("empty.json", ""), "[Settings]Settings document is not valid JSON"},
    };
    for (const auto& [path, error] : cases) {
        // Lines left from the previous case would break the count of exactly one error.
        log.Clear();
        EXPECT_FALSE(Settings::Load(path)) << path;
        ExpectEmpty(Settings::Current());
        const auto errors = log.Texts(Engine::LogType::Error);
        ASSERT_EQ(1u, errors.size()) << path;
        EXPECT_EQ(0u, errors[0].rfind(error, 0)) << errors[0];
    }
}

// A bad value does not fail the load. It is left empty and logged, while the good values beside it
// are kept.
TEST_F(SettingsTest, ValuesOfTheWrongFormAreRefusedOneByOne) {
    const std::filesystem::path file = folder.Write("mixed.json", R"({
      "AESKey": "tooShortKey",
      "AESIVector": 1234567890123456,
      "WebSocketUrls": ["wss://a.example", 7],
      "WebSocketCAFile": "certs/ca.pem",
      "Domain": "game.example"
    })");
    EXPECT_TRUE(Settings::Load(file));
    const SettingsValues& values = Settings::Current();
    EXPECT_EQ("", values.AESKey);
    // The number has 16 digits, but it is not converted to a text.
    EXPECT_EQ("", values.AESIVector);
    // One element of the wrong type rejects the whole list, so the valid first address is not kept
    // either.
    EXPECT_TRUE(values.WebSocketUrls.empty());
    // A relative file is resolved against the folder of the document, not the working directory.
    EXPECT_EQ(folder.Path() / "certs/ca.pem", values.WebSocketCAFile);
    EXPECT_EQ("game.example", values.Domain);
    EXPECT_TRUE(log.Has("[Settings]Settings value AESKey must be 16 letters and digits"));
    EXPECT_TRUE(log.Has("[Settings]Settings value AESIVector is not a text"));
    EXPECT_TRUE(log.Has("[Settings]Settings value WebSocketUrls is not a list of texts"));
    // A key that is absent gets a message of its own, different from that of a malformed value.
    EXPECT_TRUE(log.Has("[Settings]Settings document has no CrashReportAppIDForAndroid"));
    ExpectNoSecretLogged("tooShortKey", "1234567890123456");
}

TEST_F(SettingsTest, TheGameHoldsNoStoreKeyAndIgnoresOneLeftInItsDocument) {
    // The file is parsed directly rather than through Settings, because the loader ignores this
    // key and could not show whether it is there.
    std::ifstream in(std::filesystem::path(BRIXEL_SOURCE_DIR) / "resources/Preset/Settings.json");
    const nlohmann::json shipped = nlohmann::json::parse(in);
    EXPECT_FALSE(shipped.contains("StoreSigningKey")) << "the key is the store's and the server's";
    Engine::LogConsole::Reset();
    Settings::Reset();
    EXPECT_TRUE(Settings::Load(
        folder.Write("store.json", R"({"StoreSigningKey": "Store-signing-key-0123"})")));
    // The document lacks the other settings, so lines about those may appear; only the name of the
    // ignored key must be absent.
    for (Engine::LogType type : {Engine::LogType::Warning, Engine::LogType::Error}) {
        for (const std::string& line : log.Texts(type)) {
            EXPECT_EQ(line.find("StoreSigningKey"), std::string::npos) << line;
        }
    }
    ExpectNoSecretLogged("Store-signing-key-0123", "Store-signing-key-0123");
}

TEST_F(SettingsTest, TheContactAddressAndNumberAreOptionalTexts) {
    EXPECT_FALSE(Settings::Current().ContactEmail.empty()) << "the default document has one";
    EXPECT_FALSE(Settings::Current().ContactPhone.empty()) << "the default document has one";
    struct Case {
        const char* document;
        const char* email;
        const char* phone;
        // True where a value of the wrong type has to be logged.
        bool refused;
    };
    const Case cases[] = {
        {R"({})", "", "", false},
        {R"({"ContactEmail": "help@example.org", "ContactPhone": "+1 555 0100"})",
         "help@example.org", "+1 555 0100", false},
        {R"({"ContactEmail": 42, "ContactPhone": ["+1"]})", "", "", true},
    };
    for (const Case& c : cases) {
        Engine::LogConsole::Reset();
        Settings::Reset();
        // Load succeeds in all three cases, even when both values are refused.
        EXPECT_TRUE(Settings::Load(folder.Write("contact.json", c.document)));
        EXPECT_EQ(c.email, Settings::Current().ContactEmail) << c.document;
        EXPECT_EQ(c.phone, Settings::Current().ContactPhone) << c.document;
        EXPECT_EQ(c.refused, log.Has("[Settings]Settings value ContactEmail is not a text"))
            << c.document;
        EXPECT_EQ(c.refused, log.Has("[Settings]Settings value ContactPhone is not a text"))
            << c.document;
        // Leaving out an optional value is silent, whereas a missing CrashReportAppIDForAndroid is
        // reported.
        EXPECT_FALSE(log.HasContaining("has no Contact")) << c.document;
    }
}

TEST_F(SettingsTest, CleartextServersAreAllowedOnlyByAnExplicitTrue) {
    struct Case {
        const char* document;
        bool allowed;
        bool refused;
    };
    // The flag stays false unless the document holds the JSON value true. The text "true" and the
    // number 1 are not converted: they are logged and leave the flag off. A missing key gives
    // false without that log line.
    const Case cases[] = {
        {R"({})", false, false},
        {R"({"AllowCleartextServer": true})", true, false},
        {R"({"AllowCleartextServer": false})", false, false},
        {R"({"AllowCleartextServer": "true"})", false, true},
        {R"({"AllowCleartextServer": 1})", false, true},
    };
    for (const Case& c : cases) {
        Engine::LogConsole::Reset();
        Settings::Reset();
        EXPECT_TRUE(Settings::Load(folder.Write("cleartext.json", c.document)));
        EXPECT_EQ(c.allowed, Settings::Current().AllowCleartextServer) << c.document;
        EXPECT_EQ(c.refused,
                  log.Has("[Settings]Settings value AllowCleartextServer is not true or false"))
            << c.document;
    }
}

}  // namespace
