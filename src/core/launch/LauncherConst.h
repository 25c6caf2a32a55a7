#pragma once

namespace QuorelPlugin {

// Switches of the launcher.
struct LauncherConst {
    // Given to LogUtil::EnableLog at launch; also whether the log viewer starts active.
    static inline bool IsEnabledDebugLog = true;
    // Add the on-screen log viewer under "[Launcher]" at launch.
    static inline bool IsShowLogsViewerReporter = true;
    // Number of entries the log viewer shows.
    static inline int ShowLogsViewerReporterCount = 10;
};

}  // namespace QuorelPlugin
