#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QuorelPlugin {
class ISDK;
}

namespace ProjectApp {

// The game's start-up values, handed to the framework by the redirection.
// The cipher key and vector, the server addresses, the web domain and the
// crash-report ids are build settings, read from the settings document.
class AppFacade {
  public:
    static constexpr std::string_view AppName = "vanto";
    static constexpr std::string_view PackageName = "com.tilegame.brixel";
    static constexpr std::string_view WebSocketPort = "/8006/";
    static constexpr std::string_view WebSocketTestPort = "/8056/";
    static constexpr std::string_view SDKApiPrefix = "vanto";
    static constexpr bool IsWeakNetwork = false;
    static constexpr bool IsOfflineGame = false;

    static std::string AESKey();
    static std::string AESIVector();
    static std::vector<std::string> WebSocketUrls();
    static std::string Domain();
    static std::string CrashReportAppIDForAndroid();
    static std::string CrashReportAppIDForiOS();

    static inline std::vector<std::shared_ptr<QuorelPlugin::ISDK>> CustomSDK;
    static inline bool IsUsePellixAndroid = true;

    // The game's hooks; none does anything in this build.
    static void MainFunc() {}
    static void InitFunc() {}
    static void StartUpFunc() {}
    static void GameStartFunc() {}
};

}  // namespace ProjectApp
