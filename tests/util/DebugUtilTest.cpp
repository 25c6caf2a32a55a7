/*
 * Checks the debug texts made from containers, and that the stack trace helpers write to the log
 * console and the copy helper to the clipboard.
 */
#include "util/reflect/DebugUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/app/LogConsole.h"
#include "host/Clipboard.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::DebugUtil;

class DebugUtilTest : public BrixelTest::EngineFixture {};

TEST_F(DebugUtilTest, ArraysAndDictionariesAsBracedLists) {
    const std::vector<int> numbers{1, 2, 3};
    const std::vector<std::string> empty;
    const std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
    // A null pointer to a list must give the text "null" without being followed.
    const std::vector<int>* none = nullptr;
    EXPECT_EQ("{1, 2, 3}", DebugUtil::ToString(&numbers));
    EXPECT_EQ("{}", DebugUtil::ToString(&empty));
    // std::map keeps its keys sorted, so the order in this text is fixed.
    EXPECT_EQ("{a:1, b:2}", DebugUtil::ToString(&dict));
    EXPECT_EQ("null", DebugUtil::ToString(none));
}

TEST_F(DebugUtilTest, CurrStackTraceNamesTheCallersFileAndLine) {
    // The call must stay on the very next line, or the expected number no longer matches the
    // trace.
    const int line = __LINE__ + 1;
    DebugUtil::CurrStackTrace();
    EXPECT_TRUE(
        Engine::LogConsole::HasLineContaining("[DebugUtil]CurrStackTrace:\n当前堆栈跟踪级别:"));
    EXPECT_TRUE(Engine::LogConsole::HasLineContaining("DebugUtilTest.cpp\n方法:"));
    // The label after the number ends it, so a longer number that merely starts with the same
    // digits does not match.
    EXPECT_TRUE(Engine::LogConsole::HasLineContaining("行号:" + std::to_string(line) + "\n列号:"));
    DebugUtil::ExtractStackTrace();
    EXPECT_TRUE(Engine::LogConsole::HasLineContaining("[DebugUtil]ExtractStackTrace:\n"));
    DebugUtil::CopyToClipboard("trace");
    EXPECT_EQ("trace", Host::Clipboard::GetText());
}

}  // namespace
