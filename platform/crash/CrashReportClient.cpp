/*
 * Records the settings and reports it is given in one process-wide state. Every public method
 * takes the same mutex before it touches that state, so calls may come from several threads. The
 * mutex is not recursive: code that holds it must not call another public method, or it would lock
 * up.
 */
#include "crash/CrashReportClient.h"

namespace Crash {

std::mutex& CrashReportClient::Mutex() {
    // Built at the first call, which the language makes thread-safe, so static initialisers
    // elsewhere can already use it.
    static std::mutex mutex;
    return mutex;
}

// The reference may be used only while the mutex is held.
CrashReportClient::State& CrashReportClient::Current() {
    static State state;
    return state;
}

void CrashReportClient::SetDebugMode(bool enabled) {
    std::lock_guard lock(Mutex());
    Current().debugMode = enabled;
}

void CrashReportClient::ConfigDefault(const std::string& channel, const std::string& version,
                                      const std::string& user, double startDelaySeconds) {
    std::lock_guard lock(Mutex());
    State& s = Current();
    s.channel = channel;
    s.version = version;
    s.user = user;
    s.startDelaySeconds = startDelaySeconds;
    s.defaultsConfigured = true;
}

void CrashReportClient::SetAutoReportLogLevel(ReportLevel level) {
    std::lock_guard lock(Mutex());
    Current().autoReportLevel = level;
}

void CrashReportClient::SetAutoQuitApplication(bool quitAfterReport) {
    std::lock_guard lock(Mutex());
    Current().quitAfterReport = quitAfterReport;
}

void CrashReportClient::SetLogCallback(bool hasCallback) {
    std::lock_guard lock(Mutex());
    Current().hasLogCallback = hasCallback;
}

void CrashReportClient::Start(const std::string& appId) {
    std::lock_guard lock(Mutex());
    Current().started = true;
    Current().appId = appId;
}

void CrashReportClient::EnableExceptionHandler() {
    std::lock_guard lock(Mutex());
    Current().uncaughtExceptionHandler = true;
}

void CrashReportClient::SetUserId(const std::string& userId) {
    std::lock_guard lock(Mutex());
    Current().userId = userId;
}

void CrashReportClient::SetScene(int sceneTag) {
    std::lock_guard lock(Mutex());
    Current().sceneTag = sceneTag;
}

void CrashReportClient::Report(const std::string& text) {
    std::lock_guard lock(Mutex());
    // Texts that arrive before Start are dropped and not queued for later.
    if (Current().started) {
        Current().reports.push_back(text);
    }
}

CrashReportClient::State CrashReportClient::Snapshot() {
    std::lock_guard lock(Mutex());
    // The copy is made before the lock is released, so the caller gets a consistent state that
    // later calls do not alter.
    return Current();
}

void CrashReportClient::Reset() {
    std::lock_guard lock(Mutex());
    // This clears `started` too, so reports are dropped again until the next Start.
    Current() = State{};
}

}  // namespace Crash
