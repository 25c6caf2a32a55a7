#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace Crash {

// Severity from which log messages are reported automatically.
enum class ReportLevel { Off = 0, Exception = 1, Error = 2, Warning = 3, Log = 4 };

// Stand-in for the crash-report service client. Nothing leaves the machine:
// it records what it was asked so that the wrapper's behaviour can be checked.
class CrashReportClient {
  public:
    struct State {
        bool debugMode = false;
        std::string channel;
        std::string version;
        std::string user;
        double startDelaySeconds = 0;
        bool defaultsConfigured = false;
        ReportLevel autoReportLevel = ReportLevel::Off;
        bool quitAfterReport = true;
        bool hasLogCallback = false;
        bool started = false;
        std::string appId;
        bool uncaughtExceptionHandler = false;
        std::string userId;
        int sceneTag = 0;
        std::vector<std::string> reports;
    };

    static void SetDebugMode(bool enabled);
    static void ConfigDefault(const std::string& channel, const std::string& version,
                              const std::string& user, double startDelaySeconds);
    static void SetAutoReportLogLevel(ReportLevel level);
    static void SetAutoQuitApplication(bool quitAfterReport);
    static void SetLogCallback(bool hasCallback);
    static void Start(const std::string& appId);
    static void EnableExceptionHandler();
    static void SetUserId(const std::string& userId);
    static void SetScene(int sceneTag);
    // A report the service would send; kept only when the client was started.
    static void Report(const std::string& text);

    static State Snapshot();
    static void Reset();

  private:
    static std::mutex& Mutex();
    static State& Current();
};

}  // namespace Crash
