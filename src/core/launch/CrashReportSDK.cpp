/*
 * Chooses the app id for the running platform, configures the crash client, starts it and then
 * tags it with user and scene. SetInfo only stores its values; InitSDKBefore and InitUser read
 * them later, so it must be called before Init for them to reach the client.
 */
#include "core/launch/CrashReportSDK.h"

#include "crash/CrashReportClient.h"
#include "engine/app/Application.h"
#include "util/log/LogUtil.h"

namespace QuorelPlugin {

void CrashReportSDK::SetInfo(const std::string& channelName, const std::string& appVersion,
                             const std::string& user) {
    ChannelName = channelName;
    AppVersion = appVersion;
    User = user;
}

void CrashReportSDK::Init(const std::string& appIDForAndroid, const std::string& appIDForiOS) {
    std::string appId;
    switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::Android:
            appId = appIDForAndroid;
            break;
        case Engine::RuntimePlatform::IPhonePlayer:
            appId = appIDForiOS;
            break;
        default:
            return;
    }
    // The match is case-sensitive and applies anywhere in the id: "None" and "abNo1" both leave
    // the client unstarted, while "none" does not.
    if (appId.empty() || appId.find("No") != std::string::npos) {
        return;
    }
    AppIDForAndroid = appIDForAndroid;
    AppIDForiOS = appIDForiOS;
    // The order matters: the configuration is given before Start, the user and scene after it.
    InitSDKBefore();
    InitSDK(appId);
    InitUser();
    LogUtil::LogFormat("[CrashReportSDK]Init AppId:{0}", appId);
}

void CrashReportSDK::InitSDKBefore() {
    Crash::CrashReportClient::SetDebugMode(false);
    Crash::CrashReportClient::ConfigDefault(ChannelName, AppVersion, User, 0);
    Crash::CrashReportClient::SetAutoReportLogLevel(Crash::ReportLevel::Error);
    Crash::CrashReportClient::SetAutoQuitApplication(false);
    Crash::CrashReportClient::SetLogCallback(false);
}

void CrashReportSDK::InitSDK(const std::string& appId) {
    Crash::CrashReportClient::Start(appId);
    Crash::CrashReportClient::EnableExceptionHandler();
}

void CrashReportSDK::InitUser() {
    Crash::CrashReportClient::SetUserId(User);
    Crash::CrashReportClient::SetScene(SceneTag);
}

}  // namespace QuorelPlugin
