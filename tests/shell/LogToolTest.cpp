/*
 * Checks when LogTool::LogU writes and how it builds the line from a tag, a format text and
 * values. The tests steer two shared switches, the build type reported by a stub bridge and the
 * static isOpen flag, then read the captured log.
 */
#include "shell/LogTool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/BuildType.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "support/EngineFixture.h"

namespace {

using ProjectApp::LogTool;
using QuorelPlugin::BuildType;

// A bridge that reports a fixed build type.
class BuildTypeChannel : public QuorelCore::BaseChannel {
  public:
    explicit BuildTypeChannel(BuildType type) : m_type(type) {}
    BuildType buildType() override { return m_type; }

  private:
    BuildType m_type;
};

class LogToolTest : public BrixelTest::EngineFixture {
  protected:
    // The test without a bridge relies on this Dispose, since the bridge of an earlier test would
    // otherwise still be installed.
    void TearDown() override {
        QuorelCore::Channel::Dispose();
        LogTool::isOpen = false;
    }
    void UseBuild(BuildType type) {
        QuorelCore::Channel::Init(std::make_shared<BuildTypeChannel>(type));
    }
};

TEST_F(LogToolTest, WritesTheTaggedLineWithItsValuesOnlyInADebugBuildWhileOpen) {
    struct Case {
        bool open;
        BuildType type;
        bool written;
    };
    for (const Case& c :
         {Case{true, BuildType::Debug, true}, Case{false, BuildType::Debug, false},
          Case{true, BuildType::Release, false}, Case{true, BuildType::DebugFormal, false}}) {
        UseBuild(c.type);
        LogTool::isOpen = c.open;
        // A line left by an earlier case would otherwise satisfy Has and upset the count of texts.
        Log().Clear();
        LogTool::LogU("pay", "order {0} for {1:0.00} $", 17, 2.5);
        EXPECT_EQ(c.written, Log().Has("[wuzo pay]：order 17 for 2.50 $"))
            << c.open << " " << static_cast<int>(c.type);
        EXPECT_EQ(c.written ? 1u : 0u, Log().Texts().size());
        QuorelCore::Channel::Dispose();
    }
}

TEST_F(LogToolTest, NothingIsWrittenWithoutABridge) {
    LogTool::isOpen = true;
    LogTool::LogU("pay", "plain");
    EXPECT_TRUE(Log().Texts().empty());
}

// Only one value is passed, so {3} has nothing to show; the whole text is then kept, and even {0}
// is not replaced by 5.
TEST_F(LogToolTest, ATextThatIsNoFormatIsWrittenAsItIs) {
    UseBuild(BuildType::Debug);
    LogTool::isOpen = true;
    LogTool::LogU("json", "{\"a\":1} and {0} {3}", 5);
    EXPECT_TRUE(Log().Has("[wuzo json]：{\"a\":1} and {0} {3}"));
}

}  // namespace
