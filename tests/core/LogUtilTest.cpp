#include "util/log/LogUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "support/LogCapture.h"

namespace {

class LogUtilTest : public ::testing::Test {
  protected:
    void TearDown() override { LogUtil::EnableLog(true, nullptr); }
    BrixelTest::LogCapture log;
};

TEST_F(LogUtilTest, WritesTextsUnchangedAtTheirLevels) {
    LogUtil::Log("[GlobalMgr]StartUp Start");
    LogUtil::LogWarningFormat("[A]{0}:{1}", 1, "two");
    LogUtil::LogErrorFormat("[B]{0:00}", 3);
    auto lines = Engine::LogConsole::Captured();
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(Engine::LogType::Log, lines[0].type);
    EXPECT_EQ("[GlobalMgr]StartUp Start", lines[0].text);
    EXPECT_EQ(Engine::LogType::Warning, lines[1].type);
    EXPECT_EQ("[A]1:two", lines[1].text);
    EXPECT_EQ(Engine::LogType::Error, lines[2].type);
    EXPECT_EQ("[B]03", lines[2].text);
}

TEST_F(LogUtilTest, SwitchGatesOnlyInformationalLines) {
    LogUtil::EnableLog(false, nullptr);
    LogUtil::Log("info");
    LogUtil::LogFormat("fmt {0}", 1);
    LogUtil::LogObject("obj", std::any(1));
    LogUtil::LogWarning("warn");
    LogUtil::LogWarningFormat("warn {0}", 2);
    LogUtil::LogError("err");
    LogUtil::LogErrorFormat("err {0}", 3);
    EXPECT_EQ((std::vector<std::string>{"warn", "warn 2", "err", "err 3"}), log.Texts());
}

TEST_F(LogUtilTest, LogObjectWritesPrefixLineBreakAndSerialisedObject) {
    LogUtil::EnableLog(true, [](const std::any& obj) {
        return "{\"v\":" + std::to_string(std::any_cast<int>(obj)) + "}";
    });
    LogUtil::LogObject("[Dump]", std::any(5));
    EXPECT_EQ((std::vector<std::string>{"[Dump]\n{\"v\":5}"}), log.Texts());
}

TEST_F(LogUtilTest, ExceptionTextNamesTheTypeAndMessageThenTheStack) {
    const std::string text = LogUtil::ExceptionText(std::runtime_error("boom"));
    EXPECT_EQ(0u, text.find("std::runtime_error: boom\nStack where caught:\n  at ")) << text;
}

TEST_F(LogUtilTest, LogExceptionWritesOneErrorLineWithTheStack) {
    LogUtil::LogException(std::logic_error("bad"));
    const std::vector<std::string> errors = log.Texts(Engine::LogType::Error);
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ(0u, errors[0].find("std::logic_error: bad\nStack where caught:\n  at ")) << errors[0];
}

TEST_F(LogUtilTest, CallableFromManyThreadsAtOnce) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                LogUtil::LogFormat("[T{0}]{1}", t, i);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(800u, log.Count());
}

}  // namespace
