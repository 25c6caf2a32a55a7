/*
 * Checks the helpers that hand a value to the outside: JSON text goes to the clipboard and a
 * viewer page opens, and an exception message becomes a set of web searches. Results are read back
 * from the clipboard and from the list of opened addresses. Both are process-wide state, so the
 * fixture clears them before and after each test.
 */
#include "util/reflect/SearchUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>

#include "engine/app/Application.h"
#include "host/Clipboard.h"
#include "util/json/JsonCodec.h"

namespace {

using QuorelCore::SearchUtil;
using ::testing::ElementsAre;

struct Reward {
    int32_t coin = 0;
    std::string note;
    // The fields are written in the order listed here, which is why coin comes before note in the
    // expected text.
    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Reward, coin),
        BRIXEL_JSON_FIELD(Reward, note),
    };
};

class SearchUtilTest : public ::testing::Test {
  protected:
    SearchUtilTest() {
        Engine::Application::Reset();
        Host::Clipboard::Clear();
    }
    ~SearchUtilTest() override {
        Engine::Application::Reset();
        Host::Clipboard::Clear();
    }
};

TEST_F(SearchUtilTest, ShowJsonWebCopiesTheJsonTextAndOpensTheViewer) {
    SearchUtil::ShowJsonWeb(Reward{5, "a\"b"});
    EXPECT_EQ(Host::Clipboard::GetText(), R"({"coin":5,"note":"a\"b"})");
    EXPECT_THAT(Engine::Application::OpenedURLs(), ElementsAre(SearchUtil::JsonViewerUrl));
}

TEST_F(SearchUtilTest, ShowJsonWebWritesADynamicallyTypedValue) {
    SearchUtil::ShowJsonWeb(std::any(int32_t{12}));
    EXPECT_EQ(Host::Clipboard::GetText(), "12");
    // A std::any is written as the value it holds, and an empty one becomes null.
    SearchUtil::ShowJsonWeb(std::any());
    EXPECT_EQ(Host::Clipboard::GetText(), "null");
}

TEST_F(SearchUtilTest, ExceptionSearchOpensFourSearchesForTheEncodedMessage) {
    SearchUtil::ExceptionSearch(std::runtime_error("bad key & 中 #1"));
    // Text is escaped byte by byte in UTF-8: a space gives %20, & gives %26, and the one Chinese
    // character gives three escapes, %E4%B8%AD.
    const std::string query = "bad%20key%20%26%20%E4%B8%AD%20%231";
    EXPECT_THAT(Engine::Application::OpenedURLs(),
                ElementsAre(std::string(SearchUtil::SearchUrls[0]) + query,
                            std::string(SearchUtil::SearchUrls[1]) + query,
                            std::string(SearchUtil::SearchUrls[2]) + query,
                            std::string(SearchUtil::SearchUrls[3]) + query));
}

TEST_F(SearchUtilTest, EscapeQueryKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(SearchUtil::EscapeQuery("Az09-._~"), "Az09-._~");
    EXPECT_EQ(SearchUtil::EscapeQuery("a+b=c?d/e%"), "a%2Bb%3Dc%3Fd%2Fe%25");
    // The explicit length 3 is needed, since a plain literal would end at the embedded zero byte.
    EXPECT_EQ(SearchUtil::EscapeQuery(std::string("\n\0\xFF", 3)), "%0A%00%FF");
    EXPECT_EQ(SearchUtil::EscapeQuery(""), "");
}

TEST_F(SearchUtilTest, AnAddressThePlatformCannotOpenIsRaisedToTheCaller) {
    EXPECT_THROW(Engine::Application::OpenURL("no scheme here"), std::invalid_argument);
    EXPECT_THROW(Engine::Application::OpenURL(""), std::invalid_argument);
    // A scheme has to start with a letter. None of the three refused addresses is recorded, so the
    // list below holds just the mailto one.
    EXPECT_THROW(Engine::Application::OpenURL("1http://x"), std::invalid_argument);
    Engine::Application::OpenURL("mailto:a@b.c");
    EXPECT_THAT(Engine::Application::OpenedURLs(), ElementsAre("mailto:a@b.c"));
}

}  // namespace
