/*
 * Checks how ConsoleMgr turns the engine's log into files and error reports. Log entries of every
 * type go to a Received file in a debug version, errors and exceptions are also posted as
 * ReportError, and uncaught exceptions go to an Unhandled file. A test picks the version with
 * StartCapture, logs something, then reads the files or runs a frame and reads Reports. The later
 * tests cover logging from many threads, a file that cannot be written, and errors raised while a
 * report is being relayed.
 */
#include "native/services/ConsoleMgr.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "data/config/PathConst.h"
#include "engine/app/LogConsole.h"
#include "engine/app/ThreadedLog.h"
#include "engine/app/UnhandledException.h"
#include "engine/time/ThreadPool.h"
#include "native/BridgeFixture.h"
#include "native/ChannelMgr.h"
#include "util/log/LogUtil.h"

namespace {

using Engine::LogConsole;
using Engine::LogType;
using QuorelCore::ChannelRawMsg;
using QuorelCore::ConsoleMgr;

// A file that cannot be opened gives an empty list, not an error, so a caller may poll before the
// file exists. A last line without a newline counts as a line.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ConsoleMgrTest : public BrixelTest::BridgeFixture {
  protected:
    // The version is set before Init, so the manager starts in the wanted mode. The base fixture's
    // destructor sets the flag back to true.
    void StartCapture(bool debugVersion) {
        QuorelCore::AppConst::IsDebugVersion = debugVersion;
        mgr = ConsoleMgr::Instance();
        mgr->Init();
    }
    void TearDown() override {
        // mgr stays null when a test fails before StartCapture. Disposal happens here, ahead of
        // the base fixture's destructor, which takes down the channel.
        if (mgr != nullptr) {
            mgr->Dispose();
        }
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> texts;
        for (const auto& [id, payload] : posted) {
            if (id == ChannelRawMsg::ReportError) {
                texts.push_back(std::any_cast<std::string>(payload));
            }
        }
        return texts;
    }
    ConsoleMgr* mgr = nullptr;
};

TEST_F(ConsoleMgrTest, OnlyErrorsAndExceptionsBecomeReports) {
    StartCapture(false);
    ::LogUtil::Log("plain");
    ::LogUtil::LogWarning("careful");
    Engine::ThreadedLog::Write(LogType::Assert, "asserted", "at A");
    ::LogUtil::LogError("bad thing");
    // The stack text already ends in a newline, and the report adds no second one before its end
    // mark.
    Engine::ThreadedLog::Write(LogType::Exception, "NullReference", "at B\nat C\n");
    Runtime().RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"ERROR: bad thing\n|->EndReportError",
                                        "EXCEPTION: NullReference\nat B\nat C\n|->EndReportError"}),
              Reports());
}

TEST_F(ConsoleMgrTest, ReleaseVersionTouchesNoFile) {
    StartCapture(false);
    ::LogUtil::LogError("bad thing");
    // The directory itself must be missing, so Init may not create it in advance when the version
    // is not a debug one.
    EXPECT_FALSE(std::filesystem::exists(QuorelCore::PathConst::LogDir()));
    EXPECT_TRUE(mgr->ReceivedLogPath().empty());
}

