/*
 * Listens to the engine's log and to unhandled exceptions for the whole run. A log line may first
 * become an error report on ChannelDispatcher and is then, in a debug version, formatted and
 * appended to the received file; an unhandled exception goes to the second file only. Callbacks
 * can arrive on different threads, so the shared line buffer and both writers are used under
 * m_lock, while the report is posted before that lock is taken. Init opens the files before it
 * adds the listeners, and Dispose takes the listeners away before it closes the files.
 */
#include "native/services/ConsoleMgr.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "core/app/AppConst.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/msg/ChannelRawMsg.h"
#include "data/config/PathConst.h"
#include "engine/app/ThreadedLog.h"
#include "engine/app/UnhandledException.h"
#include "engine/time/DeviceClock.h"
#include "native/ErrorReportScope.h"
#include "presentation/resources/PathUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

using Engine::LogType;

// Asserts are not reported; they only reach the file.
bool IsReported(LogType type) {
    return type == LogType::Error || type == LogType::Exception;
}

// Replaces the whole mode, giving 0700 for a directory and 0600 for a file. The error_code
// overload is used so that a failure is passed over and does not throw during start.
void KeepForUserOnly(const std::filesystem::path& path, bool isDir) {
    using std::filesystem::perms;
    const perms mode = isDir ? perms::owner_all : perms::owner_read | perms::owner_write;
    std::error_code error;
    std::filesystem::permissions(path, mode, std::filesystem::perm_options::replace, error);
}

}  // namespace

void ConsoleMgr::Init() {
    BaseMgr::Init();
    if (IsWriteLog()) {
        // Opened before the listeners exist, so that the first line received already finds its
        // writer.
        OpenFiles();
    }
    Engine::UnhandledException::InstallTerminateHandler();
    // The bus must exist before a worker thread's first report reaches it.
    ChannelDispatcher::Instance();
    // The callback holds this, so the id is kept for Dispose to remove it before the manager goes
    // away.
    m_logListenerId = Engine::ThreadedLog::AddListener(
        [this](LogType type, const std::string& text, const std::string& stackTrace) {
            OnLogReceivedCallback(text, stackTrace, type);
        });
    m_exceptionListenerId = Engine::UnhandledException::AddListener(
        [this](std::exception_ptr error, const std::string& message) {
            OnUnresolvedExceptionCallback(error, message);
        });
}

void ConsoleMgr::OpenFiles() {
    const std::string dir = PathConst::LogDir();
    // Clearing has to come before the new files are opened, as they live in the same directory.
    PathUtil::ClearDir(dir);
    KeepForUserOnly(dir, true);
    // Taken once for both names, so the two files of a run carry the same stamp even if the second
    // changes in between.
    const std::string stamp = LocalTime("%Y-%m-%d_%H.%M.%S");
    m_receivedPath = dir + PathConst::ReceivedLogPrefix + stamp + PathConst::LogFilesFormat;
    m_unhandledPath = dir + PathConst::UnhandledLogPrefix + stamp + PathConst::LogFilesFormat;
    std::lock_guard guard(m_lock);
    logFileWriter = std::make_unique<std::ofstream>(m_receivedPath, std::ios::trunc);
    unhandledLogFileWriter = std::make_unique<std::ofstream>(m_unhandledPath, std::ios::trunc);
    // The files must exist before their mode can be set, hence after both writers have been
    // opened.
    KeepForUserOnly(m_receivedPath, false);
    KeepForUserOnly(m_unhandledPath, false);
    logStringBuilder.reserve(2048);
}

// The listeners go first so that no new line is sent here. A callback already running on another
// thread may still be waiting for m_lock; once it gets the lock it finds a null writer and
// returns.
void ConsoleMgr::Dispose() {
    Engine::ThreadedLog::RemoveListener(m_logListenerId);
    Engine::UnhandledException::RemoveListener(m_exceptionListenerId);
    m_logListenerId = 0;
    m_exceptionListenerId = 0;
    {
        std::lock_guard guard(m_lock);
        logFileWriter.reset();
        unhandledLogFileWriter.reset();
        logStringBuilder.clear();
    }
    BaseMgr::Dispose();
}

