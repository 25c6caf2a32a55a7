#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuorelPlugin {
class ISDK;
}

namespace QuorelCore {

// The start-up values the game hands to the framework. Everything is empty
// until the game's redirection writes it, once, before the application object
// exists; it is read-only afterwards.
class AppFacade_Frame {
  public:
    static inline std::string AppName;
    static inline std::string PackageName;
    static inline std::string AESKey;
    static inline std::string AESIVector;
    static inline std::vector<std::string> WebSocketUrls;
    static inline std::string WebSocketPort;
    static inline std::string WebSocketTestPort;
    static inline std::string Domain;
    static inline std::string SDKApiPrefix;
    static inline std::string CrashReportAppIDForAndroid;
    static inline std::string CrashReportAppIDForiOS;
    static inline bool IsWeakNetwork = false;
    static inline bool IsOfflineGame = false;
    static inline std::vector<std::shared_ptr<QuorelPlugin::ISDK>> CustomSDK;
    static inline bool IsUsePellixAndroid = false;
    static inline std::function<void()> InitFunc;
    static inline std::function<void()> StartUpFunc;
    static inline std::function<void()> GameStartFunc;
};

}  // namespace QuorelCore