TEST_F(ConsoleMgrTest, DebugVersionWritesEachTypeInItsLineFormat) {
    // The old log has to be there before StartCapture, because it is Init that is expected to
    // delete it.
    const std::string stale = QuorelCore::PathConst::LogDir() + "Received_old.log";
    std::filesystem::create_directories(QuorelCore::PathConst::LogDir());
    std::ofstream(stale) << "old";
    StartCapture(true);
    EXPECT_FALSE(std::filesystem::exists(stale));
    LogConsole::ClearCaptured();
    Engine::ThreadedLog::Write(LogType::Exception, "Boom", "at X\n");
    Engine::ThreadedLog::Write(LogType::Assert, "Held", "at Y");
    ::LogUtil::LogError("bad");
    ::LogUtil::Log("hello");

    const std::string file = mgr->ReceivedLogPath();
    const std::regex name(".*/Log/Received_\\d{4}-\\d\\d-\\d\\d_\\d\\d\\.\\d\\d\\.\\d\\d\\.log");
    EXPECT_TRUE(std::regex_match(file, name)) << file;
    // 9 and 10 are the lengths of "Received_" and "Unhandled_". What remains is the time stamp,
    // which both files must share so that they can be matched as a pair.
    EXPECT_EQ(file.substr(file.find("Received_") + 9),
              mgr->UnhandledLogPath().substr(mgr->UnhandledLogPath().find("Unhandled_") + 10));
    // The clock times are replaced by [T] so the whole file can be compared at once. Exception and
    // Error share the ERROR tag and carry the end mark; Assert is tagged DEBUG and has none, even
    // with a stack.
    const std::string text =
        std::regex_replace(ReadAll(file), std::regex("\\[\\d\\d:\\d\\d:\\d\\d\\]"), "[T]");
    EXPECT_EQ(
        "[T] [ERROR] (Exception): Boom\nat X\n|->EndReportError\n"
        "[T] [DEBUG] (Assert): Held\nat Y\n"
        "[T] [ERROR] (Error): bad\n|->EndReportError\n"
        "[T] [INFO] (Log): hello\n",
        text);
    using std::filesystem::perms;
    // The mask keeps the group and other bits, so any access beyond the owner's fails the check,
    // for the file and for its directory.
    EXPECT_EQ(perms::none,
              std::filesystem::status(file).permissions() & (perms::group_all | perms::others_all));
    EXPECT_EQ(perms::none, std::filesystem::status(QuorelCore::PathConst::LogDir()).permissions() &
                               (perms::group_all | perms::others_all));
}

TEST_F(ConsoleMgrTest, TypesOutsideTheFiveGetEmptyTagsAndNoReport) {
    StartCapture(true);
    // 9 is no named log type. The callback is called directly, and the last line is the one
    // inspected, so earlier entries do not matter.
    mgr->OnLogReceivedCallback("odd", "", static_cast<LogType>(9));
    Runtime().RunFrames(1);
    EXPECT_TRUE(Reports().empty());
    const std::vector<std::string> lines = ReadLines(mgr->ReceivedLogPath());
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(
        std::regex_match(lines.back(), std::regex("\\[\\d\\d:\\d\\d:\\d\\d\\] \\[\\] \\(\\): odd")))
        << lines.back();
}

TEST_F(ConsoleMgrTest, UncaughtExceptionsGoToTheirOwnFile) {
    StartCapture(true);
    Engine::UnhandledException::Raise(std::make_exception_ptr(std::runtime_error("lost")));
    // A null exception pointer must write nothing: three raises end in two lines.
    Engine::UnhandledException::Raise(nullptr);
    Engine::ThreadPool::QueueWork([] { throw std::logic_error("worker fell"); });
    // The worker throws on another thread at an unknown moment. The loop looks up to 200 times, 10
    // ms apart, and stops as soon as both lines are there.
    for (int i = 0; i < 200 && ReadLines(mgr->UnhandledLogPath()).size() < 2; ++i) {
        Engine::ThreadPool::Sleep(10);
    }
    const std::vector<std::string> lines = ReadLines(mgr->UnhandledLogPath());
    ASSERT_EQ(2u, lines.size());
    EXPECT_TRUE(lines[0].ends_with("] [ERROR] (UnresolvedException): lost")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("] [ERROR] (UnresolvedException): worker fell")) << lines[1];
}

