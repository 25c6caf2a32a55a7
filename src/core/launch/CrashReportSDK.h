#pragma once

#include <string>

namespace QuorelPlugin {

// Wrapper of the crash-report service client.
class CrashReportSDK {
  public:
    static inline std::string AppIDForAndroid;
    static inline std::string AppIDForiOS;
    static inline std::string ChannelName;
    static inline std::string AppVersion;
    static inline std::string User;

    static constexpr int SceneTag = 3450;

    static void SetInfo(const std::string& channelName, const std::string& appVersion,
                        const std::string& user);
    // Starts the client on Android or iPhone with that platform's id, unless
    // the id is empty or contains "No".
    static void Init(const std::string& appIDForAndroid, const std::string& appIDForiOS);

    static void InitSDKBefore();
    static void InitSDK(const std::string& appId);
    static void InitUser();
};

}  // namespace QuorelPlugin
