#pragma once

#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/mgr/BaseMgr.h"
#include "engine/app/LogConsole.h"

namespace QuorelCore {

// The error capture: every error and exception the engine's log sees, on whichever thread, becomes
// an error report posted on ChannelDispatcher; in a debug version every log line, and every
// exception nothing caught, is also written to the two files of this run under "Log/". The line
// buffer and both writers sit behind one lock, so concurrent lines stay whole.
class ConsoleMgr : public BaseMgr<ConsoleMgr> {
  public:
    void Init() override;
    void Dispose() override;

    void OnLogReceivedCallback(const std::string& condition, const std::string& stackTrace,
                               Engine::LogType type);
    void OnUnresolvedExceptionCallback(std::exception_ptr error, const std::string& message);

    static std::string_view GetHighLightTag(Engine::LogType type);
    static std::string_view GetLogTypeTag(Engine::LogType type);
    static bool IsWriteLog();
    // prefix + condition + "\n" + stack trace + "|->EndReportError"; the prefix is "ERROR: " or
    // "EXCEPTION: ", or empty for the file line.
    static std::string ReportText(std::string_view prefix, std::string_view condition,
                                  std::string_view stackTrace);

    // The files of this run; empty outside a debug version.
    const std::string& ReceivedLogPath() const { return m_receivedPath; }
    const std::string& UnhandledLogPath() const { return m_unhandledPath; }

  private:
    void OpenFiles();
    void WriteLine(std::unique_ptr<std::ofstream>& writer, const std::string& path);
    static std::string LocalTime(const char* format);

    std::mutex m_lock;
    std::string logStringBuilder;
    std::unique_ptr<std::ofstream> logFileWriter;
    std::unique_ptr<std::ofstream> unhandledLogFileWriter;
    std::string m_receivedPath;
    std::string m_unhandledPath;
    int m_logListenerId = 0;
    int m_exceptionListenerId = 0;
};

}  // namespace QuorelCore