TEST_F(ConsoleMgrTest, ManyThreadsLoggingAtOnceLeaveEveryLineWhole) {
    StartCapture(true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) {
                ::LogUtil::Log("thread " + std::to_string(t) + " line " + std::to_string(i) + " " +
                               std::string(200, 'x'));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Two entries mixed together would break this pattern, and the 200 trailing characters make a
    // cut inside a line easier to hit. 8 threads with 100 lines each must give 800 matches, so a
    // lost line is noticed as well.
    const std::regex whole(
        "\\[\\d\\d:\\d\\d:\\d\\d\\] \\[INFO\\] \\(Log\\): thread \\d line \\d+ x{200}");
    int count = 0;
    for (const std::string& line : ReadLines(mgr->ReceivedLogPath())) {
        EXPECT_TRUE(std::regex_match(line, whole)) << line.substr(0, 80);
        ++count;
    }
    EXPECT_EQ(800, count);
}

TEST_F(ConsoleMgrTest, AnUnwritableLogFileIsClosedAndReportsGoOn) {
    StartCapture(true);
    // From here on no file of this process may grow: the next line cannot be written.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the process.
    // Only the soft limit drops to 0; the hard one stays, so the old value can be restored below.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit none = before;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    // Standard error into a pipe, which the file-size limit does not touch.
    int pipeEnds[2];
    // Nobody reads the pipe until both errors are logged, so their output has to fit into the
    // pipe's buffer.
    ASSERT_EQ(0, pipe(pipeEnds));
    const int savedStderr = dup(2);
    dup2(pipeEnds[1], 2);
    ::LogUtil::LogError("first");
    ::LogUtil::LogError("second");
    // Anything still buffered must go out while descriptor 2 is the pipe; after the next line it
    // would land in the real standard error.
    std::fflush(stderr);
    dup2(savedStderr, 2);
    close(savedStderr);
    // The dup2 above closed one copy of the write end and this closes the other. With a copy left
    // open, read would never return 0 and the loop below would hang.
    close(pipeEnds[1]);
    setrlimit(RLIMIT_FSIZE, &before);
    std::string err;
    char chunk[512];
    for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) {
        err.append(chunk, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    Runtime().RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"ERROR: first\n|->EndReportError",
                                        "ERROR: second\n|->EndReportError"}),
              Reports());
    const std::string closed = "[ConsoleMgr]log file could not be written, closed: ";
    EXPECT_NE(std::string::npos, err.find(closed + mgr->ReceivedLogPath())) << err;
    // First and last position are equal when the notice appears once, although two lines were
    // logged after the limit fell.
    EXPECT_EQ(err.find("[ConsoleMgr]log file"), err.rfind("[ConsoleMgr]log file")) << err;
    ::LogUtil::LogError("third");
    // The limit is lifted by now, yet the file stays empty: once closed, it is not opened again
    // for "third".
    EXPECT_TRUE(ReadAll(mgr->ReceivedLogPath()).empty());
}

// A bridge whose reportError fails the way a broken host would: by logging an error.
class FailingReportChannel : public QuorelCore::BaseChannel {
  public:
    void reportError(std::string_view errorMsg) override {
        // The error logged next comes from inside the relay. If it were reported too, every report
        // would cause another one.
        reports.emplace_back(errorMsg);
        ::LogUtil::LogError("[AndroidChannel]CallVoidApi Exception: host gone");
    }
    std::vector<std::string> reports;
};

TEST_F(ConsoleMgrTest, ChannelMgrRelaysReportsAndTheRelayDoesNotReportItself) {
    auto channel = std::make_shared<FailingReportChannel>();
    QuorelCore::Channel::Init(channel);
    ProjectApp::ChannelMgr::Instance()->Init();
    StartCapture(true);
    ::LogUtil::LogError("first");
    // Three frames leave room for a report of a report to come round; one frame could end before
    // it showed.
    Runtime().RunFrames(3);
    EXPECT_EQ(std::vector<std::string>{"ERROR: first\n|->EndReportError"}, channel->reports);
    // The relay's own error is still in the file.
    EXPECT_NE(
        std::string::npos,
        ReadAll(mgr->ReceivedLogPath()).find("(Error): [AndroidChannel]CallVoidApi Exception"));
    ProjectApp::ChannelMgr::Instance()->Dispose();
}

}  // namespace