void ConsoleMgr::OnLogReceivedCallback(const std::string& condition, const std::string& stackTrace,
                                       LogType type) {
    // While an ErrorReportScope is active an error posts no report, but it is still written to the
    // file below.
    if (IsReported(type) && !ErrorReportScope::Active()) {
        const char* prefix = type == LogType::Error ? "ERROR: " : "EXCEPTION: ";
        if (ChannelDispatcher* bus = ChannelDispatcher::Instance()) {
            // Must stay outside m_lock: a bus listener that logs would come back into this method,
            // and std::mutex cannot be locked twice by one thread.
            bus->Dispatch(ChannelRawMsg::ReportError,
                          Payload(ReportText(prefix, condition, stackTrace)));
        }
    }
    if (!IsWriteLog()) {
        return;
    }
    std::lock_guard guard(m_lock);
    // Null after Dispose, or after a failed write has closed the file.
    if (!logFileWriter) {
        return;
    }
    // A warning "low memory" at 14:07:09 becomes "[14:07:09] [WARN] (Warning): low memory", with
    // the stack trace on the following lines. Errors and exceptions also get the trace and the end
    // marker, and plain log lines only their text.
    logStringBuilder.clear();
    logStringBuilder.append("[").append(LocalTime("%H:%M:%S")).append("] [");
    logStringBuilder.append(GetHighLightTag(type)).append("] (").append(GetLogTypeTag(type));
    logStringBuilder.append("): ");
    if (IsReported(type)) {
        logStringBuilder.append(ReportText("", condition, stackTrace));
    } else if (type == LogType::Assert || type == LogType::Warning) {
        logStringBuilder.append(condition).append("\n").append(stackTrace);
    } else {
        logStringBuilder.append(condition);
    }
    WriteLine(logFileWriter, m_receivedPath);
}

void ConsoleMgr::OnUnresolvedExceptionCallback(std::exception_ptr error,
                                               const std::string& message) {
    // The exception itself is only tested for null; the written text comes from message.
    if (!IsWriteLog() || !error) {
        return;
    }
    std::lock_guard guard(m_lock);
    if (!unhandledLogFileWriter) {
        return;
    }
    logStringBuilder.clear();
    logStringBuilder.append("[").append(LocalTime("%H:%M:%S"));
    logStringBuilder.append("] [ERROR] (UnresolvedException): ").append(message);
    WriteLine(unhandledLogFileWriter, m_unhandledPath);
}

// The caller holds m_lock, has put the line in logStringBuilder and has checked that the writer is
// not null. Flushing after each line gets it out of the stream's buffer before a possible crash.
// The writer is passed by reference so that a failed write resets the member itself; later
// callbacks then skip that file, and the message on stderr appears once per file.
void ConsoleMgr::WriteLine(std::unique_ptr<std::ofstream>& writer, const std::string& path) {
    *writer << logStringBuilder << '\n';
    writer->flush();
    if (!*writer) {
        // Not through the log: that would come straight back here.
        std::fprintf(stderr, "[ConsoleMgr]log file could not be written, closed: %s\n",
                     path.c_str());
        writer.reset();
    }
}

// Errors and exceptions share one tag here and are told apart by GetLogTypeTag. A value outside
// the enumeration falls through the switch and gives an empty view.
std::string_view ConsoleMgr::GetHighLightTag(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Exception:
            return "ERROR";
        case LogType::Assert:
            return "DEBUG";
        case LogType::Warning:
            return "WARN";
        case LogType::Log:
            return "INFO";
    }
    return {};
}

std::string_view ConsoleMgr::GetLogTypeTag(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return {};
}

bool ConsoleMgr::IsWriteLog() {
    return AppConst::IsDebugVersion;
}

// ReportText("ERROR: ", "boom", "at f") gives "ERROR: boom", a line break, then "at
// f|->EndReportError"; the marker follows the trace directly, without a line break.
std::string ConsoleMgr::ReportText(std::string_view prefix, std::string_view condition,
                                   std::string_view stackTrace) {
    std::string text(prefix);
    text.append(condition).append("\n").append(stackTrace).append("|->EndReportError");
    return text;
}

std::string ConsoleMgr::LocalTime(const char* format) {
    const std::time_t now =
        static_cast<std::time_t>(Engine::DeviceClock::UnixMicroseconds() / 1'000'000);
    // localtime_r fills this local struct, so callers on different threads do not share the static
    // one that localtime uses.
    std::tm local{};
    localtime_r(&now, &local);
    // The longest format in use, the file stamp, needs 19 characters and the closing zero. A
    // format that does not fit would leave the contents undefined, so a longer one needs a larger
    // array.
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

}  // namespace QuorelCore
