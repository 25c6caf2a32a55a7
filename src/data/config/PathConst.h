#pragma once

#include <string>

namespace QuorelCore {

// Folders of the app's data folder that several subsystems share. Paths are
// texts ending in "/", read anew from the platform's data folder on each call.
class PathConst {
  public:
    // The name prefix of a stored WebSocket game configuration ("W" + hash).
    static constexpr const char* WssGameConfigFilePrefix = "W";
    static constexpr const char* LogFilesFormat = ".log";
    static constexpr const char* ReceivedLogPrefix = "Received_";
    static constexpr const char* UnhandledLogPrefix = "Unhandled_";
    // Empty until the login sets it: WssConfigDir + "W" + configuration hash + ".bytes".
    static inline std::string WssGameConfigPath;

    // The platform's persistent data folder + "/".
    static std::string RawDataPath();
    // RawDataPath + "Data/", and the folders under it.
    static std::string DataDir();
    static std::string ConfigDir();
    static std::string CacheDir();
    static std::string OperationConfigDir();
    // RawDataPath + "Log/".
    static std::string LogDir();
    // Where the game configuration delivered over WebSocket is stored.
    static std::string WssConfigDir();
    // Where the game configuration downloaded from a settings address is stored.
    static std::string ObsoleteConfigDir();

    // The cached documents: OperationConfigDir + "OperationConfig.bytes", and under CacheDir
    // "CacheLoginMsg.bytes", "CacheServerGameData.bytes", "CacheLocalGameData.bytes",
    // "CacheServerPreferences.bytes", "CacheLocalPreferences.bytes".
    static std::string CacheOperationConfigPath();
    static std::string CacheS2CLoginMsgPath();
    static std::string CacheServerGameDataPath();
    static std::string CacheLocalGameDataPath();
    static std::string CacheServerPreferencesPath();
    static std::string CacheLocalPreferencesPath();
};

}  // namespace QuorelCore
