#include "native/AndroidCoreSDK.h"

#include "engine/app/Application.h"
#include "host/AndroidHost.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

void AndroidCoreSDK::InitChannel() {
    LogUtil::Log(std::string("[AndroidCoreSDK] InitAndroidObject"));
    className = "com.appsflyer.events.Events";
    if (Engine::Application::Platform() != Engine::RuntimePlatform::Android) {
        return;
    }
    try {
        Host::AndroidHost::FindClass(className);
        androidClass = true;
    } catch (const Host::HostError& error) {
        LogUtil::LogError(std::string("[AndroidCoreSDK]InitChannel Exception: ") + error.what());
    }
}

void AndroidCoreSDK::CallStaticVoidApi(std::string_view name, const Host::Values& args) {
    try {
        if (!androidClass) {
            throw Host::HostError("java.lang.NullPointerException: no class " + className);
        }
        Host::AndroidHost::CallStatic(className, name, args);
    } catch (const Host::HostError& error) {
        LogUtil::LogError(std::string("[AndroidCoreSDK]CallVoidStaticApi Exception: ") +
                          error.what());
    }
}

void AndroidCoreSDK::onLoginSuccess(std::string_view uid, std::string_view url) {
    CallStaticVoidApi("onLoginSuccess", {std::string(uid), std::string(url)});
    LogUtil::Log(std::string("[AndroidCoreSDK]onLoginSuccess"));
}

void AndroidCoreSDK::logAd(std::string_view sdk, std::string_view type, std::string_view id,
                           std::string_view name, std::string_view eventname, double revenue) {
    CallStaticVoidApi("logAd", {std::string(sdk), std::string(type), std::string(id),
                                std::string(name), std::string(eventname), revenue});
    LogUtil::LogFormat("[AndroidCoreSDK]logAd sdk:{0} type:{1} name:{2} eventname:{3} revenue:{4}",
                       sdk, type, name, eventname, revenue);
}

void AndroidCoreSDK::logUserEvent(std::string_view e, int32_t times) {
    CallStaticVoidApi("logUserEvent", {std::string(e), times});
    LogUtil::LogFormat("[AndroidCoreSDK]logUserEvent e:{0} times:{1}", e, times);
}

void AndroidCoreSDK::logUserStatus(std::string_view name, std::string_view value) {
    CallStaticVoidApi("logUserStatus", {std::string(name), std::string(value)});
    LogUtil::LogFormat("[AndroidCoreSDK]logUserStatus name:{0} value:{1}", name, value);
}

}  // namespace QuorelCore
