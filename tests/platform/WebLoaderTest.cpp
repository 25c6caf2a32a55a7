/*
 * Loads whole files through WebLoader by path or file URL and checks the bytes, the error text and
 * the thread that gets the answer. The asynchronous Load is driven by LoadAndWait, which pumps the
 * main thread until the callback has run; Read gives its result directly and serves for the
 * failing inputs.
 */
#include "engine/storage/WebLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "support/MainThreadPump.h"
#include "support/TempFolder.h"

namespace {

using Engine::WebLoader;
using Engine::WebLoadResult;

// The answer of one load, taken on the main thread.
std::optional<WebLoadResult> LoadAndWait(const std::string& url, bool& onMain) {
    std::optional<WebLoadResult> answer;
    const auto main = std::this_thread::get_id();
    // The callback writes to locals of this function by reference, so it has to run before the
    // function returns; the pump below waits for that. If no answer comes, onMain keeps the
    // caller's value.
    WebLoader::Load(url, [&](const WebLoadResult& result) {
        onMain = std::this_thread::get_id() == main;
        answer = result;
    });
    EXPECT_TRUE(BrixelTest::PumpUntil([&] { return answer.has_value(); }));
    return answer;
}

TEST(WebLoaderTest, AFileUrlAndAPlainPathGiveTheWholeFileOnTheMainThread) {
    BrixelTest::TempFolder temp;
    // The length is given because the data holds a null byte, at which the constructor without a
    // length would stop: 3 + 1 + 5 + 1 = 10 bytes.
    const std::string bytes("zip\0bytes\xff", 10);
    temp.Write("pack.zip", bytes);
    const std::string path = (temp.Path() / "pack.zip").string();
    for (const std::string& url : {"file://" + path, path}) {
        bool onMain = false;
        std::optional<WebLoadResult> result = LoadAndWait(url, onMain);
        ASSERT_TRUE(result.has_value()) << url;
        EXPECT_TRUE(onMain) << url;
        EXPECT_EQ("", result->error) << url;
        EXPECT_EQ(bytes, result->bytes) << url;
    }
}

TEST(WebLoaderTest, MissingFilesFoldersAndOtherSchemesEndWithAnErrorAndNoBytes) {
    BrixelTest::TempFolder temp;
    // In order: a missing file by path, a missing file by URL, a folder, a scheme that is not
    // read, and an empty string. Each has to give an error text and leave the bytes empty.
    for (const std::string& url :
         {(temp.Path() / "missing.zip").string(), "file://" + (temp.Path() / "none").string(),
          temp.Path().string(), std::string("https://127.0.0.1/www.zip"), std::string()}) {
        WebLoadResult result = WebLoader::Read(url);
        EXPECT_FALSE(result.error.empty()) << url;
        EXPECT_TRUE(result.bytes.empty()) << url;
    }
}

}  // namespace
